#include "app/save_files.h"

// Placeholders until the save files are built.
const char* const SettingsFileName = "BK100_01.cfg";
const char* const HighScoreFileName = "BK100_02.cfg";
void FindSaveFolders() {}
void LoadSettingsAndHighScores() {}
void SaveSettingsAndHighScores() {}
void ReadSettings(std::istream&) {}
void ReadHighScores(std::istream&) {}
void WriteSettings(std::ostream&) {}
void WriteHighScores(std::ostream&) {}
