// Controls driven by real Qt input: radio groups, up-down controls with buddies, scroll
// codes of a scroll bar.

#include "UiTestSupport.h"

#include "ui/CButton.h"
#include "ui/CDataExchange.h"
#include "ui/CScrollBar.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/qt/ScrollBarWidget.h"
#include "ui/qt/UpDownWidget.h"
#include "ui/qt/QtWindow.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

enum : int {
    kRadioA = 201, kRadioB = 202, kRadioHidden = 203, kOtherA = 204, kOtherB = 205,
    kShadow = 210, kShadowSpin = 211, kOutline = 212, kOutlineSpin = 213,
    kWidth = 214, kWidthSpin = 215, kHorz = 220, kVert = 221,
};

// Order matters: WS_GROUP opens a group that runs to the next control with that style. kRadioA,
// kRadioB and the hidden radio thus form one group, kOtherA and kOtherB the next, and kShadow's
// WS_GROUP closes that one. Two up-downs have UDS_WRAP; kWidthSpin lacks it and stops at its
// limits.
constexpr ControlTemplate kControls[] = {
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
constexpr DialogTemplate kTemplate{901, "Controls", 190, 115, "MS Sans Serif", 8,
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
    // While false, the bar ignores what it hears, which lets a test see that a code alone does not
    // move the thumb.
    bool follow = false;

    void HScroll(UINT code, UINT pos) override { Record(code, pos); }
    void VScroll(UINT code, UINT pos) override { Record(code, pos); }

private:
    // The code is logged before SetScrollPos, so the log holds the position as it was sent. Line
    // and page codes are logged but not followed, whatever follow says.
    void Record(UINT code, UINT pos)
    {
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

    // Ties the members to the controls made from the template. The buddy, range and position calls
    // on them need this to have happened.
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
        // The base call comes first because it runs the data exchange that attaches the spin and
        // scroll bar members used below.
        CDialog::OnInitDialog();
        m_spinShadow.SetBuddy(GetDlgItem(kShadow));
        // The high word is the lower limit and the low word the upper: 0x1000F is 1 to 15, 0x10003
        // below is 1 to 3, and 0x103E8 is 1 to 1000.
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

// kOtherA, kOtherB and kOutline have no entry, so clicks on those radios and changes of that edit
// leave m_commands and m_edits alone.
BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
    ON_BN_CLICKED(kRadioA, &ControlsDialog::OnRadioA)
    ON_BN_CLICKED(kRadioB, &ControlsDialog::OnRadioB)
    ON_EN_CHANGE(kShadow, &ControlsDialog::OnShadowChanged)
    ON_EN_CHANGE(kWidth, &ControlsDialog::OnWidthChanged)
END_MESSAGE_MAP()

int Check(const CDialog& d, int id) { return static_cast<CButton*>(d.GetDlgItem(id))->GetCheck(); }

// Clicks near the left end, on the radio's indicator, since a radio button wider than its label
// need not react at its centre. The assertion leaves this helper, not the calling test.
void Click(const CDialog& d, int id)
{
    QWidget* w = uitest::Widget(d, id);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, w->height() / 2));
}

// The desktop is declared before the dialog, so it is installed first and destroyed last. No
// answers are queued, so a message box or other request during these tests counts as a failure.
class ControlsTest : public testing::Test {
protected:
    void SetUp() override { uitest::Open(dialog); }
    uitest::TestDesktop desktop;
    ControlsDialog dialog;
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
        const QRect buddy = uitest::Widget(dialog, edit)->geometry();
        const QRect updown = uitest::Widget(dialog, spin)->geometry();
        // QRect::right() is left + width - 1, so one more is the first column past the buddy. A
        // buddy at 10 with width 20 has right() 29, and the up-down starts at 30.
        EXPECT_EQ(updown.left(), buddy.right() + 1);
        EXPECT_EQ(updown.top(), buddy.top());
        EXPECT_EQ(updown.height(), buddy.height());
    }
    int lower = 0, upper = 0;
    dialog.m_spinWidth.GetRange(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1000);
    // (1 << 16) | 15 is 0x1000F, the value OnInitDialog passes for kShadow.
    EXPECT_EQ(CSpinButtonCtrl::PackRange(1, 15), 0x1000Fu);
}

struct StepCase {
    int edit;
    const char* start;
    bool up;
    bool byKey;
    const char* expected;
};

