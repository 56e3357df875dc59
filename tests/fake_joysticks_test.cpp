// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The fake joysticks behave as SDL 1.2's: listed when the subsystem starts, read as of the last
// update, ended with the subsystem, and refusing what SDL refuses. Tests of the game's joystick
// code rely on that, so a fake that let more through would hide the game's faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_devices.h"

using namespace testsupport;

// Drives simulated pads through SDL's own joystick calls and checks the readings, the event queue
// and the count of faults. Setters such as SetJoystickAxis change only the simulated pad; SDL's
// readers see the change after an update, and events come from what differs between updates. SetUp
// starts video alone, so a test has its pads plugged in before it calls StartJoysticks. The fake's
// calls number pads by slot, SDL's by place in its list.
class FakeJoysticks : public testing::Test {
protected:
    void SetUp() override {
        ResetFakeDevices();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(64, 64, 0, SDL_SWSURFACE), nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_SetEventFilter(nullptr);
        SDL_JoystickEventState(SDL_ENABLE);  // the compatibility layer keeps it past SDL_Quit
        SDL_Quit();
        ResetFakeDevices();
    }
    static void StartJoysticks() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError(); }
    // Stays below SDL_NumJoysticks because a name beyond the list is null, which std::string
    // cannot be built from, and counts as a fault.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) names.push_back(SDL_JoystickName(i));
        return names;
    }
    // Takes the events out of the queue, so a call gives only what came since the last one.
    // SDL_PeepEvents does not pump, so looking here cannot itself update the pads, and other kinds
    // of event stay queued.
    static std::vector<SDL_Event> Queued() {
        std::vector<SDL_Event> events;
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_JOYEVENTMASK) > 0) events.push_back(e);
        return events;
    }
};

TEST_F(FakeJoysticks, AreListedWhenTheSubsystemStartsAndOnlyThen) {
    PlugJoystick(0, true);
    PlugJoystick(2, true);
    EXPECT_EQ(SDL_NumJoysticks(), 0) << "the subsystem has not started";
    StartJoysticks();
    // The list has no gaps: slot 2 becomes index 1, while its default name still counts the slot
    // from one, giving 3.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Fake pad 1", "Fake pad 3"}));

    PlugJoystick(1, true);
    PlugJoystick(2, false);
    SDL_JoystickUpdate();
    EXPECT_EQ(SDL_NumJoysticks(), 2) << "a pad plugged in or out waits for the next start";
    // Index 1 still means slot 2, pulled out after the scan. The open fails, yet the zero at the
    // end shows that this is not counted as a fault.
    SDL_Joystick* second = SDL_JoystickOpen(1);
    EXPECT_EQ(second, nullptr) << "the listed pad 3 is out";

    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    EXPECT_EQ(SDL_NumJoysticks(), 0);
    // Names slot 1, plugged in above. The restart finds slots 0 and 1, so the blue pad takes the
    // index that pad 3 had.
    SetJoystickName(1, "Blue pad");
    StartJoysticks();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Fake pad 1", "Blue pad"}));
    EXPECT_EQ(JoystickScanCount(), 2);
    EXPECT_EQ(JoystickFaults(), 0);
}

TEST_F(FakeJoysticks, ReadWhatThePadShowedAtTheLastUpdate) {
    SetJoystickCount(1);
    SetJoystickLayout(0, 4, 6, 2);
    StartJoysticks();
    SDL_Joystick* pad = SDL_JoystickOpen(0);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(SDL_JoystickIndex(pad), 0);
    EXPECT_EQ(SDL_JoystickNumAxes(pad), 4);
    EXPECT_EQ(SDL_JoystickNumButtons(pad), 6);
    EXPECT_EQ(SDL_JoystickNumHats(pad), 2);
    EXPECT_EQ(SDL_JoystickNumBalls(pad), 0);

    // Axis 3, button 5 and hat 1 are the last of the layout's 4, 6 and 2, and -32768 is the lowest
    // axis value.
    SetJoystickAxis(0, 3, -32768);
    SetJoystickButton(0, 5, true);
    SetJoystickHat(0, 1, SDL_HAT_LEFTUP);
    EXPECT_EQ(SDL_JoystickGetAxis(pad, 3), 0) << "not updated yet";
    SDL_JoystickUpdate();
    EXPECT_EQ(SDL_JoystickGetAxis(pad, 3), -32768);
    EXPECT_EQ(SDL_JoystickGetButton(pad, 5), 1);
    EXPECT_EQ(SDL_JoystickGetHat(pad, 1), SDL_HAT_LEFTUP);
    EXPECT_EQ(SDL_JoystickGetHat(pad, 0), SDL_HAT_CENTERED);

    // SDL's pump updates the joysticks while their events are enabled, its default.
    SetJoystickAxis(0, 0, 20000);
    SDL_PumpEvents();
    EXPECT_EQ(SDL_JoystickGetAxis(pad, 0), 20000);
    SDL_JoystickEventState(SDL_IGNORE);
    SetJoystickAxis(0, 0, 0);
    SDL_PumpEvents();
    EXPECT_EQ(SDL_JoystickGetAxis(pad, 0), 20000);

    // Unplugged, the pad keeps showing what it showed last.
    SetJoystickButton(0, 5, false);
    // No update falls between the release just set and the unplugging, so the release is never
    // seen and the button still reads 1.
    PlugJoystick(0, false);
    SDL_JoystickUpdate();
    EXPECT_EQ(SDL_JoystickGetButton(pad, 5), 1);
    EXPECT_EQ(JoystickUpdateCount(), 2);
    EXPECT_EQ(JoystickFaults(), 0);
}

