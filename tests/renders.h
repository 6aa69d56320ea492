#pragma once

// Every window in each of its states, drawn as the program draws it: the
// one place that knows which states the reference renders pin.

#include <QImage>
#include <QList>
#include <QString>

namespace testing {

struct Render {
    QString name;   // of its file, without ".png": "and-10"
    QString window; // "frmAnd"
    QString state;  // "X1 = 1, X2 = 0"
    QImage image;   // 32-bit RGB
};

// Pins what would make the renders differ between machines for reasons
// outside the program: the fonts and how they are drawn (references.conf),
// the offscreen platform, and the settings of Qt's own that a user's
// environment can change (platform theme, style, scaling, font resolution).
// Called before Qt starts.
void pinRenderEnvironment();

// Drives the program, just started (workbench::startUp()), through every
// state in a fixed order: the main window as it opens, the AND and the OR
// window in each combination of their inputs, the NOT window at rest and
// pressed, and the About window. Operation windows are drawn with their
// title bar, the main window whole, the About window's client area.
QList<Render> renderEveryWindow();

} // namespace testing
