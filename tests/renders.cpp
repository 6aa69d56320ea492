/*
 * Drives the running program through menu choices and simulated mouse input, grabbing a window
 * after each change. State carries over from step to step, so a render depends on the input before
 * it and the order of calls matters.
 */
#include "renders.h"

#include "support.h"

#include "about/aboutwindow.h"
#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include <QMdiSubWindow>

namespace testing {

namespace {

// The switches clicked X1, X2, X1: every combination of the two inputs.
void renderTwoInput(QList<Render>& renders, forms::Form& w, const char* item, const QString& prefix)
{
    choose(item);
    const auto add = [&](const char* levels, const char* state) {
        renders << Render{prefix + QLatin1String(levels), w.objectName(), QString::fromUtf8(state),
                          grab(w.subWindow())};
    };
    // The labels are fixed text, not read from the switches: the window must arrive here with both
    // inputs at 0.
    add("00", "X1 = 0, X2 = 0");
    click(w, "imgX1");
    add("10", "X1 = 1, X2 = 0");
    click(w, "imgX2");
    add("11", "X1 = 1, X2 = 1");
    click(w, "imgX1");
    add("01", "X1 = 0, X2 = 1");
}

} // namespace

void pinRenderEnvironment()
{
    qputenv("FONTCONFIG_FILE", KVARELIN_REFERENCE_FONTCONFIG);
    // Set whatever the user chose; runSession() then finds the variable non-empty and keeps it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(name);
}

QList<Render> renderEveryWindow()
{
    using namespace workbench;
    QList<Render> renders;
    if (!QTest::qWaitForWindowExposed(&frmMain()))
        qFatal("the main window was not shown");
    renders << Render{"main", "frmMain", "as it opens", grab(&frmMain())};

    renderTwoInput(renders, frmAnd(), "mnuShowAnd", "and-");
    renderTwoInput(renders, frmOr(), "mnuShowOr", "or-");

    choose("mnuShowNot");
    renders << Render{"not-released", "frmNot", "at rest", grab(frmNot().subWindow())};
    const QWidget& button = frmNot().control<forms::Image>("imgX");
    // Mouse events go to the main window's handle, so the button's centre is mapped into that
    // window's coordinates.
    const QPoint at = button.mapTo(&frmMain(), button.rect().center());
    // Press and release are sent separately so that the grab falls while the button is held down.
    QTest::mousePress(frmMain().windowHandle(), Qt::LeftButton, {}, at);
    renders << Render{"not-pressed", "frmNot", "pressed", grab(frmNot().subWindow())};
    QTest::mouseRelease(frmMain().windowHandle(), Qt::LeftButton, {}, at);

    choose("mnuAbout");
    // The About window is top-level, so the earlier wait for the main window does not cover it.
    if (!QTest::qWaitForWindowExposed(&about::frmAbout()))
        qFatal("the About window was not shown");
    renders << Render{"about", "frmAbout", "as it opens", grab(&about::frmAbout())};
    return renders;
}

} // namespace testing
