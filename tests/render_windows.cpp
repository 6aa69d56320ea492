// Draws every window in each of its states into PNG files, for anyone who
// wants to hold them against the window definitions:
//   render_windows <folder>
// Runs on the offscreen platform unless another is chosen.

#include "about/aboutwindow.h"
#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTest>
#include <cstdio>

using namespace workbench;

namespace {

QDir s_out;

void save(QWidget* w, const QString& name)
{
    const QString file = s_out.filePath(name + QStringLiteral(".png"));
    if (!w->grab().save(file))
        std::fprintf(stderr, "render_windows: cannot write %s\n", qPrintable(file));
    else
        std::printf("%s\n", qPrintable(file));
}

void press(QWidget* c, bool down)
{
    const QPoint at = c->mapTo(&frmMain(), c->rect().center());
    if (down)
        QTest::mousePress(frmMain().windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseRelease(frmMain().windowHandle(), Qt::LeftButton, {}, at);
}

void renderTwoInput(forms::Form& w, const char* item, const QString& prefix)
{
    frmMain().findChild<QAction*>(item)->trigger();
    auto* x1 = &w.control<forms::Image>("imgX1");
    auto* x2 = &w.control<forms::Image>("imgX2");
    save(w.subWindow(), prefix + QStringLiteral("-00"));
    QTest::mouseClick(frmMain().windowHandle(), Qt::LeftButton, {}, x1->mapTo(&frmMain(), x1->rect().center()));
    save(w.subWindow(), prefix + QStringLiteral("-10"));
    QTest::mouseClick(frmMain().windowHandle(), Qt::LeftButton, {}, x2->mapTo(&frmMain(), x2->rect().center()));
    save(w.subWindow(), prefix + QStringLiteral("-11"));
    QTest::mouseClick(frmMain().windowHandle(), Qt::LeftButton, {}, x1->mapTo(&frmMain(), x1->rect().center()));
    save(w.subWindow(), prefix + QStringLiteral("-01"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::installFontSubstitutes();
    s_out.setPath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("windows"));
    if (!s_out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_windows: cannot make %s\n", qPrintable(s_out.path()));
        return 1;
    }

    workbench::startUp();
    if (!QTest::qWaitForWindowExposed(&frmMain()))
        return 1;
    save(&frmMain(), QStringLiteral("main"));

    renderTwoInput(frmAnd(), "mnuShowAnd", QStringLiteral("and"));
    renderTwoInput(frmOr(), "mnuShowOr", QStringLiteral("or"));

    frmMain().findChild<QAction*>("mnuShowNot")->trigger();
    auto* button = &frmNot().control<forms::Image>("imgX");
    save(frmNot().subWindow(), QStringLiteral("not-released"));
    press(button, true);
    save(frmNot().subWindow(), QStringLiteral("not-pressed"));
    press(button, false);

    about::frmAbout().Show();
    if (!QTest::qWaitForWindowExposed(&about::frmAbout()))
        return 1;
    save(&about::frmAbout(), QStringLiteral("about"));
    return 0;
}
