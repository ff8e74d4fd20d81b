// Icon resources on windows and buttons, the drag icon, and painting the icon while the
// window is minimized.

#include "TestResources.h"
#include "UiTestSupport.h"

#include "ui/CButton.h"
#include "ui/CDataExchange.h"
#include "ui/CIcon.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/IconPictures.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace ui;

enum : int { kBrowse = 501 };

constexpr ControlTemplate kControls[] = {
    {kBrowse, ControlKind::PushButton, "...", 7, 7, 15, 14, WS_TABSTOP},
};
constexpr DialogTemplate kTemplate{906, "Icons", 120, 80, "MS Sans Serif", 8,
                                   WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, kControls};

class IconDialog : public CDialog {
public:
    // The icon is looked up during construction, which is why each test that opens this dialog
    // declares its ScopedResources first.
    IconDialog() : CDialog(&kTemplate), m_hIcon(CIcon::Load(uitest::kTestIcon)) {}
    HICON m_hIcon;
    CButton m_btnBrowse;
    // Counts only the paints that took the minimized branch, so a test can tell that the icon came
    // from OnPaint.
    int m_iconPaints = 0;

    // Ties m_btnBrowse to the control kBrowse; the button test goes through this member once the
    // dialog is open.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kBrowse, m_btnBrowse); }
    void OnPaint()
    {
        // The ordinary paint returns before the counter and the drawing below, which belong to the
        // minimized state alone.
        if (!IsIconic()) {
            CDialog::OnPaint();
            return;
        }
        ++m_iconPaints;
        CPaintDC dc(this);
        dc.EraseBackground();
        const CRect rect = dc.ClientRect();
        // The + 1 rounds an odd leftover up: a client 101 wide with a 32 wide icon gives (101 - 32
        // + 1) / 2 = 35, while one 100 wide gives 34.
        const int x = (rect.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (rect.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    }
    HICON OnQueryDragIcon() { return m_hIcon; }
    DECLARE_MESSAGE_MAP()
};

// Neither handler is marked override; these entries are what connect them to the paint and drag
// icon messages.
BEGIN_MESSAGE_MAP(IconDialog, CDialog)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

TEST(Icons, ResourceIconsHaveBothSizesAndAreLoadedOnce)
{
    uitest::ScopedResources resources(uitest::TestResources());
    HICON icon = CIcon::Load(uitest::kTestIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Id(), uitest::kTestIcon);
    EXPECT_EQ(ui::IconPixmap(icon, 32).size(), QSize(32, 32));
    EXPECT_EQ(ui::IconPixmap(icon, 16).size(), QSize(16, 16));
    // Handles are compared as pointers: a second load of the same id must give back the same
    // object, not an equal copy.
    EXPECT_EQ(CIcon::Load(uitest::kTestIcon), icon);
    // An id with no icon behind it gives null.
    EXPECT_EQ(CIcon::Load(999), nullptr);
}

TEST(Icons, ButtonShowsTheIconAndKeepsItsText)
{
    uitest::ScopedResources resources(uitest::TestResources());
    uitest::TestDesktop desktop;
    IconDialog dialog;
    uitest::Open(dialog);
    HICON browse = CIcon::Load(uitest::kTestIcon);
    // SetIcon hands back the icon it replaces, and this button had none yet.
    EXPECT_EQ(dialog.m_btnBrowse.SetIcon(browse), nullptr);
    auto* button = qobject_cast<QPushButton*>(ui::WidgetOf(dialog.m_btnBrowse));
    EXPECT_FALSE(button->icon().isNull());
    // The Qt button drops its caption while it shows an icon, yet GetWindowText below still
    // answers "..." because the control keeps its own text.
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->iconSize(), QSize(16, 16));  // a 15 x 14 unit button has no room for 32
    EXPECT_EQ(dialog.m_btnBrowse.GetWindowText(), "...");
    EXPECT_EQ(dialog.m_btnBrowse.GetIcon(), browse);
}

TEST(Icons, WindowIconsDragIconAndTheMinimizedPicture)
{
    uitest::ScopedResources resources(uitest::TestResources());
    uitest::TestDesktop desktop;
    IconDialog dialog;
    uitest::Open(dialog);
    // The flag picks one of two icon slots; both are filled here and read back separately.
    dialog.SetIcon(dialog.m_hIcon, true);
    dialog.SetIcon(dialog.m_hIcon, false);
    EXPECT_EQ(dialog.GetIcon(true), dialog.m_hIcon);
    EXPECT_EQ(dialog.GetIcon(false), dialog.m_hIcon);
    EXPECT_FALSE(ui::DialogWidgetOf(dialog)->windowIcon().isNull());
    EXPECT_EQ(dialog.QueryDragIcon(), dialog.m_hIcon);

    EXPECT_FALSE(dialog.IsIconic());
    dialog.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(dialog.IsIconic());
    // Grabbing renders the widget into a pixmap, which makes it paint, so OnPaint has to run in
    // its minimized branch before the counter is checked.
    const QImage shot = ui::DialogWidgetOf(dialog)->grab().toImage();
    ASSERT_GT(dialog.m_iconPaints, 0);

    CRect client;
    dialog.GetClientRect(&client);
    // Repeats the centring of OnPaint with 32 in place of the system metrics. The two must agree,
    // or each pixel below is compared with a shifted one.
    const int x = (client.Width() - 32 + 1) / 2;
    const int y = (client.Height() - 32 + 1) / 2;
    const QImage icon = ui::IconPixmap(dialog.m_hIcon, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int iy = 0; iy < 32; ++iy) {
        for (int ix = 0; ix < 32; ++ix) {
            const QColor c = icon.pixelColor(ix, iy);
            // Pixels that are not fully opaque let the erased background show through, so only
            // solid ones can be compared exactly.
            if (c.alpha() != 255)
                continue;
            ++opaque;
            ASSERT_EQ(shot.pixelColor(x + ix, y + iy).rgb(), c.rgb()) << ix << "," << iy;
        }
    }
    // Keeps the loop from passing with next to nothing compared, as it would with an almost empty
    // icon.
    EXPECT_GT(opaque, 50);
    dialog.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(dialog.IsIconic());
}

} // namespace
