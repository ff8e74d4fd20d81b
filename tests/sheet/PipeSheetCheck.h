#pragma once
// What a sheet written into a pipe that a reader drains must show, with the load-back on
// and off: the bytes reach the reader, and the load-back fails at once and says so rather
// than waiting on the pipe. Each system makes its own pipe and reader.

#include "sheet/SheetGenerator.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Generates s into its pipe; then finishReader ends the reader and gives the bytes drained.
inline void ExpectSheetThroughPipe(FontSheetSettings& s, bool loadBack,
                                   const std::function<std::size_t()>& finishReader)
{
    RecordingReporter reporter;
    SheetGenerationHooks hooks;
    hooks.loadBack = loadBack;
    const GenerationResult result = GenerateSheet(s, reporter, hooks);
    EXPECT_GT(finishReader(), 1078u);  // more than the headers and the palette
    if (loadBack) {
        EXPECT_EQ(result.outcome, GenerationOutcome::BitmapNotLoaded);
        EXPECT_EQ(reporter.messages, (std::vector<std::string>{"Failed loading Bitmap file."}));
    } else {
        EXPECT_EQ(result.outcome, GenerationOutcome::Generated);
        EXPECT_TRUE(reporter.messages.empty());
    }
}
