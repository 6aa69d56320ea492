// The program's own start-up, as main.cpp runs it, ended right after the
// main window's first paint.

#include "firstpaint.h"

#include "forms/application.h"
#include "workbench/mainwindow.h"
#include "workbench/windows.h"

#include <QMdiArea>

int main(int argc, char* argv[])
{
    return forms::run(argc, argv, [] {
        workbench::startUp();
        // Showing only schedules the paint: watching from here misses nothing.
        workbench::FrmMain& frame = workbench::frmMain();
        auto* watcher = new bench::QuitOnFirstPaint(&frame);
        frame.installEventFilter(watcher);
        frame.clientArea()->installEventFilter(watcher);
        frame.clientArea()->viewport()->installEventFilter(watcher);
        bench::failUnlessPaintedWithin(bench::PaintTimeoutMs);
    });
}
