#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace benchprobe {
namespace {

class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<bool(const QWidget*)> isTarget)
        : m_isTarget(std::move(isTarget))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_isTarget(static_cast<const QWidget*>(watched))) {
            m_seen = true;
            // The filter runs before the paint; a zero timer fires once the repaint that
            // holds it has painted and flushed every widget of the window.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<bool(const QWidget*)> m_isTarget;
    bool m_seen = false;
};

} // namespace

void ExitAfterFirstPaint(std::function<bool(const QWidget*)> isTarget)
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new PaintWatcher(std::move(isTarget)));
}

} // namespace benchprobe
