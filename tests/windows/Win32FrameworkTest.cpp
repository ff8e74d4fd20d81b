// The framework's Win32 back end under Wine: dialogs built from templates by the dialog
// manager, controls addressed by id, check boxes and radio groups as the framework wants
// them, up-down controls with buddies, data exchange through native edits, the template
// font, the system menu's appended items, and an owner that goes first. The test driver's
// tests (tests/ui/TestDriverTest.cpp) run in this program too.

#include "support/ScriptedDesktop.h"

#include "ui/CButton.h"
#include "ui/CDataExchange.h"
#include "ui/CDialog.h"
#include "ui/CEdit.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/MessageMap.h"
#include "ui/ResourceTable.h"
#include "ui/win32/IconPictures.h"
#include "ui/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The low four bits of a system menu command belong to Windows, so kAbout is a multiple of 16 and
// comes back whole from the menu.
enum : int {
    kName = 301, kShadow = 302, kRadioA = 303, kRadioB = 304, kSize = 305, kSizeSpin = 306,
    kGo = 307, kAbout = 0x0010,
};

// WS_GROUP on kRadioA opens the radio group and WS_GROUP on kSize closes it, so kRadioB, which has
// no style of its own, shares a group with kRadioA alone. A control put between them must not
// carry WS_GROUP.
constexpr ui::ControlTemplate kControls[] = {
    {kName, ui::ControlKind::Edit, "", 7, 7, 80, 12, ui::WS_TABSTOP | ui::WS_BORDER},
    {kShadow, ui::ControlKind::CheckBox, "Shadow?", 7, 22, 60, 10, ui::WS_TABSTOP},
    {kRadioA, ui::ControlKind::RadioButton, "128", 7, 35, 60, 10, ui::WS_GROUP},
    {kRadioB, ui::ControlKind::RadioButton, "256", 7, 47, 60, 10, 0},
    {kSize, ui::ControlKind::Edit, "", 90, 7, 30, 12, ui::WS_TABSTOP | ui::WS_BORDER | ui::WS_GROUP},
    {kSizeSpin, ui::ControlKind::UpDown, "", 120, 7, 10, 12, 0},
    {kGo, ui::ControlKind::PushButton, "Go", 90, 30, 50, 14, ui::WS_TABSTOP | ui::BS_DEFPUSHBUTTON},
};
// The caption is UTF-8. Its last letter stands in a literal of its own because "\x9Fe" would be
// read as one longer hex escape.
constexpr ui::DialogTemplate kTemplate{950, "Gr\xC3\xBC\xC3\x9F" "e", 150, 64, "MS Sans Serif", 8,
                                       ui::DS_MODALFRAME | ui::WS_CAPTION | ui::WS_SYSMENU,
                                       kControls};

// A dialog with one control of each kind under test. Its members hold the values exchanged with
// the controls and count the clicks that reach the handlers.
class TestDialog : public ui::CDialog {
public:
    explicit TestDialog(ui::CWnd* parent = nullptr) : CDialog(&kTemplate, parent) {}

    // The text ends in U+2713, which Western 8-bit code pages lack, so it survives only if the
    // back end goes through UTF-16.
    std::string m_name = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93";
    std::int32_t m_size = 12;
    // 2 is the indeterminate state, the starting point of the check box test.
    std::int32_t m_shadow = 2;
    ui::CSpinButtonCtrl m_spin;
    int m_go = 0;
    int m_shadowClicks = 0;

