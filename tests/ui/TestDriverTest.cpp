// The test driver and the test view on either back end, one text for both: a click changes
// a check box and reaches the handler, typed text lands in the edit, the up-down's arrows
// step its buddy, the dialog's keys (Tab, Enter, Escape) work as the user's do, a drag moves
// a scroll bar's thumb and the close box reaches the dialog; what the view reads is what the
// window shows (painted pixels, the kinds and states of the controls, paints and resizes).

#include "support/GdiPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestDialog.h"

#include "ui/CButton.h"
#include "ui/CDataExchange.h"
#include "ui/CDialog.h"
#include "ui/CEdit.h"
#include "ui/CPaintDC.h"
#include "ui/CScrollBar.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"
#include "ui/MessageMap.h"
#include "ui/TestDriver.h"
#include "ui/TestView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using ui::TestDriver;
using ui::TestView;

using uitest::TestDialog;
// The ids belong to the shared TestDialog; these aliases keep them short in the tests below and
// let its numbering change in one place.
constexpr int kName = TestDialog::kName;
constexpr int kShadow = TestDialog::kShadow;
constexpr int kSize = TestDialog::kSize;
constexpr int kSizeSpin = TestDialog::kSizeSpin;
constexpr int kGo = TestDialog::kGo;

// Opens a fresh dialog for each test without running a modal loop, so the test body itself decides
// when events are handled, through TestDriver.
class TestDriverTest : public testing::Test {
protected:
    void SetUp() override
    {
        // BeginModal has to succeed before the dialog is shown. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so no test drives a dialog that did not open.
        ASSERT_TRUE(dialog.BeginModal());
        dialog.ShowModal();
        TestDriver::ProcessEvents();
    }

    // Declared before the dialog, so it is built first and destroyed last, and the dialog has a
    // desktop for its whole life. A message handed to the callback is recorded as a test failure
    // but does not stop the test.
    ui::ScriptedDesktop desktop{[](const std::string& m) { ADD_FAILURE() << m; }};
    TestDialog dialog;
};

TEST_F(TestDriverTest, ClicksTypingAndTheUpDownsArrowsActAsTheUsersDo)
{
    ASSERT_TRUE(TestDriver::Click(dialog, kShadow));
    // The state is read through the static GetCheckOf because GetDlgItem is used here without a
    // cast to CButton. Together with the click count it shows that one click both toggled the box
    // and notified the handler once.
    EXPECT_EQ(ui::CButton::GetCheckOf(dialog.GetDlgItem(kShadow)), ui::BST_CHECKED);
    EXPECT_EQ(dialog.m_shadowClicks, 1);
    ASSERT_TRUE(TestDriver::Click(dialog, kGo));
    EXPECT_EQ(dialog.m_go, 1);
    // An id that names no control is reported by a false return, not by a test failure inside the
    // driver.
    EXPECT_FALSE(TestDriver::Click(dialog, 999));

    // The text is UTF-8 with a two-byte and a three-byte character, so typing that went byte by
    // byte would not read back the same. The focus check below shows that typing also moves the
    // focus to the edit.
    ASSERT_TRUE(TestDriver::Type(dialog, kName, "Caf\xC3\xA9 \xE2\x9C\x93"));
    EXPECT_EQ(dialog.GetDlgItem(kName)->GetWindowText(), "Caf\xC3\xA9 \xE2\x9C\x93");
    EXPECT_EQ(ui::CWnd::GetFocus(), dialog.GetDlgItem(kName));

    // Starting at 7, one step up gives 8 and two steps down give 6. The value is read from the
    // buddy edit, so each check also covers the up-down writing its position there.
    dialog.m_spin.SetPos(7);
    ASSERT_TRUE(TestDriver::ClickSpin(dialog, kSizeSpin, true));
    EXPECT_EQ(dialog.GetDlgItem(kSize)->GetWindowText(), "8");
    TestDriver::ClickSpin(dialog, kSizeSpin, false);
    TestDriver::ClickSpin(dialog, kSizeSpin, false);
    EXPECT_EQ(dialog.GetDlgItem(kSize)->GetWindowText(), "6");
    // The name field exists but is not an up-down, so ClickSpin has to refuse it by the kind of
    // control and not just by a missing id.
    EXPECT_FALSE(TestDriver::ClickSpin(dialog, kName, true));
}

