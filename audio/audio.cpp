#include "audio/audio.h"

// Placeholders until the audio is built.
Audio::Audio() : Music(), MusicVolume(64), InGameTrack(0), Sounds(), SoundVolume(64) {}
Audio::~Audio() {}
void Audio::LoadMusic() {}
void Audio::LoadSounds() {}
void Audio::FreeMusic() {}
void Audio::FreeSounds() {}
void Audio::PlayMusic(Uint8, int) {}
void Audio::PlaySound(Uint8) {}
void Audio::ApplyMusicVolume() {}
void Audio::ApplySoundVolume() {}
