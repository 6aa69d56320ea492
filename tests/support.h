#pragma once

// What the window tests share: choosing a menu item, clicking a control by
// name, closing every window, and a window's pixels.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace testing {

// Chooses the menu item `item` ("mnuShowAnd") of whichever window holds it,
// as a click on it does.
inline void choose(const char* item)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* action = window->findChild<QAction*>(QLatin1String(item))) {
            action->trigger();
            return;
        }
    }
    qFatal("no open window has the menu item %s", item);
}

// Clicks the middle of `control` with `button`: the mouse goes down and up
// on the window the control lies in, as a user's would.
inline void click(const QWidget& control, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
{
    const QWidget* top = control.window();
    QTest::mouseClick(top->windowHandle(), button, mods, control.mapTo(top, control.rect().center()));
}

// Clicks the control of `window` named `name` ("imgX1", "lblX1(1)").
inline void click(const QWidget& window, const char* name, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = {})
{
    const auto* control = window.findChild<QWidget*>(QLatin1String(name));
    if (!control)
        qFatal("%s has no control %s", qPrintable(window.objectName()), name);
    click(*control, button, mods);
}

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
inline QImage grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace testing
