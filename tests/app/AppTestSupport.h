#pragma once
// Helpers of the main dialog's tests: each test runs in a scratch working directory (the
// settings file and the default file names live there), with a scripted desktop whose
// failures fail the test.

#include "ScratchDir.h"

#include "app/CFontSheetDlg.h"
#include "res/Resources.h"
#include "ui/AppTitle.h"
#include "ui/CButton.h"
#include "ui/TestDriver.h"
#include "support/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

class TestDesktop : public uitest::TestDesktop {
public:
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const Request& r : Requests()) {
            if (r.kind == RequestKind::MessageBox)
                texts.push_back(r.messageBox.text);
        }
        return texts;
    }
};

inline std::string ShippedPalette()
{
    return std::string(LK_SOURCE_DIR) + "/res/palettes/letterkiln.raw";
}

// A test in its own working directory, restored afterwards.
class MainDialogTest : public testing::Test {
protected:
    MainDialogTest() : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_scratch.Dir());
    }
    ~MainDialogTest() override { std::filesystem::current_path(m_previous); }

    // Writes ./Letterkiln.ini with a [RESOURCES] section of these lines.
    void WriteSettings(const std::string& lines)
    {
        WriteBytes(m_scratch.Path("Letterkiln.ini"), "[RESOURCES]\r\n" + lines);
    }
    std::string SettingsFile() const { return m_scratch.Path("Letterkiln.ini"); }

    // Creates the window, runs OnInitDialog and shows it, as a modal run does before it
    // waits.
    static void Open(CFontSheetDlg& dialog) { uitest::Open(dialog); }

    static std::string Text(const CFontSheetDlg& dialog, int id)
    {
        return dialog.GetDlgItem(id)->GetWindowText();
    }
    static void SetText(CFontSheetDlg& dialog, int id, const std::string& text)
    {
        dialog.GetDlgItem(id)->SetWindowText(text);
    }
    static bool Enabled(const CFontSheetDlg& dialog, int id)
    {
        return dialog.GetDlgItem(id)->IsWindowEnabled();
    }
    static int Check(const CFontSheetDlg& dialog, int id)
    {
        return ui::CButton::GetCheckOf(dialog.GetDlgItem(id));
    }
    // A click as the user makes it: check boxes and radios change their state first.
    static void Click(CFontSheetDlg& dialog, int id)
    {
        ASSERT_TRUE(ui::TestDriver::Click(dialog, id)) << id;
    }

    ScratchDir m_scratch;

private:
    std::filesystem::path m_previous;
};

} // namespace apptest
