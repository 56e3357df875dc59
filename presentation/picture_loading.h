// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Shared steps of loading a picture for the sprite store and the buttons.
#pragma once

#include <SDL.h>

// Converts a picture as read to the display's format and releases the picture as read.
// Null in, or a failed conversion, gives null.
SDL_Surface* ToDisplayFormat(SDL_Surface* read);

// The steps every picture of the game takes as read: conversion to the display's format and
// the palette step. On a failure writes the "Couldn't load" line naming path and gives null.
SDL_Surface* PreparePicture(SDL_Surface* read, const char* path);

// On a 256-colour display, gives the screen the picture's palette. On a deeper display both
// surfaces have no palette and nothing happens.
void ApplyPictureColours(SDL_Surface* picture);

// Makes pixels of exactly this colour transparent. SDL_SRCCOLORKEY alone: no run-length
// encoding, so later per-draw alpha changes stay cheap.
void SetColourKey(SDL_Surface* picture, Uint8 red, Uint8 green, Uint8 blue);
