#pragma once

// What both start-up benchmarks share: they end right after the window's
// first paint, so that a run times start-up and nothing else.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>

namespace bench {

// Watches the widgets it is installed on and, at the first paint of any of
// them, queues the end of the event loop. Queued, not immediate: the paint
// in progress and the flush that follows it in the same pass complete first.
class QuitOnFirstPaint final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

// A run that never paints would stall the timing loop: fail it instead.
inline void failUnlessPaintedWithin(int milliseconds)
{
    QTimer::singleShot(milliseconds, qApp, [] {
        std::fputs("bench: the main window was not painted in time\n", stderr);
        QCoreApplication::exit(1);
    });
}

inline constexpr int PaintTimeoutMs = 30000;

} // namespace bench