    // Serves both directions, as pDX says. DDX_Control ties m_spin to its window, and kName is
    // exchanged before kSize, so a bad number in kSize is met after the name has had its turn.
    void DoDataExchange(ui::CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kSizeSpin, m_spin);
        DDX_Text(pDX, kName, m_name);
        DDX_Text(pDX, kSize, m_size);
        DDX_Check(pDX, kShadow, m_shadow);
    }
    // The base call stands first because m_spin must be tied to its control, which DoDataExchange
    // does, before it can take a buddy and a range.
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_spin.SetBuddy(GetDlgItem(kSize));
        m_spin.SetRange(1, 20);
        // The items go to the end of the menu, the separator first, so kAbout is the last one. The
        // native menu test counts on that order.
        if (ui::CMenu* menu = GetSystemMenu(false)) {
            menu->AppendMenu(ui::MF_SEPARATOR);
            menu->AppendMenu(ui::MF_STRING, kAbout, "&About...");
        }
        return true;
    }
    void OnGo() { ++m_go; }
    void OnShadow() { ++m_shadowClicks; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, ui::CDialog)
    ON_BN_CLICKED(kGo, &TestDialog::OnGo)
    ON_BN_CLICKED(kShadow, &TestDialog::OnShadow)
END_MESSAGE_MAP()

// The common controls, the up-down among them, for every test of the program.
class CommonControls : public testing::Environment {
public:
    // A dialog template can create an up-down control only once its window class is registered, so
    // this has to run before the first dialog is made.
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&controls);
    }
};
// The initializer runs before main, in time for RUN_ALL_TESTS. googletest owns the environment and
// deletes it, so the pointer must not be deleted here.
testing::Environment* const kCommonControls = testing::AddGlobalTestEnvironment(new CommonControls);

// Gives each test a dialog that is already up. The desktop is declared before the dialog, so it is
// constructed first and destroyed last, and it is there for as long as the dialog is.
class Win32Framework : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests need
        // not ask again whether the window was made.
        ASSERT_TRUE(dialog.BeginModal());
        dialog.ShowModal();
    }
    // The native handle, for sending messages past the framework's own classes. The id must be one
    // of kControls.
    HWND Item(int id) const { return dialog.GetDlgItem(id)->GetSafeHwnd(); }

    ui::ScriptedDesktop desktop;
    TestDialog dialog;
};

TEST_F(Win32Framework, ControlsAreTheTemplatesAndTextIsUtf8)
{
    ASSERT_NE(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.GetWindowText(), "Gr\xC3\xBC\xC3\x9F" "e");
    for (int id : {kName, kShadow, kRadioA, kRadioB, kSize, kSizeSpin, kGo}) {
        ASSERT_NE(dialog.GetDlgItem(id), nullptr) << id;
        EXPECT_EQ(GetDlgCtrlID(Item(id)), id);
    }
    EXPECT_EQ(dialog.GetDlgItem(kName)->GetWindowText(), dialog.m_name);
    // Read through the system's wide call as well, so that two matching mistakes in the
    // framework's own conversions cannot cancel out.
    wchar_t wide[32] = {};
    GetWindowTextW(Item(kName), wide, 32);
    EXPECT_EQ(std::wstring(wide), L"Gr\u00FC\u00DFe \u2713");
    // The template font, resolved by the system, at 96 pixels per inch.
    const std::optional<gdi::LOGFONT> font = dialog.GetFont();
    ASSERT_TRUE(font);
    // 8 points at 96 pixels per inch are 8 * 96 / 72 = 10.67, rounded to 11. The minus sign means
    // character height rather than cell height.
    EXPECT_EQ(font->lfHeight, -11);
    // The system may put another face in place of the one the template names, so the test asks
    // just for some name.
    EXPECT_NE(font->lfFaceName[0], '\0');
}

