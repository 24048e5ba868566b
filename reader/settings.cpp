/*
 * Keeps the preferences in the global Settings and moves them field by field to and from an ini
 * file. SaveSettings writes whatever Settings holds, so a call before LoadSettings would store
 * zeros over the user's values. Loading and saving spell the section and key names separately: a
 * name has to change in both.
 */
#include "reader/settings.h"

#include "platform/ini/inifile.h"

TSettings Settings{};

namespace {

const char* const SettingsFileName = "Brevanor.ini";

// A scheme is kept as an integer of which only the low eight bits count.
TSchemeColor ReadScheme(const ini::TIniFile& file, const char* ident, TSchemeColor defaultValue) {
  const int32_t value = file.ReadInteger("ColorScheme", ident, defaultValue);
  // The mask fits any stored integer into the one-byte enum: 257 gives 1 (scGold), -1 gives 255.
  return static_cast<TSchemeColor>(static_cast<uint32_t>(value) & 0xFF);
}

}  // namespace

void DefaultSettings(TSettings& S) {
  S.Maximise = false;
  S.NewsOnStart = true;
  S.ColorScheme = scGreen;
  S.ColorWordHL = scGold;
}

void LoadSettings() {
  // D holds a fallback for each key, so one missing key leaves the others as stored.
  TSettings D;
  DefaultSettings(D);
  const ini::TIniFile file(SettingsFileName);
  Settings.Maximise = file.ReadBool("General", "Maximise", D.Maximise);
  Settings.NewsOnStart = file.ReadBool("General", "NewsOnStart", D.NewsOnStart);
  Settings.ColorScheme = ReadScheme(file, "ColorScheme", D.ColorScheme);
  Settings.ColorWordHL = ReadScheme(file, "ColorWordHL", D.ColorWordHL);
}

void SaveSettings() {
  ini::TIniFile file(SettingsFileName);
  file.WriteBool("General", "Maximise", Settings.Maximise);
  file.WriteBool("General", "NewsOnStart", Settings.NewsOnStart);
  file.WriteInteger("ColorScheme", "ColorScheme", Settings.ColorScheme);
  file.WriteInteger("ColorScheme", "ColorWordHL", Settings.ColorWordHL);
}
