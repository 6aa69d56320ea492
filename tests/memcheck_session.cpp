// A short session for valgrind's memcheck: the real start-up, a few clicks
// in every operation window, the About window opened and closed, and then
// the main window closed, which ends the program.

#include "session.h"

#include "about/aboutwindow.h"
#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace workbench;
using testing::choose;
using testing::click;

namespace {

int session()
{
    for (const char* item : {"mnuShowAnd", "mnuShowOr"}) {
        choose(item);
        const QWidget& w = *frmMain().clientArea()->activeSubWindow()->widget();
        click(w, "imgX1");
        click(w, "imgX2", Qt::RightButton);
        click(w, "imgX1");
    }
    choose("mnuShowNot");
    click(frmNot(), "imgX", Qt::MiddleButton);

    frmOr().Unload(); // rebuilt by its menu item
    choose("mnuShowOr");

    choose("mnuAbout");
    about::frmAbout().control<forms::CommandButton>("cmdOK").click();

    frmMain().close();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) { return testing::runSession(argc, argv, session); }