TEST_F(TestDriverTest, TabEnterAndEscapeAreTheDialogsKeys)
{
    // PressKeyInFocus sends the key to whichever control has the focus, so the focus is set and
    // its events are handled before Tab is pressed.
    dialog.GetDlgItem(kName)->SetFocus();
    TestDriver::ProcessEvents();
    TestDriver::PressKeyInFocus(dialog, TestDriver::Key::Tab);
    EXPECT_EQ(ui::CWnd::GetFocus(), dialog.GetDlgItem(kShadow));

    // Enter in an edit presses the default button.
    TestDriver::PressKey(*dialog.GetDlgItem(kName), TestDriver::Key::Enter);
    // The button's handler counts the press and leaves the dialog open. That is why the dialog
    // must still be running here, and why the end seen below can only come from Escape.
    EXPECT_EQ(dialog.m_go, 1);
    EXPECT_FALSE(dialog.IsEnded());
    TestDriver::PressKey(dialog, TestDriver::Key::Escape);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetModalResult(), ui::IDCANCEL);
}

// A dialog of every kind of control the view tells apart, two of them without an id.
enum : int {
    // GetDlgItem finds controls by these ids, so they must stay distinct. The label and the group
    // box share IDC_STATIC and are reached by their position in the list instead.
    kText = 501, kShown = 502, kSwatch = 503, kBar = 504, kCheck = 505, kRadio = 506,
    kSpin = 507, kOk = 508, kOther = 509,
};

// The order matters twice: the tests index the list that the view returns (1 is the edit, 3 the
// group box, 6 the check box, 9 OK), and Tab follows it. The check box has a tab stop but is
// disabled, so Tab goes from kText to kOk to kOther and back.
constexpr ui::ControlTemplate kViewControls[] = {
    {ui::IDC_STATIC, ui::ControlKind::Label, "&Text:", 7, 9, 30, 8, 0},
    {kText, ui::ControlKind::Edit, "", 40, 7, 60, 12, ui::WS_TABSTOP | ui::WS_BORDER},
    {kShown, ui::ControlKind::Edit, "", 40, 22, 60, 12, ui::WS_BORDER | ui::ES_READONLY},
    {ui::IDC_STATIC, ui::ControlKind::GroupBox, "Sheet", 7, 38, 100, 44, 0},
    {kSwatch, ui::ControlKind::Static, "", 12, 50, 30, 20, 0},
    {kBar, ui::ControlKind::VScrollBar, "", 112, 7, 10, 75, 0},
    {kCheck, ui::ControlKind::CheckBox, "Shadow?", 50, 50, 50, 10, ui::WS_TABSTOP | ui::WS_DISABLED},
    {kRadio, ui::ControlKind::RadioButton, "Hidden", 50, 64, 50, 10, ui::WS_HIDDEN},
    {kSpin, ui::ControlKind::UpDown, "", 100, 7, 10, 12, 0},
    {kOk, ui::ControlKind::PushButton, "OK", 130, 7, 40, 14, ui::WS_TABSTOP | ui::BS_DEFPUSHBUTTON},
    {kOther, ui::ControlKind::PushButton, "Other", 130, 24, 40, 14, ui::WS_TABSTOP},
};
// Sizes and positions are in dialog units, which scale with the font, so the tests measure the
// windows in pixels at run time. WS_SYSMENU gives the dialog the close box whose command the last
// test checks.
constexpr ui::DialogTemplate kViewTemplate{952, "Viewed", 180, 90, "MS Sans Serif", 8,
                                           ui::DS_MODALFRAME | ui::WS_CAPTION | ui::WS_SYSMENU,
                                           kViewControls};

