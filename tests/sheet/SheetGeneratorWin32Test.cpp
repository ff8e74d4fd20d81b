// The Windows counterpart of the FIFO case of the generator's tests: a named pipe.
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/SheetGenerator.h"

#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <windows.h>

// Windows: a sheet written into a named pipe (served by a reader that drains it) cannot be
// loaded back, and the load-back says so at once instead of waiting on the pipe.
TEST(SheetGenerator, LoadingASheetBackFromANamedPipeDoesNotBlock)
{
    FontSheetSettings s;
    TakeChosenFont(s, ChosenFontDescription("DejaVu Sans", 12, false, false), 12);
    UpdateFontMetrics(s, CellWidthRule::Widest);
    s.m_nFormat = kFormat128;
    s.m_strPaletteFile = "palette.raw";
    s.m_bGenerateWdl = 0;
    const wchar_t* name = L"\\\\.\\pipe\\letterkiln-sheet-test";
    s.m_strOutputFile = "\\\\.\\pipe\\letterkiln-sheet-test";
    for (const bool loadBack : {true, false}) {
        SCOPED_TRACE(loadBack);
        const HANDLE server = ::CreateNamedPipeW(name, PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                                 1, 65536, 65536, 0, nullptr);
        ASSERT_NE(server, INVALID_HANDLE_VALUE);
        std::size_t drained = 0;
        std::thread reader([&] {
            ::ConnectNamedPipe(server, nullptr);
            char buffer[65536];
            DWORD got = 0;
            while (::ReadFile(server, buffer, sizeof buffer, &got, nullptr) && got > 0)
                drained += got;
        });
        RecordingReporter reporter;
        SheetGenerationHooks hooks;
        hooks.loadBack = loadBack;
        const GenerationResult result = GenerateSheet(s, reporter, hooks);
        reader.join();
        ::CloseHandle(server);
        EXPECT_GT(drained, 1078u);
        if (loadBack) {
            EXPECT_EQ(result.outcome, GenerationOutcome::BitmapNotLoaded);
            EXPECT_EQ(reporter.messages, (std::vector<std::string>{"Failed loading Bitmap file."}));
        } else {
            EXPECT_EQ(result.outcome, GenerationOutcome::Generated);
            EXPECT_TRUE(reporter.messages.empty());
        }
    }
}
