#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace forms {

// A picture as controls show it. Copies share their pixels.
using Picture = QPixmap;

// Loads a picture that is built into the program, by its resource name.
// Nothing is decoded: the picture is made around the pixels the program
// holds (an icon's 256 colours are widened to the screen's format), and
// nothing of it is put in Qt's pixmap cache. A missing picture is a
// run-time error.
Picture loadPicture(const QString& resource);

// A pointer of the program's own: the built-in picture `resource`, with its
// hot spot (the pixel that points) at `hotSpot`. Making one converts every
// pixel of the picture, so a window makes each of its pointers once and
// gives it to every control that shows it.
QCursor loadMouseIcon(const QString& resource, QPoint hotSpot);

// A window icon from its 16 and 32 pixel images, ":/pictures/<name>-16.png"
// and ":/pictures/<name>-32.png".
QIcon loadIcon(const QString& name);

} // namespace forms
