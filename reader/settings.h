#pragma once
// The reader's four user preferences and the settings file that keeps them.
#include <cstdint>

// A colour scheme: 0..5 name the six schemes; a setting may hold any byte, and every value
// outside 0..5 takes the fallback of the scheme helpers (colorschemes.h).
enum TSchemeColor : uint8_t { scGreen = 0, scGold = 1, scAqua = 2, scBlue = 3, scPurple = 4, scSilver = 5 };

struct TSettings {
  bool Maximise;             // maximise the main window once start-up is over
  bool NewsOnStart;          // show the news window at start-up when the service answers
  TSchemeColor ColorScheme;  // frame scheme: the wallpaper of every scheme panel
  TSchemeColor ColorWordHL;  // highlight scheme: highlight colour and page header image
};

// The settings in force; all zero until LoadSettings runs.
extern TSettings Settings;

// Sets S to the defaults: not maximised, news on start-up, Green frame, Gold highlight.
void DefaultSettings(TSettings& S);

// Fills Settings from "Brevanor.ini"; missing or unreadable values give the defaults.
void LoadSettings();

// Writes all four values of Settings to "Brevanor.ini", key by key. A refused write raises
// EIniFileException "Unable to write to Brevanor.ini"; the keys written before it stay written.
void SaveSettings();