// Runs a table of single steps. With wrapping, kShadow goes from 15 up to 1 and from 1 down to 15;
// without it, kWidth stays at 1000 or 1. kShadow has click cases only, as its edit is disabled and
// takes no keys.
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
        // The start value is written as text into the buddy, and the step must begin from it: "7"
        // stepped down has to give "6". This also makes the cases independent of their order.
        edit->SetWindowText(c.start);
        auto* updown = dynamic_cast<UpDownWidget*>(uitest::Widget(dialog, spinOf.at(c.edit)));
        ASSERT_NE(updown, nullptr);
        if (c.byKey) {
            // A read-only buddy still steps by key.
            QTest::keyClick(ui::WidgetOf(edit), c.up ? Qt::Key_Up : Qt::Key_Down);
        } else {
            QToolButton* arrow = c.up ? updown->UpButton() : updown->DownButton();
            // The arrows are child buttons of the up-down, so the click goes to the button itself,
            // while the key above goes to the edit.
            QTest::mouseClick(arrow, Qt::LeftButton);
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
    // Setting the start texts may itself notify the dialog, so the log is emptied before the
    // clicks under test.
    dialog.m_edits.clear();

    auto* width = dynamic_cast<UpDownWidget*>(uitest::Widget(dialog, kWidthSpin));
    auto* shadow = dynamic_cast<UpDownWidget*>(uitest::Widget(dialog, kShadowSpin));
    QTest::mouseClick(width->UpButton(), Qt::LeftButton);   // stops: nothing written
    QTest::mouseClick(shadow->UpButton(), Qt::LeftButton);  // wraps to 1, buddy disabled
    // Exactly one entry: kWidth at 1000 wrote nothing, and the wrap of kShadow from 15 to 1
    // notified once, although that edit is disabled.
    EXPECT_EQ(dialog.m_edits, std::vector<int>{kShadow});
    EXPECT_EQ(dialog.GetDlgItem(kShadow)->GetWindowText(), "1");
    EXPECT_EQ(dialog.m_spinShadow.GetPos(), 1);
}

using uitest::CentreOf;

using Code = RecordingBar::Code;

TEST_F(ControlsTest, ScrollBarActionsReachTheBarAsScrollCodes)
{
    auto* bar = dynamic_cast<ScrollBarWidget*>(uitest::Widget(dialog, kHorz));
    ASSERT_NE(bar, nullptr);
    // The middle of the range 0 to 1000 leaves room both ways, so no line or page step is cut off
    // at an end.
    dialog.m_horz.SetScrollPos(500);

    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarAddLine));
    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarSubLine));
    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarAddPage));
    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarSubPage));
    QTest::keyClick(bar, Qt::Key_Home);
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Left);
    // An action sends its code with the position it would lead to, then SB_ENDSCROLL with 0. As
    // nothing follows the codes, the steps all start from 500: a line gives 501 or 499, a page 510
    // or 490, Home 0 and End 1000. The "down" codes mean right on a horizontal bar.
    EXPECT_EQ(dialog.m_horz.codes,
              (std::vector<Code>{{SB_LINEDOWN, 501}, {SB_ENDSCROLL, 0}, {SB_LINEUP, 499},
                                 {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 510}, {SB_ENDSCROLL, 0},
                                 {SB_PAGEUP, 490}, {SB_ENDSCROLL, 0}, {SB_TOP, 0},
                                 {SB_ENDSCROLL, 0}, {SB_BOTTOM, 1000}, {SB_ENDSCROLL, 0},
                                 {SB_LINEDOWN, 501}, {SB_ENDSCROLL, 0}, {SB_LINEUP, 499},
                                 {SB_ENDSCROLL, 0}}));
    // The handler set nothing, so the bar stayed where it was.
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), 500);
    // The other bar heard nothing.
    EXPECT_TRUE(dialog.m_vert.codes.empty());
}

