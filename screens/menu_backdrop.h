// The backdrop every menu and information screen starts its picture with.
#pragma once

// Copies the dimmed MenuBackground over the window, or clears it to black when the player has
// switched the background off.
void DrawMenuBackdrop();

// The rule drawn under titles and above bottom buttons.
extern const char* const MenuRule;  // 34 underscores
