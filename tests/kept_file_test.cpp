// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// A file of a new kind, kept by the same two calls as the settings and the tables: its merge sees
// the file as it is at the save (none at first, another copy's text later), and a file that may
// not be read is reported and neither read nor replaced.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "saves/kept_file.h"
#include "tests/support/program_fixture.h"

using testsupport::FileText;
using testsupport::WriteFileText;

namespace {

class KeptFile : public FreshUserFixture {
protected:
    void SetUp() override {
        FreshUserFixture::SetUp();
        Folder = TempFolder + "/kept/";
        ASSERT_EQ(mkdir(Folder.c_str(), 0700), 0);
        Path = Folder + "extra.cfg";
    }
    // One save that records what its merge was given and writes `text` after it.
    bool Save(const std::string& text, std::string& errors) {
        testing::internal::CaptureStderr();
        const bool written = SaveKeptFile(Path, Folder, false, Owed, [&](const std::string* now) {
            Seen.push_back(now ? *now : "(none)");
            return (now ? *now : "") + text;
        });
        errors = testing::internal::GetCapturedStderr();
        return written;
    }
    std::string Folder, Path;
    bool Owed = true;
    std::vector<std::string> Seen;
};

}  // namespace

TEST_F(KeptFile, AMergeSeesTheFileAsItIsAtEachSave) {
    std::string errors, contents;
    EXPECT_EQ(ReadKeptFile(Path, contents), SaveFileMissing);
    EXPECT_TRUE(Save("mine\n", errors));
    EXPECT_FALSE(Owed);
    WriteFileText(Path, FileText(Path) + "other copy\n");
    EXPECT_TRUE(Save("mine again\n", errors));
    EXPECT_EQ(errors, "");
    EXPECT_EQ(Seen, (std::vector<std::string>{"(none)", "mine\nother copy\n"}));
    EXPECT_EQ(ReadKeptFile(Path, contents), SaveFileRead);
    EXPECT_EQ(contents, "mine\nother copy\nmine again\n");
    struct stat st;
    ASSERT_EQ(stat(Path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(KeptFile, AFileThatMayNotBeReadIsReportedAndLeftAlone) {
    ASSERT_EQ(mkdir(Path.c_str(), 0755), 0);
    std::string errors, contents;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadKeptFile(Path, contents), SaveFileRefused);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't read " + Path + ": Is a directory\n");
    EXPECT_FALSE(Save("mine\n", errors));
    EXPECT_EQ(errors, "Couldn't save " + Path + ": Is a directory\n");
    EXPECT_TRUE(Seen.empty()) << "no merge with what may not be read";
    struct stat st;
    ASSERT_EQ(lstat(Path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}
