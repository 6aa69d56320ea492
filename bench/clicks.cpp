// Click benchmark: how long a switch click (and a press and release of the
// NOT push-button) takes from the mouse press to the end of the repaint it
// causes, and which controls that repaint touches.
//
//   bench_clicks [clicks]     (default 2000 a case; offscreen unless
//                              QT_QPA_PLATFORM says otherwise)
//
// Targets: median under 1 ms, and only the controls whose look changed are
// repainted. Exit status 1 when a target fails.

#include "session.h"

#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/windows.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

using namespace workbench;

namespace {

// Records what is painted between two points of time: widgets, and the
// labels, lines and shapes that a widget's paint event draws.
class PaintLog : public QObject {
public:
    std::set<QString> painted;
    qint64 area = 0;

    void watch(QWidget* root)
    {
        root->installEventFilter(this);
        for (QWidget* w : root->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    void clear()
    {
        painted.clear();
        area = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            for (const QRect& r : region)
                area += qint64(r.width()) * r.height();
            // A container's own surface counts where none of its drawn controls covers it.
            QRegion bare;
            for (const forms::GraphicalControl* g :
                 forms::GraphicalControl::drawnIn(static_cast<QWidget*>(watched), region, &bare))
                painted.insert(g->objectName());
            if (!bare.isEmpty())
                painted.insert(watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                               : watched->objectName());
        }
        return false;
    }
};

struct Case {
    const char* name;
    std::vector<double> micros;
    std::set<QString> painted; // over all its clicks
    qint64 maxArea = 0;
};

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// One user action, timed from its first event to the end of its repaint.
template <typename Action>
void measure(Case& c, PaintLog& log, Action action)
{
    log.clear();
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents(); // the update requests: paint and flush
    c.micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    c.painted.insert(log.painted.begin(), log.painted.end());
    c.maxArea = std::max(c.maxArea, log.area);
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::size_t(p * double(v.size() - 1))];
}

QString names(const std::set<QString>& set)
{
    QStringList list(set.begin(), set.end());
    return list.join(QStringLiteral(", "));
}

bool report(const Case& c, const std::set<QString>& allowed, int windowArea)
{
    const double median = percentile(c.micros, 0.5);
    std::printf("%-34s median %7.1f us  p95 %7.1f us  max %8.1f us  painted %5.1f%% of the window at most: %s\n",
                c.name, median, percentile(c.micros, 0.95), percentile(c.micros, 1.0),
                100.0 * double(c.maxArea) / windowArea, qPrintable(names(c.painted)));
    bool ok = median < 1000.0;
    for (const QString& name : c.painted) {
        if (!allowed.count(name)) {
            std::printf("  repainted though its look did not change: %s\n", qPrintable(name));
            ok = false;
        }
    }
    return ok;
}

int clickSession()
{
    const QStringList args = QCoreApplication::arguments();
    const int clicks = args.size() > 1 ? std::max(1, args[1].toInt()) : 2000;

    if (!QTest::qWaitForWindowExposed(&frmMain()))
        return 2;
    QWindow* window = frmMain().windowHandle();
    auto at = [](QWidget* c) { return c->mapTo(&frmMain(), c->rect().center()); };
    const int windowArea = frmAnd().width() * frmAnd().height();

    PaintLog log;
    log.watch(&frmMain());

    // X1 flipped while X2 is 0: only its switch and its two labels change.
    testing::choose("mnuShowAnd");
    settle();
    QWidget* x1 = &frmAnd().control<forms::Image>("imgX1");
    QWidget* x2 = &frmAnd().control<forms::Image>("imgX2");
    Case alone{"AND: X1 click, output unchanged", {}, {}, 0};
    for (int i = 0; i < clicks; ++i)
        measure(alone, log, [&] { testing::click(*x1); });
    if (clicks % 2)
        testing::click(*x1);

    // With X2 at 1 every X1 click flips the output too.
    testing::click(*x2);
    settle();
    Case output{"AND: X1 click, output flips", {}, {}, 0};
    for (int i = 0; i < clicks; ++i)
        measure(output, log, [&] { testing::click(*x1); });

    testing::choose("mnuShowNot");
    settle();
    QWidget* button = &frmNot().control<forms::Image>("imgX");
    Case press{"NOT: push-button pressed", {}, {}, 0};
    Case release{"NOT: push-button released", {}, {}, 0};
    for (int i = 0; i < clicks; ++i) {
        measure(press, log, [&] { QTest::mousePress(window, Qt::LeftButton, {}, at(button)); });
        measure(release, log, [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, at(button)); });
    }

    const std::set<QString> flip{"imgX1", "lblX1(0)", "lblX1(1)"};
    std::set<QString> flipAndOutput = flip;
    // img0 hidden or shown uncovers or covers img1; the form paints nothing.
    flipAndOutput.insert({"lblY(0)", "lblY(1)", "imgY", "img0", "img1"});
    const std::set<QString> notWindow{"imgX", "imgY", "lblX(0)", "lblX(1)", "lblY(0)", "lblY(1)", "img0", "img1"};

    std::printf("%d clicks a case\n", clicks);
    bool ok = report(alone, flip, windowArea);
    ok = report(output, flipAndOutput, windowArea) && ok;
    ok = report(press, notWindow, windowArea) && ok;
    ok = report(release, notWindow, windowArea) && ok;
    std::printf("targets (median under 1 ms, only changed controls repainted): %s\n", ok ? "met" : "MISSED");
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) { return testing::runSession(argc, argv, clickSession); }
