#pragma once
// The program's settings file: section RESOURCES of ./Letterkiln.ini (.\Letterkiln.ini on
// Windows), 29 keys, read once at start-up and written once when the program ends.

#include "base/Paths.h"
#include "base/Result.h"
#include "settings/PrivateProfile.h"
#include "sheet/FontSheetSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline const std::string kSettingsFileName = std::string(kCurrentDirectoryPrefix) + "Letterkiln.ini";
constexpr std::string_view kSettingsSection = "RESOURCES";

// What the reading hands back instead of storing it.
struct SettingsReadResult {
    std::int32_t fontWidth = -1;  // FONTWIDTH as read; -1 when missing
    std::int32_t format = 0;      // FORMAT as read, for the caller to store (SetFormat)
    // Why a file that exists could not be read (every key then took its default).
    std::optional<Failure> failure;
};

// Reads the keys into the record: the three paths, the colour indexes (clamped to 0-255),
// the flags, the shadow and outline sizes (clamped to 1-15 and 1-3), FIXEDONLY, m_nCharWidth (FONTWIDTH, 0 when below zero), and, when
// FACENAME is present and not empty, a new m_pLogFont with the face cut to 31 bytes at a
// character boundary and the one-byte fields keeping their low eight bits.
// m_nFormat is not touched.
SettingsReadResult ReadSettings(const PrivateProfile& profile, FontSheetSettings& settings);

// Writes keys 1-15 and, when m_pLogFont exists, 16-29 into the profile (in memory).
void WriteSettings(const FontSheetSettings& settings, PrivateProfile& profile);

// Reads the file at path (missing or unreadable: every key takes its default).
SettingsReadResult LoadSettingsFile(const std::string& path, FontSheetSettings& settings);
// Writes the record into the file at path, keeping its other contents; fails when the
// file exists but cannot be read, or could not be replaced.
Status SaveSettingsFile(const std::string& path, const FontSheetSettings& settings);