// The three channels differ, so a grab that swapped red and blue would not compare equal.
constexpr gdi::COLORREF kInk = gdi::RGB(200, 30, 90);
constexpr int kInkSize = 10;

// Paints a square of ink at its top-left corner; the rest is the paint context's
// background.
class SwatchStatic : public ui::CStatic {
public:
    // Counts the handler's own runs, to be compared with the paints that TestView::Events sees
    // from outside.
    int paints = 0;

    // Reached through ON_WM_PAINT in the message map below; without that entry the swatch would
    // stay blank and the count at 0.
    void OnPaint()
    {
        ++paints;
        ui::CPaintDC dc(this);
        // The right and bottom edges are exclusive: with a size of 10, columns and rows 0 to 9 are
        // ink and pixel 10 is background. The grab test checks exactly this border.
        dc.GetDC().FillSolidRect(gdi::RECT{0, 0, kInkSize, kInkSize}, kInk);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SwatchStatic, ui::CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// Moves its thumb where the user takes it, as the program's bars do.
class RecordingBar : public ui::CScrollBar {
public:
    // Holds the codes in order of arrival, including those that do not move the thumb, so a test
    // can check the whole sequence of a drag.
    std::vector<ui::UINT> codes;

    void VScroll(ui::UINT code, ui::UINT pos) override
    {
        // The code is recorded before it is acted on. The position is used for the two thumb codes
        // alone; SB_ENDSCROLL, for one, is recorded and leaves the bar where it is.
        codes.push_back(code);
        if (code == ui::SB_THUMBTRACK || code == ui::SB_THUMBPOSITION)
            SetScrollPos(int(pos));
    }
};

class ViewDialog : public ui::CDialog {
public:
    // The template has static storage, so the pointer handed to the base stays valid for the
    // dialog's whole life.
    ViewDialog() : CDialog(&kViewTemplate, nullptr) {}

    SwatchStatic m_swatch;
    RecordingBar m_bar;
    std::vector<ui::UINT> m_sysCommands;
    int m_cancels = 0;

    void DoDataExchange(ui::CDataExchange* pDX) override
    {
        // DDX_Control ties the two members to the controls of the template, so that their own
        // paint and scroll handlers run. The other controls have no member and are fetched by id.
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kSwatch, m_swatch);
        DDX_Control(pDX, kBar, m_bar);
    }
    bool OnInitDialog() override
    {
        // The base call comes first because the lines after it need m_bar to be attached to its
        // control already.
        CDialog::OnInitDialog();
        // With a range of 0 to 100 the position reads as a percentage of the way, which the bounds
        // in the drag test rely on.
        m_bar.SetScrollRange(0, 100);
        m_bar.SetScrollPos(0);
        // The literal is split before the e because e is a hex digit and would otherwise be taken
        // into the escape before it. The text has seven characters in eleven bytes, which lets the
        // selection test tell the two counts apart.
        GetDlgItem(kText)->SetWindowText("Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93");
        return true;
    }
    void OnCancel() override
    {
        // Counted before the base class ends the dialog, so a test can tell one cancel from two.
        ++m_cancels;
        CDialog::OnCancel();
    }
    void OnSysCommand(ui::UINT id, ui::LPARAM lParam)
    {
        // The id is noted and then passed on. The base call is needed: it is the way from SC_CLOSE
        // to OnCancel.
        m_sysCommands.push_back(id);
        CDialog::OnSysCommand(id, lParam);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ViewDialog, ui::CDialog)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

class TestViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.BeginModal());
        dialog.ShowModal();
        TestDriver::ProcessEvents();
    }
    // Dereferences without a check, so the id must be one from kViewControls while the dialog's
    // window exists.
    ui::CWnd& Item(int id) { return *dialog.GetDlgItem(id); }

    // As in the fixture above, the desktop must come before the dialog so that it outlives it.
    ui::ScriptedDesktop desktop{[](const std::string& m) { ADD_FAILURE() << m; }};
    ViewDialog dialog;
};

