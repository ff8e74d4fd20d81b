// Controls driven as the user drives them, on every back end: radio groups, up-down
// controls with buddies, the scroll codes of a scroll bar. Input goes through the test
// driver and the window is read through the test view.

#include "ControlsTestDialog.h"
#include "support/DialogTestSupport.h"

#include "ui/CButton.h"
#include "ui/TestView.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace ui;
using namespace controlstest;
using Key = TestDriver::Key;

int Check(const CDialog& d, int id) { return static_cast<CButton*>(d.GetDlgItem(id))->GetCheck(); }

void Click(const CDialog& d, int id)
{
    ASSERT_TRUE(TestDriver::Click(d, id)) << id;
}

class ControlsTest : public uitest::DialogFixture<ControlsDialog> {
protected:
    // A control's rectangle in the dialog's client coordinates.
    CRect Rect(int id) const
    {
        CRect r;
        dialog.GetDlgItem(id)->GetWindowRect(&r);
        dialog.ScreenToClient(&r);
        return r;
    }
};

TEST_F(ControlsTest, RadioClickSelectsItselfAndClearsOnlyItsGroup)
{
    // Selected first, so that the later clicks in the neighbouring group have something they could
    // wrongly clear.
    Click(dialog, kOtherA);
    Click(dialog, kRadioA);
    EXPECT_EQ(Check(dialog, kRadioA), 1);
    EXPECT_EQ(Check(dialog, kRadioB), 0);

    Click(dialog, kRadioB);
    EXPECT_EQ(Check(dialog, kRadioA), 0);
    EXPECT_EQ(Check(dialog, kRadioB), 1);
    // A click on the selected radio keeps it selected and still notifies.
    Click(dialog, kRadioB);
    EXPECT_EQ(Check(dialog, kRadioB), 1);
    // Four clicks were made but three are logged, as kOtherA has no handler. The repeated kRadioB
    // shows that a click without a change of state notifies as well.
    EXPECT_EQ(dialog.m_commands, (std::vector<int>{kRadioA, kRadioB, kRadioB}));
    // The other group is untouched.
    EXPECT_EQ(Check(dialog, kOtherA), 1);

    // The hidden radio of the group can be selected by code, which shows none selected,
    // and code can clear the whole group.
    static_cast<CButton*>(dialog.GetDlgItem(kRadioB))->SetCheck(0);
    static_cast<CButton*>(dialog.GetDlgItem(kRadioHidden))->SetCheck(1);
    // The sum is 0 just when both visible radios are clear, so the user sees no selection although
    // the hidden one is set.
    EXPECT_EQ(Check(dialog, kRadioA) + Check(dialog, kRadioB), 0);
    EXPECT_FALSE(dialog.GetDlgItem(kRadioHidden)->IsWindowVisible());
    static_cast<CButton*>(dialog.GetDlgItem(kRadioHidden))->SetCheck(0);
    // Starts from a group with nothing selected, to show that clicking still works after code has
    // cleared it.
    Click(dialog, kRadioA);
    EXPECT_EQ(Check(dialog, kRadioA), 1);
    EXPECT_EQ(Check(dialog, kRadioHidden), 0);
}

TEST_F(ControlsTest, UpDownSitsAtTheRightEdgeOfItsBuddy)
{
    for (auto [edit, spin] : {std::pair{kShadow, kShadowSpin}, std::pair{kWidth, kWidthSpin}}) {
        const CRect buddy = Rect(edit);
        const CRect updown = Rect(spin);
        // Against the buddy's right edge; Windows' own control takes the last pixels of
        // the buddy's border into its own.
        EXPECT_LE(updown.left, buddy.right) << spin;
        EXPECT_GE(updown.left, buddy.right - 2) << spin;
        EXPECT_EQ(updown.top, buddy.top) << spin;
        EXPECT_EQ(updown.Height(), buddy.Height()) << spin;
    }
    EXPECT_EQ(dialog.m_spinShadow.GetBuddy(), dialog.GetDlgItem(kShadow));
    int lower = 0, upper = 0;
    dialog.m_spinWidth.GetRange(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1000);
    EXPECT_EQ(CSpinButtonCtrl::PackRange(1, 15), 0x1000Fu);
}

TEST_F(ControlsTest, UpDownReadsAndWritesItsBuddy)
{
    dialog.m_spinWidth.SetPos(7);
    EXPECT_EQ(dialog.GetDlgItem(kWidth)->GetWindowText(), "7");
    dialog.GetDlgItem(kWidth)->SetWindowText("15");
    EXPECT_EQ(dialog.m_spinWidth.GetPos(), 15);
}

struct StepCase {
    int edit;
    const char* start;
    bool up;
    bool byKey;
    const char* expected;
};

