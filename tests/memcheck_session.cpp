// A short session for valgrind's memcheck: the real start-up, a few clicks
// in every operation window, the About window opened and closed, and then
// the main window closed, which ends the program.

#include "about/aboutwindow.h"
#include "forms/application.h"
#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include <QTest>
#include <QTimer>

using namespace workbench;

namespace {

void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(frmMain().windowHandle(), button, {}, control->mapTo(&frmMain(), control->rect().center()));
}

void session()
{
    for (const char* item : {"mnuShowAnd", "mnuShowOr"}) {
        frmMain().findChild<QAction*>(item)->trigger();
        forms::Form& w = QLatin1String(item) == QLatin1String("mnuShowAnd") ? static_cast<forms::Form&>(frmAnd())
                                                                           : static_cast<forms::Form&>(frmOr());
        click(&w.control<forms::Image>("imgX1"));
        click(&w.control<forms::Image>("imgX2"), Qt::RightButton);
        click(&w.control<forms::Image>("imgX1"));
    }
    frmMain().findChild<QAction*>("mnuShowNot")->trigger();
    click(&frmNot().control<forms::Image>("imgX"), Qt::MiddleButton);

    frmOr().Unload(); // rebuilt by its menu item
    frmMain().findChild<QAction*>("mnuShowOr")->trigger();

    frmMain().findChild<QAction*>("mnuAbout")->trigger();
    about::frmAbout().control<forms::CommandButton>("cmdOK").click();

    frmMain().close();
}

} // namespace

int main(int argc, char* argv[])
{
    return forms::run(argc, argv, [] {
        workbench::startUp();
        QTimer::singleShot(0, session);
    });
}