void Drag(QScrollBar* bar, QPoint from, QPoint to)
{
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    // QScrollBar follows a move only while the event reports a held button, so the left button is
    // given as held, and NoButton as the one that changed.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), bar->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

TEST_F(ControlsTest, DraggingTheThumbTracksThenSetsThePosition)
{
    auto* bar = dynamic_cast<ScrollBarWidget*>(uitest::Widget(dialog, kVert));
    ASSERT_NE(bar, nullptr);
    const QPoint thumb = CentreOf(bar, QStyle::SC_ScrollBarSlider);

    // A handler that follows the thumb: tracking codes while dragging, then the release.
    dialog.m_vert.follow = true;
    Drag(bar, thumb, thumb + QPoint(0, 30));
    // A reference, so it shows the recorder's current log. The size is asserted before indexing:
    // one move gives one tracking code, then come the release and the end code.
    const auto& codes = dialog.m_vert.codes;
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0].code, SB_THUMBTRACK);
    EXPECT_GT(codes[0].pos, 0u);
    // The release repeats the last tracked position, so a handler that acts on the release alone
    // ends at the same place.
    EXPECT_EQ(codes[1], (Code{SB_THUMBPOSITION, codes[0].pos}));
    EXPECT_EQ(codes[2].code, SB_ENDSCROLL);
    EXPECT_EQ(dialog.m_vert.GetScrollPos(), int(codes[0].pos));

    // A handler that ignores the codes leaves the thumb where it was.
    dialog.m_vert.follow = false;
    dialog.m_vert.codes.clear();
    const int before = dialog.m_vert.GetScrollPos();
    // The thumb moved in the first drag, so its centre is looked up again; a press at the old
    // point could miss it.
    const QPoint thumb2 = CentreOf(bar, QStyle::SC_ScrollBarSlider);
    Drag(bar, thumb2, thumb2 + QPoint(0, 20));
    EXPECT_EQ(dialog.m_vert.GetScrollPos(), before);
    EXPECT_EQ(dialog.m_vert.codes.front().code, SB_THUMBTRACK);
    EXPECT_TRUE(dialog.m_horz.codes.empty());
}

// Opens the bar's context menu at point and chooses its entry "Scroll here".
void ScrollHere(QScrollBar* bar, QPoint point)
{
    bool chosen = false;
    // Queued before the event is sent, because the open menu runs its own event loop inside
    // sendEvent. The timer fires in that loop; code placed after sendEvent would run only once the
    // menu had closed.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Scroll here")) {
                // Return triggers the menu's active entry, so the wanted one is made active first.
                menu->setActiveAction(action);
                chosen = true;
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // Without the entry the menu is closed, so that sendEvent returns and the assertion below
        // fails instead of the test hanging.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, bar->mapToGlobal(point));
    QApplication::sendEvent(bar, &event);
    ASSERT_TRUE(chosen);
}

TEST_F(ControlsTest, ScrollHereReachesTheBarAsAThumbPosition)
{
    auto* bar = dynamic_cast<ScrollBarWidget*>(uitest::Widget(dialog, kHorz));
    ASSERT_NE(bar, nullptr);
    dialog.m_horz.SetScrollPos(100);
    // Three quarters along the bar, well past the current 100. The exact position depends on the
    // style's arrows and thumb size, so the test asks just for more than 500.
    const QPoint farRight(bar->width() * 3 / 4, bar->height() / 2);

    // The handler hears the jump; one that ignores it keeps the bar where it was.
    ScrollHere(bar, farRight);
    const auto& codes = dialog.m_horz.codes;
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].code, SB_THUMBPOSITION);
    EXPECT_GT(codes[0].pos, 500u);
    EXPECT_EQ(codes[1], (Code{SB_ENDSCROLL, 0}));
    // Still 100: the jump was offered to the handler, which did not take it.
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), 100);

    // One that follows moves it there.
    dialog.m_horz.follow = true;
    dialog.m_horz.codes.clear();
    ScrollHere(bar, farRight);
    // Guards codes[0] below. codes refers to the bar's own vector, so after the clear it holds
    // what the second jump sent.
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), int(codes[0].pos));

    // A new range that cuts the position off moves the bar without any code.
    dialog.m_horz.codes.clear();
    // The bar stands above 50 after the jump, so the new upper limit pulls it down to 50. follow
    // is still on, yet the empty log shows that this move came from the range change and not from
    // a code.
    dialog.m_horz.SetScrollRange(0, 50);
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), 50);
    EXPECT_TRUE(codes.empty());
}

TEST_F(ControlsTest, DisabledScrollBarTakesNoInput)
{
    auto* bar = dynamic_cast<ScrollBarWidget*>(uitest::Widget(dialog, kHorz));
    // Disabling both arrows disables the whole control, which IsWindowEnabled then reports.
    dialog.m_horz.EnableScrollBar(ESB_DISABLE_BOTH);
    EXPECT_FALSE(dialog.m_horz.IsWindowEnabled());
    // The same click sends SB_LINEDOWN and SB_ENDSCROLL when the bar is enabled, so an empty log
    // means the input was refused.
    QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarAddLine));
    EXPECT_TRUE(dialog.m_horz.codes.empty());
}

} // namespace