TEST_F(TestViewTest, GrabbedPixelsAreWhatThePaintHandlerDrewOverTheBackground)
{
    const ui::TestImage swatch = TestView::GrabClient(dialog.m_swatch);
    ui::CRect client;
    dialog.m_swatch.GetClientRect(&client);
    ASSERT_EQ(swatch.width, client.Width());
    ASSERT_EQ(swatch.height, client.Height());
    // At least 12 pixels each way are needed: the bare points at 10 must lie inside the image, and
    // its far corner must be clear of the ink.
    ASSERT_GT(swatch.width, kInkSize + 1);
    ASSERT_GT(swatch.height, kInkSize + 1);
    EXPECT_GE(dialog.m_swatch.paints, 1);
    const gdi::COLORREF background = TestView::BackgroundColour(dialog.m_swatch);
    // If the background were the ink colour, the checks of bare pixels below would prove nothing.
    EXPECT_NE(background, kInk);
    // The four corners of the ink, 0 and 9 each way, and then the first pixels past it at 10 fix
    // both its place and its size to the pixel.
    for (const ui::CPoint ink : {ui::CPoint{0, 0}, ui::CPoint{kInkSize - 1, 0}, ui::CPoint{0, kInkSize - 1},
                                 ui::CPoint{kInkSize - 1, kInkSize - 1}})
        EXPECT_EQ(swatch.At(ink.x, ink.y), kInk) << ink.x << "," << ink.y;
    for (const ui::CPoint bare : {ui::CPoint{kInkSize, 0}, ui::CPoint{0, kInkSize},
                                  ui::CPoint{swatch.width - 1, swatch.height - 1}})
        EXPECT_EQ(swatch.At(bare.x, bare.y), background) << bare.x << "," << bare.y;

    // The dialog's grab holds its controls where they lie, over the dialog's background.
    const ui::TestImage whole = TestView::GrabClient(dialog);
    ui::CRect placed;
    dialog.m_swatch.GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates, while the dialog's grab starts at its client
    // corner, so the rectangle is converted before it is used as an index into the picture.
    dialog.ScreenToClient(&placed);
    ASSERT_GT(whole.width, placed.right);
    ASSERT_GT(whole.height, placed.bottom);
    EXPECT_EQ(whole.At(placed.left, placed.top), kInk);
    EXPECT_EQ(whole.At(placed.left + kInkSize, placed.top + kInkSize), background);
    // A point near the bottom-left corner, left of and below the controls of the template, where
    // only the dialog itself paints.
    EXPECT_EQ(whole.At(1, whole.height - 2), TestView::BackgroundColour(dialog));

    // A native control's grab: the read-only edit, empty, shows its own background, which
    // is not the typing edit's.
    const ui::TestImage shown = TestView::GrabClient(Item(kShown));
    ASSERT_GT(shown.width, 4);
    EXPECT_EQ(shown.At(shown.width / 2, shown.height / 2), TestView::BackgroundColour(Item(kShown)));
    EXPECT_NE(TestView::BackgroundColour(Item(kShown)), TestView::BackgroundColour(Item(kText)));

    // A window over it does not show in its grab: the second dialog opens where the first is.
    ViewDialog over;
    ASSERT_TRUE(over.BeginModal());
    over.ShowModal();
    // The second dialog's own swatch is hidden, since its ink would lie in the same spot. A grab
    // that copied the screen would then find no ink there and fail.
    over.m_swatch.ShowWindow(ui::SW_HIDE);
    TestDriver::ProcessEvents();
    ui::CRect first, second;
    dialog.GetWindowRect(&first);
    over.GetWindowRect(&second);
    // Equal rectangles make sure that the second dialog really covers the first; otherwise the two
    // grabs below would not test anything.
    EXPECT_EQ(first, second);
    EXPECT_EQ(TestView::GrabClient(dialog.m_swatch).At(0, 0), kInk);
    EXPECT_EQ(TestView::GrabClient(dialog).At(placed.left, placed.top), kInk);
    over.DestroyWindow();

    // An object without a window gives an empty picture.
    EXPECT_EQ(TestView::GrabClient(ui::CWnd()).pixels.size(), 0u);
}

