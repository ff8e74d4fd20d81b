// Custom painting on a display scaled by 2: every pixel of the paint context's surface
// shows as one 2 x 2 block of device pixels of its own colour, where the pixel lies, and
// the mouse names the pixel it is over.

#include "UiTestSupport.h"

#include "ui/CDataExchange.h"
#include "ui/CPaintDC.h"
#include "ui/CStatic.h"
#include "ui/qt/QtWindow.h"

#include <QDialog>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

enum : int { kFramed = 401, kPlain = 402 };

constexpr ControlTemplate kControls[] = {
    {kFramed, ControlKind::Static, "", 7, 7, 24, 12, SS_SUNKEN | WS_BORDER | SS_NOTIFY},
    {kPlain, ControlKind::Static, "", 40, 9, 13, 9, 0},
};
constexpr DialogTemplate kTemplate{940, "Scaled", 70, 30, "MS Sans Serif", 8,
                                   WS_CAPTION | WS_SYSMENU, kControls};

// A colour of its own for every pixel of a client area up to 64 x 64, with neighbours far
// apart, so that a block shifted by one pixel, mirrored or blended shows.
QRgb PatternColor(int x, int y)
{
    return qRgb(4 * x, 255 - 4 * y, (x + y) % 2 ? 230 : 20);
}

class PatternStatic : public CStatic {
public:
    int paints = 0;
    std::vector<CPoint> releases;

    void OnLButtonUp(UINT, CPoint point) { releases.push_back(point); }

    void OnPaint()
    {
        ++paints;
        CPaintDC dc(this);
        gdi::Surface& surface = dc.GetSurface();
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                const QRgb c = PatternColor(x, y);
                surface.SetPixel(x, y, gdi::RGB(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)),
                                                std::uint8_t(qBlue(c))));
            }
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PatternStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class PatternDialog : public CDialog {
public:
    PatternDialog() : CDialog(&kTemplate) {}
    PatternStatic m_framed;
    PatternStatic m_plain;

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kFramed, m_framed);
        DDX_Control(pDX, kPlain, m_plain);
    }
};

// Checks that shot (device pixels) shows the control's client area as 2 x 2 blocks, with
// the client's top-left pixel at offset (logical pixels) inside the shot.
void ExpectBlocks(const QImage& shot, const CStatic& control, QPoint offset)
{
    CRect client;
    control.GetClientRect(&client);
    ASSERT_GT(client.Width(), 0);
    ASSERT_GT(client.Height(), 0);
    ASSERT_LE(client.Width(), 64);
    ASSERT_LE(client.Height(), 64);
    int wrong = 0;
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x) {
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QPoint device(2 * (offset.x() + x) + dx, 2 * (offset.y() + y) + dy);
                    const QRgb got = shot.pixel(device) | 0xFF000000u;
                    if (got != PatternColor(x, y) && ++wrong <= 5) {
                        ADD_FAILURE() << "client pixel " << x << "," << y << " at device "
                                      << device.x() << "," << device.y() << ": " << std::hex
                                      << got << " instead of " << PatternColor(x, y);
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ScaledPaint, EverySurfacePixelIsOneSharpTwoByTwoBlockInItsPlace)
{
    uitest::TestDesktop desktop;
    PatternDialog dialog;
    uitest::Open(dialog);
    QWidget* framed = ui::WidgetOf(dialog.m_framed);
    QWidget* plain = ui::WidgetOf(dialog.m_plain);
    ASSERT_EQ(framed->devicePixelRatioF(), 2.0) << "the display is not scaled";

    // The client area excludes the 2-pixel frame; the surface is the client area in
    // logical pixels.
    const QPoint framedOrigin = ui::ClientOrigin(dialog.m_framed);
    EXPECT_EQ(framedOrigin, QPoint(2, 2));
    const QImage framedShot = framed->grab().toImage();
    ASSERT_EQ(framedShot.size(), framed->size() * 2);
    ExpectBlocks(framedShot, dialog.m_framed, framedOrigin);
    EXPECT_EQ(ui::ClientOrigin(dialog.m_plain), QPoint(0, 0));
    ExpectBlocks(plain->grab().toImage(), dialog.m_plain, QPoint(0, 0));

    // The frame around the client area keeps its own pixels.
    const QRgb corner = framedShot.pixel(0, 0) | 0xFF000000u;
    EXPECT_NE(corner, PatternColor(0, 0));

    // In the whole window, each control's blocks lie where the control lies.
    const QImage window = ui::DialogWidgetOf(dialog)->grab().toImage();
    ExpectBlocks(window, dialog.m_framed, framed->pos() + framedOrigin);
    ExpectBlocks(window, dialog.m_plain, plain->pos());
    EXPECT_GT(dialog.m_framed.paints, 0);
    EXPECT_GT(dialog.m_plain.paints, 0);
}

TEST(ScaledPaint, TheMouseNamesThePixelPaintedUnderIt)
{
    uitest::TestDesktop desktop;
    PatternDialog dialog;
    uitest::Open(dialog);
    QWidget* framed = ui::WidgetOf(dialog.m_framed);
    ASSERT_EQ(framed->devicePixelRatioF(), 2.0) << "the display is not scaled";
    const QPoint origin = ui::ClientOrigin(dialog.m_framed);
    const CPoint targets[] = {{0, 0}, {5, 3}, {17, 9}};
    for (const CPoint& p : targets)
        QTest::mouseClick(framed, Qt::LeftButton, {}, origin + QPoint(p.x, p.y));
    ASSERT_EQ(dialog.m_framed.releases.size(), std::size(targets));
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        EXPECT_EQ(dialog.m_framed.releases[i].x, targets[i].x) << i;
        EXPECT_EQ(dialog.m_framed.releases[i].y, targets[i].y) << i;
    }
}

} // namespace
