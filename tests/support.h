#pragma once

// What the window tests share.

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace testing {

// Closes every window a test left open and lets their deferred deletion
// happen. Returns whether none is left.
inline bool closeAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::topLevelWidgets().isEmpty();
}

// A widget as drawn, in 32-bit RGB, to compare pixels with.
inline QImage grab(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace testing