TEST_F(TestViewTest, KindsStatesAndTheControlsOfTheTemplateAsShown)
{
    struct Case {
        int id;
        ui::ControlKind kind;
    };
    for (const Case c : {Case{kText, ui::ControlKind::Edit}, Case{kShown, ui::ControlKind::Edit},
                         Case{kSwatch, ui::ControlKind::Static}, Case{kBar, ui::ControlKind::VScrollBar},
                         Case{kCheck, ui::ControlKind::CheckBox}, Case{kRadio, ui::ControlKind::RadioButton},
                         Case{kSpin, ui::ControlKind::UpDown}, Case{kOk, ui::ControlKind::PushButton},
                         Case{kOther, ui::ControlKind::PushButton}})
        EXPECT_EQ(TestView::KindOf(Item(c.id)), c.kind) << c.id;
    // The dialog is a window but not a control, so it has no kind.
    EXPECT_EQ(TestView::KindOf(dialog), std::nullopt);

    EXPECT_TRUE(TestView::IsReadOnly(Item(kShown)));
    EXPECT_FALSE(TestView::IsReadOnly(Item(kText)));
    // Asking a button whether it is read-only, or a check box whether it is the default button, is
    // allowed and answers false.
    EXPECT_FALSE(TestView::IsReadOnly(Item(kOk)));
    EXPECT_TRUE(TestView::IsDefaultButton(Item(kOk)));
    EXPECT_FALSE(TestView::IsDefaultButton(Item(kOther)));
    EXPECT_FALSE(TestView::IsDefaultButton(Item(kCheck)));

    const std::vector<TestView::Control> controls = TestView::Controls(dialog);
    // The list has to match the template entry by entry, with the hidden radio button and the
    // controls without an id of their own included. The size is asserted first because the loop
    // and the fixed indices below depend on it.
    ASSERT_EQ(controls.size(), std::size(kViewControls));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ui::ControlTemplate& t = kViewControls[i];
        EXPECT_EQ(controls[i].id, t.id) << i;
        EXPECT_EQ(controls[i].kind, t.kind) << i;
        // The expected states come from the style bits: kRadio has WS_HIDDEN and must be listed as
        // not visible, kCheck has WS_DISABLED and must be listed as not enabled.
        EXPECT_EQ(controls[i].visible, !(t.style & ui::WS_HIDDEN)) << i;
        EXPECT_EQ(controls[i].enabled, !(t.style & ui::WS_DISABLED)) << i;
    }
    // The text keeps its ampersand, the mark of the access key, and for the edit it is what
    // OnInitDialog set, not the empty text of the template.
    EXPECT_EQ(controls[0].text, "&Text:");
    EXPECT_EQ(controls[1].text, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93");
    EXPECT_EQ(controls[3].text, "Sheet");
    EXPECT_EQ(controls[6].text, "Shadow?");
    EXPECT_EQ(controls[9].text, "OK");
    EXPECT_TRUE(TestView::Controls(ui::CWnd()).empty());

    // The frame is the dialog's, around its client area, whichever of its windows asks.
    const ui::CRect frame = TestView::FrameRect(dialog);
    EXPECT_EQ(TestView::FrameRect(Item(kText)), frame);
    ui::CPoint origin;
    dialog.ClientToScreen(&origin);
    ui::CRect client;
    dialog.GetClientRect(&client);
    // The frame has to enclose the client area in screen coordinates. Equality is allowed, so a
    // side without any border passes too.
    EXPECT_LE(frame.left, origin.x);
    EXPECT_LE(frame.top, origin.y);
    EXPECT_GE(frame.right, origin.x + client.Width());
    EXPECT_GE(frame.bottom, origin.y + client.Height());
}