TEST_F(Win32Framework, ACheckBoxClickLeavesTheIndeterminateStateForCheckedAndRadiosSelect)
{
    auto* shadow = static_cast<ui::CButton*>(dialog.GetDlgItem(kShadow));
    EXPECT_EQ(shadow->GetCheck(), ui::BST_INDETERMINATE);  // m_shadow = 2
    // SendMessageW returns after the click has been handled, so the state and the counters can be
    // read at once.
    SendMessageW(Item(kShadow), BM_CLICK, 0, 0);
    // A native automatic three-state box would go from indeterminate to unchecked. The framework
    // wants checked here.
    EXPECT_EQ(shadow->GetCheck(), ui::BST_CHECKED);
    SendMessageW(Item(kShadow), BM_CLICK, 0, 0);
    EXPECT_EQ(shadow->GetCheck(), ui::BST_UNCHECKED);
    EXPECT_EQ(dialog.m_shadowClicks, 2);

    // Both radios are clicked in turn, so that the second click has a selection to take away from
    // the first.
    SendMessageW(Item(kRadioA), BM_CLICK, 0, 0);
    SendMessageW(Item(kRadioB), BM_CLICK, 0, 0);
    EXPECT_EQ(ui::CButton::GetCheckOf(dialog.GetDlgItem(kRadioA)), ui::BST_UNCHECKED);
    EXPECT_EQ(ui::CButton::GetCheckOf(dialog.GetDlgItem(kRadioB)), ui::BST_CHECKED);
    // Code may clear the whole group, which an automatic radio group could not show.
    ui::CButton::SetCheckOf(dialog.GetDlgItem(kRadioB), ui::BST_UNCHECKED);
    EXPECT_EQ(ui::CButton::GetCheckOf(dialog.GetDlgItem(kRadioB)), ui::BST_UNCHECKED);

    SendMessageW(Item(kGo), BM_CLICK, 0, 0);
    EXPECT_EQ(dialog.m_go, 1);
}

TEST_F(Win32Framework, TheUpDownReadsAndWritesItsBuddy)
{
    // The same wrapper object is expected, not merely one for the same window.
    EXPECT_EQ(dialog.m_spin.GetBuddy(), dialog.GetDlgItem(kSize));
    int lower = 0, upper = 0;
    dialog.m_spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 20);
    dialog.m_spin.SetPos(7);
    EXPECT_EQ(dialog.GetDlgItem(kSize)->GetWindowText(), "7");
    // The position follows text put straight into the edit, with no call on the up-down in
    // between. 15 lies inside the range of 1 to 20.
    dialog.GetDlgItem(kSize)->SetWindowText("15");
    EXPECT_EQ(dialog.m_spin.GetPos(), 15);
}

TEST_F(Win32Framework, DataExchangeReadsTheNativeEditsWithTheIntegerRule)
{
    // Blanks around the digits are accepted, while the letter in "9x" further down is not.
    dialog.GetDlgItem(kSize)->SetWindowText(" 9\t");
    dialog.GetDlgItem(kName)->SetWindowText("Caf\xC3\xA9");
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_size, 9);
    EXPECT_EQ(dialog.m_name, "Caf\xC3\xA9");

    dialog.GetDlgItem(kSize)->SetWindowText("9x");
    // The answer must be waiting before UpdateData, which puts up the message box itself and
    // returns after it is answered.
    desktop.AnswerMessageBox(ui::IDOK);
    EXPECT_FALSE(dialog.UpdateData(true));
    ASSERT_EQ(desktop.Requests().size(), 1u);
    EXPECT_EQ(desktop.Requests()[0].messageBox.text, ui::kPleaseEnterInteger);
    // The field that failed has the focus and its text selected.
    EXPECT_EQ(GetFocus(), Item(kSize));
    DWORD from = 0, to = 0;
    SendMessageW(Item(kSize), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    // "9x" has two characters, so a selection from 0 to 2 is the whole text.
    EXPECT_EQ(to, 2u);
    // Still the 9 of the successful exchange above: a failed one leaves the member as it was.
    EXPECT_EQ(dialog.m_size, 9);
}

TEST_F(Win32Framework, TheAppendedItemsAreInTheRealSystemMenu)
{
    // FALSE asks for the window's current menu. TRUE would reset it and drop the appended items.
    HMENU menu = GetSystemMenu(dialog.GetSafeHwnd(), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), UINT(kAbout));
    wchar_t text[32] = {};
    GetMenuStringW(menu, count - 1, text, 32, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"&About...");
}

