/*
 * Builds a dialog from a static template, binds members to its controls and logs what they report,
 * so a test can drive the window and then compare plain vectors. The base OnInitDialog runs
 * DoDataExchange, which attaches the spin and scroll bar members; buddies and ranges are set after
 * that. Radio clicks land in m_commands, edit changes in m_edits and scroll codes in the bar's own
 * codes. The logs grow until a test clears them.
 */
#pragma once
// The dialog of the controls suites (ControlsTest.cpp on every back end, ControlsQtTest.cpp
// on Qt alone): two radio groups, one with a hidden radio; three up-downs with their
// buddies, one buddy disabled, as the main dialog has them; and two scroll bars that
// record the scroll codes they hear.

#include "ui/CDataExchange.h"
#include "ui/CDialog.h"
#include "ui/CScrollBar.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/MessageMap.h"

#include <vector>

namespace controlstest {

using namespace ui;

enum : int {
    kRadioA = 201, kRadioB = 202, kRadioHidden = 203, kOtherA = 204, kOtherB = 205,
    kShadow = 210, kShadowSpin = 211, kOutline = 212, kOutlineSpin = 213,
    kWidth = 214, kWidthSpin = 215, kHorz = 220, kVert = 221,
};

// Order matters: WS_GROUP opens a radio group that runs to the next WS_GROUP, so kRadioA to
// kRadioHidden form one, kOtherA and kOtherB the next, and the flag on kShadow ends it. An up-down
// starts where its edit ends, as 7 + 24 = 31 for kShadowSpin.
inline constexpr ControlTemplate kControls[] = {
    {kRadioA, ControlKind::RadioButton, "128", 7, 7, 60, 10, WS_GROUP},
    {kRadioB, ControlKind::RadioButton, "256", 7, 19, 60, 10, 0},
    {kRadioHidden, ControlKind::RadioButton, "Digits", 7, 31, 60, 10, WS_HIDDEN},
    {kOtherA, ControlKind::RadioButton, "Left", 80, 7, 40, 10, WS_GROUP},
    {kOtherB, ControlKind::RadioButton, "Right", 80, 19, 40, 10, 0},
    {kShadow, ControlKind::Edit, "", 7, 45, 24, 12, WS_BORDER | ES_READONLY | WS_DISABLED | WS_GROUP},
    {kShadowSpin, ControlKind::UpDown, "", 31, 45, 11, 12, UDS_WRAP},
    {kOutline, ControlKind::Edit, "", 50, 45, 24, 12, WS_BORDER | ES_READONLY},
    {kOutlineSpin, ControlKind::UpDown, "", 74, 45, 11, 12, UDS_WRAP},
    {kWidth, ControlKind::Edit, "", 93, 45, 30, 12, WS_BORDER | WS_TABSTOP},
    {kWidthSpin, ControlKind::UpDown, "", 123, 45, 11, 12, 0},
    {kHorz, ControlKind::HScrollBar, "", 7, 70, 150, 11, 0},
    {kVert, ControlKind::VScrollBar, "", 170, 7, 11, 100, 0},
};
inline constexpr DialogTemplate kTemplate{901, "Controls", 190, 115, "MS Sans Serif", 8,
                                   WS_CAPTION | WS_SYSMENU, kControls};

// Records its scroll codes; moves to the position of thumb codes when told to.
class RecordingBar : public CScrollBar {
public:
    struct Code {
        UINT code;
        UINT pos;
        bool operator==(const Code&) const = default;
    };
    std::vector<Code> codes;
    // While false the bar stays where it was, since a scroll code does not move it by itself.
    bool follow = false;

    void HScroll(UINT code, UINT pos) override { Record(code, pos); }
    void VScroll(UINT code, UINT pos) override { Record(code, pos); }

private:
    void Record(UINT code, UINT pos)
    {
        // Logged with pos as received, so a line code can carry 501 while the bar stays at 500.
        codes.push_back({code, pos});
        if (follow && (code == SB_THUMBTRACK || code == SB_THUMBPOSITION))
            SetScrollPos(int(pos));
    }
};

class ControlsDialog : public CDialog {
public:
    ControlsDialog() : CDialog(&kTemplate) {}

    CSpinButtonCtrl m_spinShadow, m_spinOutline, m_spinWidth;
    RecordingBar m_horz, m_vert;
    std::vector<int> m_commands;
    std::vector<int> m_edits;

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kShadowSpin, m_spinShadow);
        DDX_Control(pDX, kOutlineSpin, m_spinOutline);
        DDX_Control(pDX, kWidthSpin, m_spinWidth);
        DDX_Control(pDX, kHorz, m_horz);
        DDX_Control(pDX, kVert, m_vert);
    }

    bool OnInitDialog() override
    {
        // Must come first: the members below have no window until the exchange it runs attaches
        // them.
        CDialog::OnInitDialog();
        m_spinShadow.SetBuddy(GetDlgItem(kShadow));
        // The high word is the lower limit and the low word the upper: 0x1000F is 1 to 15, 0x10003
        // is 1 to 3 and 0x103E8 is 1 to 1000.
        m_spinShadow.SetRangePacked(0x1000F);
        m_spinOutline.SetBuddy(GetDlgItem(kOutline));
        m_spinOutline.SetRangePacked(0x10003);
        m_spinWidth.SetBuddy(GetDlgItem(kWidth));
        m_spinWidth.SetRangePacked(0x103E8);
        m_horz.SetScrollRange(0, 1000);
        m_vert.SetScrollRange(0, 1000);
        return true;
    }

    void OnRadioA() { m_commands.push_back(kRadioA); }
    void OnRadioB() { m_commands.push_back(kRadioB); }
    void OnShadowChanged() { m_edits.push_back(kShadow); }
    void OnWidthChanged() { m_edits.push_back(kWidth); }

    DECLARE_MESSAGE_MAP()
};

} // namespace controlstest
