// The Windows counterpart of the FIFO case of the generator's tests: a named pipe.
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/SheetGenerator.h"

#include "PipeSheetCheck.h"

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
        ExpectSheetThroughPipe(s, loadBack, [&] {
            reader.join();
            ::CloseHandle(server);
            return drained;
        });
    }
}
