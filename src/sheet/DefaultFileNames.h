#pragma once
// The names proposed for the sheet bitmap and the definition file whenever the font
// changes: a short base name from the face and the size, in the directory each path
// already names, with ".bmp" and ".txt".

#include "sheet/FontSheetSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

struct DefaultFileNames {
    std::string outputFile;  // ends in ".bmp"
    std::string wdlFile;     // ends in ".txt"
};

// Below 10, 100, 1000, 10000 points: the first 7, 6, 5, 4 bytes of the face and the size
// text; from 10000 on: the whole face without the size. Cleaned (see CleanName).
std::string DefaultBaseName(std::string_view faceName, std::int32_t pointSize,
                            std::string_view sizeText);

// The directory part of path, its last separator included (see Paths.h); when it has none
// (also for an empty path) workingDir followed by one separator, even when workingDir
// already ends in one.
std::string DirectoryOf(std::string_view path, std::string_view workingDir);

// Pure: nothing on disk is created or examined.
DefaultFileNames DeriveDefaultFileNames(std::string_view faceName, std::int32_t pointSize,
                                        std::string_view sizeText,
                                        std::string_view outputFile, std::string_view wdlFile,
                                        std::string_view workingDir);

// Sets m_strOutputFile and m_strWdlFile from m_strFaceName, m_nPointSize and sizeText.
void UpdateDefaultFileNames(FontSheetSettings& settings, std::string_view sizeText,
                            std::string_view workingDir);

// The process's working directory; "." when the system cannot tell it, or when its path
// is too long for a file name in it to be opened by that path.
std::string CurrentWorkingDirectory();