TEST_F(ControlsTest, UpDownStepsWrapsAndStops)
{
    const StepCase cases[] = {
        {kShadow, "1", true, false, "2"},     {kShadow, "15", true, false, "1"},
        {kShadow, "1", false, false, "15"},   {kOutline, "3", true, false, "1"},
        {kOutline, "1", false, false, "3"},   {kOutline, "2", true, true, "3"},
        {kOutline, "3", true, true, "1"},     {kWidth, "999", true, false, "1000"},
        {kWidth, "1000", true, false, "1000"}, {kWidth, "1", false, false, "1"},
        {kWidth, "1000", true, true, "1000"}, {kWidth, "7", false, true, "6"},
        {kWidth, "1", false, true, "1"},
    };
    const std::map<int, int> spinOf{{kShadow, kShadowSpin}, {kOutline, kOutlineSpin},
                                    {kWidth, kWidthSpin}};
    for (const StepCase& c : cases) {
        CWnd* edit = dialog.GetDlgItem(c.edit);
        edit->SetWindowText(c.start);
        if (c.byKey) {
            // A read-only buddy still steps by key.
            edit->SetFocus();
            TestDriver::ProcessEvents();
            TestDriver::PressKeyInFocus(dialog, c.up ? Key::Up : Key::Down);
        } else {
            ASSERT_TRUE(TestDriver::ClickSpin(dialog, spinOf.at(c.edit), c.up));
        }
        EXPECT_EQ(edit->GetWindowText(), c.expected)
            << "edit " << c.edit << " from " << c.start << (c.up ? " up" : " down")
            << (c.byKey ? " by key" : " by click");
    }
}

TEST_F(ControlsTest, UpDownWriteNotifiesTheDialogOnlyWhenTheValueChanges)
{
    dialog.GetDlgItem(kWidth)->SetWindowText("1000");
    dialog.GetDlgItem(kShadow)->SetWindowText("15");
    dialog.m_edits.clear();

    TestDriver::ClickSpin(dialog, kWidthSpin, true);   // stops: nothing written
    TestDriver::ClickSpin(dialog, kShadowSpin, true);  // wraps to 1, buddy disabled
    EXPECT_EQ(dialog.m_edits, std::vector<int>{kShadow});
    EXPECT_EQ(dialog.GetDlgItem(kShadow)->GetWindowText(), "1");
    EXPECT_EQ(dialog.m_spinShadow.GetPos(), 1);
}

using Code = RecordingBar::Code;

TEST_F(ControlsTest, ScrollBarActionsReachTheBarAsScrollCodes)
{
    dialog.m_horz.SetScrollPos(500);
    CRect client;
    dialog.m_horz.GetClientRect(&client);
    // The arrows are squares at the ends; the pages lie between them and the thumb, which
    // sits in the middle at 500 of 0-1000.
    const int w = client.Width();
    const int h = client.Height();
    for (const CPoint at : {CPoint{w - h / 2, h / 2}, CPoint{h / 2, h / 2}, CPoint{w * 7 / 8, h / 2},
                            CPoint{w / 8, h / 2}})
        TestDriver::ClickAt(dialog.m_horz, at);
    // The position comes with the thumb's codes only.
    std::vector<UINT> codes;
    for (const Code& c : dialog.m_horz.codes)
        codes.push_back(c.code);
    EXPECT_EQ(codes, (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEUP, SB_ENDSCROLL,
                                        SB_PAGEDOWN, SB_ENDSCROLL, SB_PAGEUP, SB_ENDSCROLL}));
    // The handler set nothing, so the bar stayed where it was.
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), 500);
    // The other bar heard nothing.
    EXPECT_TRUE(dialog.m_vert.codes.empty());
}

TEST_F(ControlsTest, DraggingTheThumbTracksThenSetsThePosition)
{
    const CPoint thumb = TestView::ThumbCentre(dialog.m_vert);

    // A handler that follows the thumb: tracking codes while dragging, then the release.
    dialog.m_vert.follow = true;
    TestDriver::DragFromTo(dialog.m_vert, thumb, CPoint{thumb.x, thumb.y + 30});
    const auto& codes = dialog.m_vert.codes;
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[0].code, SB_THUMBTRACK);
    const Code& last = codes[codes.size() - 3];
    EXPECT_EQ(last.code, SB_THUMBTRACK);
    EXPECT_GT(last.pos, 0u);
    EXPECT_EQ(codes[codes.size() - 2], (Code{SB_THUMBPOSITION, last.pos}));
    EXPECT_EQ(codes.back().code, SB_ENDSCROLL);
    EXPECT_EQ(dialog.m_vert.GetScrollPos(), int(last.pos));

    // A handler that ignores the codes leaves the thumb where it was.
    dialog.m_vert.follow = false;
    dialog.m_vert.codes.clear();
    const int before = dialog.m_vert.GetScrollPos();
    const CPoint thumb2 = TestView::ThumbCentre(dialog.m_vert);
    TestDriver::DragFromTo(dialog.m_vert, thumb2, CPoint{thumb2.x, thumb2.y + 20});
    EXPECT_EQ(dialog.m_vert.GetScrollPos(), before);
    ASSERT_FALSE(dialog.m_vert.codes.empty());
    EXPECT_EQ(dialog.m_vert.codes.front().code, SB_THUMBTRACK);
    EXPECT_TRUE(dialog.m_horz.codes.empty());
}

TEST_F(ControlsTest, ANewRangeThatCutsThePositionOffMovesTheBarWithoutACode)
{
    dialog.m_horz.SetScrollPos(100);
    dialog.m_horz.SetScrollRange(0, 50);
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), 50);
    EXPECT_TRUE(dialog.m_horz.codes.empty());
}

TEST_F(ControlsTest, DisabledScrollBarTakesNoInput)
{
    dialog.m_horz.EnableScrollBar(ESB_DISABLE_BOTH);
    EXPECT_FALSE(dialog.m_horz.IsWindowEnabled());
    CRect client;
    dialog.m_horz.GetClientRect(&client);
    TestDriver::ClickAt(dialog.m_horz, CPoint{client.Width() - client.Height() / 2, client.Height() / 2});
    EXPECT_TRUE(dialog.m_horz.codes.empty());
}

} // namespace