TEST_F(TestViewTest, SelectedTextAndFocusAreWhatTheFrameworkSet)
{
    ui::CWnd& text = Item(kText);
    EXPECT_EQ(TestView::SelectedText(Item(kShown)), "");
    // Positions count characters and the end is exclusive: 2 to 5 takes the third, fourth and
    // fifth characters, five bytes in UTF-8. Counted in bytes, the same range would cut a
    // character in half.
    ui::CEdit::SetSelOf(&text, 2, 5);
    text.SetFocus();
    TestDriver::ProcessEvents();
    EXPECT_EQ(TestView::SelectedText(text), "\xC3\xBC\xC3\x9F" "e");
    EXPECT_TRUE(TestView::HasFocus(text));
    EXPECT_FALSE(TestView::HasFocus(Item(kShown)));

    // A start of -1 removes the selection, whatever the end is.
    ui::CEdit::SetSelOf(&text, -1, 0);
    EXPECT_EQ(TestView::SelectedText(text), "");
    Item(kOther).SetFocus();
    TestDriver::ProcessEvents();
    EXPECT_FALSE(TestView::HasFocus(text));
    EXPECT_TRUE(TestView::HasFocus(Item(kOther)));

    // A push button the user tabs to is the one Enter presses, until the focus leaves it.
    text.SetFocus();
    TestDriver::ProcessEvents();
    TestDriver::PressKeyInFocus(dialog, TestDriver::Key::Tab);
    EXPECT_TRUE(TestView::HasFocus(Item(kOk)));
    // OK is the template's default button, so this holds with or without the focus. The next Tab
    // is the telling one: the default moves to kOther and must leave kOk.
    EXPECT_TRUE(TestView::IsDefaultButton(Item(kOk)));
    TestDriver::PressKeyInFocus(dialog, TestDriver::Key::Tab);
    ASSERT_TRUE(TestView::HasFocus(Item(kOther)));
    EXPECT_TRUE(TestView::IsDefaultButton(Item(kOther)));
    EXPECT_FALSE(TestView::IsDefaultButton(Item(kOk)));
    // Tab wraps from the last stop to the edit. An edit cannot be the default button, so the role
    // returns to kOk, which has BS_DEFPUSHBUTTON.
    TestDriver::PressKeyInFocus(dialog, TestDriver::Key::Tab);
    ASSERT_TRUE(TestView::HasFocus(text));
    EXPECT_FALSE(TestView::IsDefaultButton(Item(kOther)));
    EXPECT_TRUE(TestView::IsDefaultButton(Item(kOk)));
}

TEST_F(TestViewTest, EventsCountThePaintsAndResizesThatReachTheWindow)
{
    // Held by pointer so that the test can destroy the observer at a chosen moment, after the
    // window it watches.
    auto events = std::make_unique<TestView::Events>(dialog.m_swatch);
    TestDriver::ProcessEvents();
    // The first paint was handled in SetUp, before the observer existed, so the counts start at
    // zero and an idle window adds nothing.
    EXPECT_EQ(events->Paints(), 0);
    EXPECT_EQ(events->Resizes(), 0);

    // The swatch has been painted before, so its own counter is compared with this earlier value,
    // while the observer's is compared with 1.
    const int painted = dialog.m_swatch.paints;
    dialog.m_swatch.Invalidate();
    TestDriver::ProcessEvents();
    EXPECT_EQ(events->Paints(), 1);
    EXPECT_EQ(dialog.m_swatch.paints, painted + 1);
    EXPECT_EQ(events->Resizes(), 0);

    events->Reset();
    ui::CRect placed;
    dialog.m_swatch.GetWindowRect(&placed);
    dialog.ScreenToClient(&placed);
    // Only the width changes, by 8 pixels, and the corner stays put. MoveWindow takes the parent's
    // client coordinates, hence the conversion above. Paints are not checked here, just the single
    // resize.
    dialog.m_swatch.MoveWindow(placed.left, placed.top, placed.Width() + 8, placed.Height());
    TestDriver::ProcessEvents();
    EXPECT_EQ(events->Resizes(), 1);
    events->Reset();
    TestDriver::ProcessEvents();
    EXPECT_EQ(events->Paints(), 0);
    EXPECT_EQ(events->Resizes(), 0);

    // The window may go first.
    dialog.DestroyWindow();
    TestDriver::ProcessEvents();
    // Destroys the observer explicitly while its window is already gone; it must not touch the
    // window any more.
    events.reset();
}