// One refused call, which must add exactly one fault. Call is a plain function pointer, so its
// lambda can capture nothing and gets both handles as arguments.
struct FaultCase {
    const char* What;
    void (*Call)(SDL_Joystick* open, SDL_Joystick* closed);
};

TEST_F(FakeJoysticks, CountWhatSdlWouldRefuseAsAFault) {
    // No layout is set, so the default applies, where axis 2 and hat 1 are the first out of range.
    // A refused read gives 0, a refused count -1, a refused open or name null. The row for a
    // handle never given out also runs an update, which must add no fault of its own.
    static const FaultCase cases[] = {
        {"an axis beyond the layout", [](SDL_Joystick* p, SDL_Joystick*) { EXPECT_EQ(SDL_JoystickGetAxis(p, 2), 0); }},
        {"a button beyond it", [](SDL_Joystick* p, SDL_Joystick*) { EXPECT_EQ(SDL_JoystickGetButton(p, 2), 0); }},
        {"a hat beyond it", [](SDL_Joystick* p, SDL_Joystick*) { EXPECT_EQ(SDL_JoystickGetHat(p, 1), 0); }},
        {"a negative axis", [](SDL_Joystick* p, SDL_Joystick*) { EXPECT_EQ(SDL_JoystickGetAxis(p, -1), 0); }},
        {"a read of a closed handle", [](SDL_Joystick*, SDL_Joystick* c) { EXPECT_EQ(SDL_JoystickGetAxis(c, 0), 0); }},
        {"a second close", [](SDL_Joystick*, SDL_Joystick* c) { SDL_JoystickClose(c); }},
        {"a count of a closed handle", [](SDL_Joystick*, SDL_Joystick* c) { EXPECT_EQ(SDL_JoystickNumHats(c), -1); }},
        {"a handle never given out",
         [](SDL_Joystick*, SDL_Joystick*) { SDL_JoystickUpdate(), SDL_JoystickClose(nullptr); }},
        {"an index beyond the list", [](SDL_Joystick*, SDL_Joystick*) { EXPECT_EQ(SDL_JoystickOpen(2), nullptr); }},
        {"a name beyond the list", [](SDL_Joystick*, SDL_Joystick*) { EXPECT_EQ(SDL_JoystickName(2), nullptr); }},
    };
    SetJoystickCount(2);
    StartJoysticks();
    SDL_Joystick* open = SDL_JoystickOpen(0);
    SDL_Joystick* closed = SDL_JoystickOpen(1);
    SDL_JoystickClose(closed);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(SDL_JoystickOpened(0), 1);
    EXPECT_EQ(SDL_JoystickOpened(1), 0);
    EXPECT_EQ(SDL_JoystickOpened(7), 0) << "SDL answers any index";
    ASSERT_EQ(JoystickFaults(), 0);
    for (const FaultCase& c : cases) {
        const int before = JoystickFaults();
        c.Call(open, closed);
        EXPECT_EQ(JoystickFaults(), before + 1) << c.What;
    }

    // The subsystem's end ends the handles it gave.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    // The test never closed this handle, so it is the quit that did; a read through it now gives 0
    // and a fault, as with the closed handle above.
    EXPECT_FALSE(JoystickIsOpen(0));
    const int before = JoystickFaults();
    EXPECT_EQ(SDL_JoystickGetButton(open, 0), 0);
    EXPECT_EQ(JoystickFaults(), before + 1);
}

TEST_F(FakeJoysticks, QueueAnEventPerChangeThroughTheFilterWhenAsked) {
    SetJoystickCount(2);
    StartJoysticks();
    SDL_Joystick* second = SDL_JoystickOpen(1);
    ASSERT_NE(second, nullptr);
    SetJoystickAxis(1, 1, 32767);
    SDL_JoystickUpdate();
    EXPECT_TRUE(Queued().empty()) << "off until asked";

    // The update above took in 32767 without an event, and turning the queue on does not bring it
    // back: the next axis event is the step to -5.
    SetJoystickEventsQueued(true);
    SetJoystickAxis(1, 1, -5);
    SetJoystickButton(1, 0, true);
    SetJoystickHat(1, 0, SDL_HAT_DOWN);
    SetJoystickAxis(0, 0, 99);  // pad 1 is not open
    SDL_JoystickUpdate();
    std::vector<SDL_Event> events = Queued();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, SDL_JOYAXISMOTION);
    EXPECT_EQ(events[0].jaxis.which, 1);
    EXPECT_EQ(events[0].jaxis.axis, 1);
    EXPECT_EQ(events[0].jaxis.value, -5);
    EXPECT_EQ(events[1].type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(events[1].jbutton.button, 0);
    EXPECT_EQ(events[1].jbutton.state, SDL_PRESSED);
    EXPECT_EQ(events[2].type, SDL_JOYHATMOTION);
    EXPECT_EQ(events[2].jhat.value, SDL_HAT_DOWN);
    SDL_JoystickUpdate();
    EXPECT_TRUE(Queued().empty()) << "nothing changed";

    SDL_SetEventFilter([](const SDL_Event* e) { return e->type == SDL_JOYAXISMOTION ? 0 : 1; });
    SetJoystickAxis(1, 0, 7);
    SetJoystickButton(1, 0, false);
    SDL_JoystickUpdate();
    events = Queued();
    ASSERT_EQ(events.size(), 1u) << "the filter took the axis";
    EXPECT_EQ(events[0].type, SDL_JOYBUTTONUP);
    SDL_JoystickEventState(SDL_IGNORE);
    SetJoystickButton(1, 0, true);
    SDL_JoystickUpdate();
    EXPECT_TRUE(Queued().empty()) << "joystick events ignored";
    // Ignoring events silences the queue only; a direct update still refreshes what the readers
    // give.
    EXPECT_EQ(SDL_JoystickGetButton(second, 0), 1);
}
