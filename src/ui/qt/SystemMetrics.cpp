/*
 * Answers size queries from the primary screen's available geometry; without a screen they give
 * zero or an empty rectangle.
 */
#include "ui/SystemMetrics.h"

#include "ui/FrameworkTypes.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace ui {

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXFULLSCREEN:
    case SM_CYFULLSCREEN: {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return 0;
        const QRect area = screen->availableGeometry();
        if (index == SM_CXFULLSCREEN)
            return area.width();
        // The height leaves room for a title bar: 1040 available with a bar of 24 gives 1016.
        const int caption = QApplication::style()
                                ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)
                                : 0;
        return area.height() - caption;
    }
    default: return 0;
    }
}

CRect GetWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return CRect{};
    const QRect area = screen->availableGeometry();
    // Right and bottom are exclusive: left 0 and width 1920 give 1920, where QRect::right() would
    // say 1919.
    return CRect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

} // namespace ui
