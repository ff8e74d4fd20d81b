#pragma once
// Loading a palette file into the settings record, with the messages the user sees.

#include "base/MessageReporter.h"
#include "base/Result.h"
#include "sheet/FontSheetSettings.h"

// Trims m_strPaletteFile in place unless paths is PathRule::AsGiven (the trimmed path stays
// whatever the outcome) and loads it into m_palette. Fails for an empty path (no message) and on every failure of the
// file, each reported once through reporter in the user's words; m_palette is then exactly
// as it was. The failure carries the system's reason.
Status LoadPalette(FontSheetSettings& settings, MessageReporter& reporter,
                   PathRule paths = PathRule::Trim);

// A palette the user chose: on success the four colours go back to 0, 1, 2, 3; on failure
// m_strPaletteFile is emptied, so that no palette counts as loaded.
Status LoadChosenPalette(FontSheetSettings& settings, MessageReporter& reporter,
                         PathRule paths = PathRule::Trim);

// The message the user sees for a palette file that failed to load.
std::string PaletteFailureMessage(std::string_view path, const Failure& failure);