TEST_F(TestViewTest, DraggingTheThumbMovesTheBarAsTheUsersDragDoes)
{
    RecordingBar& bar = dialog.m_bar;
    ui::CRect client;
    bar.GetClientRect(&client);
    const ui::CPoint start = TestView::ThumbCentre(bar);
    ASSERT_TRUE(start.x > 0 && start.x < client.right && start.y > 0 && start.y < client.bottom)
        << start.x << "," << start.y;
    // At position 0 the thumb lies at the top, so its centre must be in the upper third; this
    // leaves room for the drag downwards.
    EXPECT_LT(start.y, client.Height() / 3);

    // While the button is down the thumb follows the pointer; the release places it.
    std::vector<ui::UINT> held;
    // Outside the range of 0 to 100, so a callback that never ran cannot pass for a real position.
    int heldPos = -1;
    TestDriver::DragFromTo(bar, start, ui::CPoint{start.x, client.Height() / 2}, [&] {
        held = bar.codes;
        heldPos = bar.GetScrollPos();
    });
    ASSERT_FALSE(held.empty());
    // Each code seen before the release must be a tracking one. The cast matches the signed type
    // that std::count returns.
    EXPECT_EQ(std::count(held.begin(), held.end(), ui::SB_THUMBTRACK), std::ptrdiff_t(held.size()));
    const int middle = bar.GetScrollPos();
    EXPECT_EQ(heldPos, middle);
    // Where the thumb lands for a drop at half height depends on the sizes of the thumb and the
    // arrows, so the check accepts a range around the middle.
    EXPECT_GT(middle, 25);
    EXPECT_LT(middle, 75);
    // The thumb's codes as the user's drag gives them: tracking, then the position and the
    // end of the scroll at the release.
    ASSERT_EQ(bar.codes.size(), held.size() + 2);
    EXPECT_EQ(bar.codes[held.size()], ui::SB_THUMBPOSITION);
    EXPECT_EQ(bar.codes.back(), ui::SB_ENDSCROLL);
    const ui::CPoint moved = TestView::ThumbCentre(bar);
    EXPECT_GT(moved.y, start.y + client.Height() / 4);

    // Each drag must begin on the thumb, so it starts from a freshly read centre. Pulling to the
    // last row and then to row 0 has to reach the ends of the range, 100 and 0, exactly.
    TestDriver::DragFromTo(bar, moved, ui::CPoint{moved.x, client.Height() - 1});
    EXPECT_EQ(bar.GetScrollPos(), 100);
    TestDriver::DragFromTo(bar, TestView::ThumbCentre(bar), ui::CPoint{moved.x, 0});
    EXPECT_EQ(bar.GetScrollPos(), 0);
    // Back at position 0, the thumb must be on the very pixel row where it started.
    EXPECT_EQ(TestView::ThumbCentre(bar).y, start.y);
}

TEST_F(TestViewTest, CloseIsTheCloseBoxsCommandAndEndsAsCancel)
{
    TestDriver::Close(dialog);
    // Comparing the whole vector shows that SC_CLOSE arrived once and that no other system command
    // came with it.
    EXPECT_EQ(dialog.m_sysCommands, std::vector<ui::UINT>{ui::SC_CLOSE});
    EXPECT_EQ(dialog.m_cancels, 1);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetModalResult(), ui::IDCANCEL);
}

} // namespace