// Uses no fixture, since the owner has to be destroyed in the middle of the test while the child
// object lives on.
TEST(Win32FrameworkOwner, AnOwnerThatGoesFirstTakesTheDialogsWindowWithIt)
{
    ui::ScriptedDesktop desktop;
    auto owner = std::make_unique<TestDialog>();
    ASSERT_TRUE(owner->BeginModal());
    owner->ShowModal();
    TestDialog child(owner.get());
    ASSERT_TRUE(child.BeginModal());
    child.ShowModal();
    ASSERT_EQ(GetWindow(child.GetSafeHwnd(), GW_OWNER), owner->GetSafeHwnd());
    // Windows destroys owned windows together with their owner, so the child's window goes without
    // any call on the child object.
    owner.reset();
    EXPECT_EQ(child.GetSafeHwnd(), nullptr);
    EXPECT_EQ(child.m_spin.GetSafeHwnd(), nullptr);
    EXPECT_EQ(child.GetDlgItem(kName), nullptr);
    // Passes by returning: setting the text of a dialog that has lost its window must do no harm.
    child.SetWindowText("gone");
}

} // namespace

namespace {

// A 16 x 16 picture: a 4 x 4 block at the top left and one pixel at the bottom right on a
// transparent ground, so that the mask's rows, bit order and padding all show.
const char* const kMaskedIcon[] = {
    "16 16 2 1", "  c None", "# c #FF0000",
    "####            ", "####            ", "####            ", "####            ",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "               #",
};
constexpr int kMaskedIconId = 77;

} // namespace

// The system's disabled look greys out the shape the icon's mask gives: the mask is set
// (transparent) exactly where the picture is, and clear where it is drawn.
TEST(Win32Icons, TheMaskIsThePicturesShape)
{
    static constexpr ui::ResourceTable kTable{
        nullptr,
        [](int id, int size) -> const char* const* {
            return id == kMaskedIconId && size == 16 ? kMaskedIcon : nullptr;
        },
        nullptr, nullptr};
    // The table is swapped in for this one load and put back before the first ASSERT, which would
    // otherwise leave the test with kTable still registered.
    const ui::ResourceTable previous = ui::RegisterResources(kTable);
    HICON__* icon = ui::NativeIcon(ui::CIcon::Load(kMaskedIconId), 16);
    ui::RegisterResources(previous);
    ASSERT_NE(icon, nullptr);
    // GetIconInfo makes new bitmaps for the mask and the colours, which the caller has to delete.
    // The bits are copied out first.
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    ASSERT_TRUE(GetObjectW(info.hbmMask, sizeof(mask), &mask));
    EXPECT_EQ(mask.bmWidth, 16);
    EXPECT_EQ(mask.bmHeight, 16);
    // Rows are padded to whole 16-bit words, so the stride is taken from bmWidthBytes. Here it is
    // 2 bytes, 32 for the picture.
    std::vector<std::uint8_t> bits(std::size_t(mask.bmWidthBytes) * 16);
    ASSERT_EQ(GetBitmapBits(info.hbmMask, LONG(bits.size()), bits.data()), LONG(bits.size()));
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    std::string shape;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The leftmost pixel is the highest bit of its byte. The single pixel at x = 15, y =
            // 15 is byte 15 * 2 + 1 = 31, bit 0x80 >> 7 = 0x01.
            const bool transparent =
                bits[std::size_t(y) * std::size_t(mask.bmWidthBytes) + std::size_t(x / 8)] &
                (0x80 >> (x % 8));
            shape += transparent ? ' ' : '#';
        }
        shape += '\n';
    }
    // The picture's rows start at index 3, after the size line and the two colour lines.
    std::string expected;
    for (int y = 0; y < 16; ++y)
        expected += std::string(kMaskedIcon[3 + y]) + '\n';
    EXPECT_EQ(shape, expected);
}
