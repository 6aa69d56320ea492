// Start-up and the main window's menu.

#include "about/aboutwindow.h"
#include "forms/application.h"
#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include "support.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace workbench;

namespace {

QMdiArea* area() { return frmMain().clientArea(); }

// Names run from the back window to the front one, so last() is the window on top. The name comes
// from the widget inside each sub-window, not from the sub-window around it.
QStringList stacking()
{
    QStringList names;
    for (QMdiSubWindow* sub : area()->subWindowList(QMdiArea::StackingOrder))
        names << sub->widget()->objectName();
    return names;
}

// Gives an empty string when no sub-window is current, so a comparison fails with a readable
// message instead of following a null pointer.
QString current()
{
    QMdiSubWindow* sub = area()->currentSubWindow();
    return sub ? sub->widget()->objectName() : QString();
}

forms::Menu* menu(const char* name) { return frmMain().findChild<forms::Menu*>(name); }

// Cyrillic keys cannot go through QTest::keyClick: send them with their text.
void sendKey(QWidget* to, QChar upper, Qt::KeyboardModifiers mods = {})
{
    // Qt's key code for such a letter is the code point of its capital, while the text is the
    // small letter: 0x418 is sent as key 0x418 with the text "и".
    const QString text = QString(upper).toLower();
    QTest::sendKeyEvent(QTest::Press, to, Qt::Key(upper.unicode()), text, mods);
    QTest::sendKeyEvent(QTest::Release, to, Qt::Key(upper.unicode()), text, mods);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each of its data rows.
// Every test therefore starts with the windows that startUp() opens and may close, minimise or
// restack them freely. Most checks go through stacking() and current(), which report windows by
// object name.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp();
    void restoredSize();
    void menuTree();
    void childSystemMenu();
    void childTitleBarIcon();
    void closeActiveChildKeys_data();
    void closeActiveChildKeys();
    void accessKeys_data();
    void accessKeys();
    void aboutAccessKey();
    void restoresMinimised();
    void rebuildsClosed();
    void oneAboutWindow();
    void aboutIsNeverLeftMinimised();
    void aboutOutlivesTheFrame_data();
    void aboutOutlivesTheFrame();
};

// Runs once, before the first init(), so the windows are created with the translation in place.
// childSystemMenu() expects Russian captions in a menu that Qt itself builds. If this check fails,
// Qt Test runs none of the test functions.
void TestMainWindow::initTestCase() { QVERIFY(forms::installQtTranslation()); }

void TestMainWindow::init()
{
    // The qualification is needed: inside this class a bare startUp() would be the test function
    // of the same name.
    workbench::startUp();
    QVERIFY(QTest::qWaitForWindowActive(&frmMain()));
}

// Runs after a failed test as well, so windows left open by an early return are closed before the
// next init().
void TestMainWindow::cleanup() { QVERIFY(testing::closeAllWindows()); }

void TestMainWindow::startUp()
{
    FrmMain& main = frmMain();
    QCOMPARE(main.windowTitle(), QStringLiteral("Кварелин"));
    QVERIFY(main.isMaximized());
    QCOMPARE(main.state(), forms::WindowState::Maximized);
    // From back to front: the NOT window is on top, and it is also the current one.
    QCOMPARE(stacking(), (QStringList{"frmAnd", "frmOr", "frmNot"}));
    QCOMPARE(current(), QStringLiteral("frmNot"));
    for (QMdiSubWindow* sub : area()->subWindowList()) {
        // All three lie exactly on top of each other in the corner, not cascaded or tiled.
        QCOMPARE(sub->pos(), QPoint(0, 0));
        QVERIFY(!sub->isMinimized());
    }
    QCOMPARE(area()->background().color(), main.palette().color(QPalette::Dark));
    // Every child fits the maximised frame: nothing to scroll, from its
    // first paint on.
    QVERIFY(!area()->horizontalScrollBar()->isVisible());
    QVERIFY(!area()->verticalScrollBar()->isVisible());
}

void TestMainWindow::restoredSize()
{
    frmMain().setState(forms::WindowState::Normal);
    // The window manager may carry out the change later, so the state and the sizes that follow
    // from it are polled.
    QTRY_VERIFY(!frmMain().isMaximized());
    QTRY_COMPARE(area()->size(), QSize(312, 213));
    // The children reach past the client area, which scrolls to them.
    QTRY_VERIFY(area()->horizontalScrollBar()->isVisible());
    QVERIFY(area()->verticalScrollBar()->isVisible());
    // The scroll range must be long enough to bring the child's right edge into view. A child 500
    // pixels wide in a viewport of 300 would need a maximum of at least 200.
    QVERIFY(area()->horizontalScrollBar()->maximum() >= frmNot().subWindow()->width() - area()->viewport()->width());

    // The frame's smallest size is its own: the window manager is never
    // told a larger one because of the children.
    const QSize minimum = frmMain().minimumSize();
    QVERIFY(minimum.width() <= frmMain().width() && minimum.height() <= frmMain().height());
    // The minimum was taken with the children present. They are now closed and the value is taken
    // again: if it is the same, the children had no part in it.
    for (QMdiSubWindow* sub : area()->subWindowList())
        sub->close();
    // Deletion requested with deleteLater() waits for the event loop. Sending the deferred
    // deletions here makes it happen now, so the list below is really empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(area()->subWindowList().isEmpty());
    // Recalculates the layout at once; otherwise the size compared next could still be the one
    // worked out with the children.
    frmMain().layout()->activate();
    QCOMPARE(frmMain().minimumSize(), minimum);
}

void TestMainWindow::menuTree()
{
    const QList<QAction*> bar = frmMain().menuBar()->actions();
    // A failed QCOMPARE leaves the function, so this count also protects the indexing below.
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->objectName(), "mnuWindow");
    QCOMPARE(bar[0]->text(), QStringLiteral("&Кварелин"));
    QCOMPARE(bar[1]->objectName(), "mnuAbout");
    QCOMPARE(bar[1]->text(), QStringLiteral("&О программе..."));
    // No drop-down: the item acts as a command by itself.
    QVERIFY(!bar[1]->menu());

    const QList<QAction*> items = bar[0]->menu()->actions();
    QCOMPARE(items.size(), 3);
    const QStringList names{"mnuShowAnd", "mnuShowOr", "mnuShowNot"};
    const QStringList captions{QStringLiteral("Логическое умножение (&И)"),
                               QStringLiteral("Логическое сложение (И&ли)"),
                               QStringLiteral("Логическое отрицание (&Не)")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), captions[i]);
        // The items are reached by the letter after & in their captions, with no shortcut beside
        // it.
        QVERIFY(items[i]->shortcut().isEmpty());
        QVERIFY(!items[i]->isCheckable());
        QVERIFY(!items[i]->isSeparator());
    }
}

// Russian, as the rest of the interface, with the items of a fixed child
// window that can be minimised.
void TestMainWindow::childSystemMenu()
{
    const QList<forms::Form*> children{&frmAnd(), &frmOr(), &frmNot()};
    for (forms::Form* child : children) {
        const QList<QAction*> actions = child->subWindow()->systemMenu()->actions();
        QStringList items;
        // Hidden actions stay in the menu's list, so they are filtered out to compare just what
        // the user sees.
        for (QAction* action : actions)
            if (action->isVisible() && !action->isSeparator())
                items << action->text();
        QCOMPARE(items,
                 (QStringList{QStringLiteral("&Восстановить"), QStringLiteral("&Переместить"),
                              QStringLiteral("&Свернуть"), QStringLiteral("&Закрыть")}));
        // Read from the unfiltered list, whose last action must carry the closing shortcut.
        QCOMPARE(actions.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    }
}

// Each child's title bar shows its 16-pixel icon as it is, not a reduction
// of the 32-pixel one.
void TestMainWindow::childTitleBarIcon()
{
    // The second member names the picture file and is also the message when its icon is not found.
    const std::pair<forms::Form*, const char*> children[] = {{&frmAnd(), "and"}, {&frmOr(), "or"}, {&frmNot(), "not"}};
    for (const auto& [child, icon] : children) {
        QMdiSubWindow* sub = child->subWindow();
        // A strip 48 pixels wide from the left edge. Its height is what the sub-window adds to its
        // content, which covers the title bar.
        const QImage bar = testing::grab(sub).copy(0, 0, 48, sub->height() - child->height());
        const QImage image
            = QImage(QStringLiteral(":/pictures/%1-16.png").arg(icon)).convertToFormat(QImage::Format_RGB32);
        // Where the icon sits depends on the style, so each position that holds a full 16 by 16
        // square is tried, x from 0 to 32. The comparison is exact, so a scaled-down picture would
        // not match.
        bool found = false;
        for (int y = 0; !found && y + 16 <= bar.height(); ++y)
            for (int x = 0; !found && x + 16 <= bar.width(); ++x)
                found = bar.copy(x, y, 16, 16) == image;
        QVERIFY2(found, icon);
    }
}

void TestMainWindow::closeActiveChildKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W);
}

// From anywhere in the frame: a child's client area or the menu bar. The
// window right behind the closed one becomes active, as after its close box.
void TestMainWindow::closeActiveChildKeys()
{
    QFETCH(int, key);
    // A QPointer turns null when its object is destroyed, which tells a deleted window from one
    // that is merely hidden.
    QPointer<FrmNot> notWindow = &frmNot();
    QTest::keyClick(&frmNot(), Qt::Key(key), Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(notWindow.isNull());
    // The window right behind it comes forward.
    QCOMPARE(stacking(), (QStringList{"frmAnd", "frmOr"}));
    QCOMPARE(current(), QStringLiteral("frmOr"));

    // The menu bar receives the key this time, yet the active child, now the OR window, is the one
    // that closes.
    QTest::keyClick(frmMain().menuBar(), Qt::Key(key), Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(stacking(), QStringList{"frmAnd"});
}

void TestMainWindow::accessKeys_data()
{
    // Each key is the code point of the capital letter marked with & in the item's caption: 0x41B
    // is Л, from "Логическое сложение (И&ли)".
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("И") << QChar(0x418) << "frmAnd";
    QTest::newRow("л") << QChar(0x41B) << "frmOr";
    QTest::newRow("Н") << QChar(0x41D) << "frmNot";
}

void TestMainWindow::accessKeys()
{
    QFETCH(QChar, key);
    QFETCH(QString, window);
    // With the AND window minimised and active, its own row has to restore it, and the other rows
    // have to bring another window in front of it.
    frmAnd().setState(forms::WindowState::Minimized);
    area()->setActiveSubWindow(frmAnd().subWindow());

    sendKey(&frmMain(), QChar(0x41A), Qt::AltModifier); // Alt+К
    QMenu* dropDown = menu("mnuWindow")->menu();
    QTRY_VERIFY(dropDown->isVisible());
    sendKey(dropDown, key);
    QTRY_VERIFY(!dropDown->isVisible());
    QCOMPARE(current(), window);
    QCOMPARE(stacking().last(), window);
    QVERIFY(!area()->currentSubWindow()->isMinimized());
}

void TestMainWindow::aboutAccessKey()
{
    // 0x41E is the Cyrillic О, not the Latin letter that looks the same.
    sendKey(&frmMain(), QChar(0x41E), Qt::AltModifier); // Alt+О
    QTRY_VERIFY(about::frmAbout().isVisible());
}

void TestMainWindow::restoresMinimised()
{
    frmAnd().setState(forms::WindowState::Minimized);
    QVERIFY(frmAnd().subWindow()->isMinimized());
    testing::choose("mnuShowAnd");
    QVERIFY(!frmAnd().subWindow()->isMinimized());
    QCOMPARE(current(), QStringLiteral("frmAnd"));
    QCOMPARE(frmAnd().subWindow()->pos(), QPoint(0, 0));

    // Chosen again, nothing changes.
    FrmAnd* before = &frmAnd();
    const QRect geometry = frmAnd().subWindow()->geometry();
    testing::choose("mnuShowAnd");
    QCOMPARE(&frmAnd(), before);
    QCOMPARE(frmAnd().subWindow()->geometry(), geometry);
    QCOMPARE(current(), QStringLiteral("frmAnd"));
    // The starting order with the AND window moved to the front; the other two keep their relative
    // order.
    QCOMPARE(stacking(), (QStringList{"frmOr", "frmNot", "frmAnd"}));
}

void TestMainWindow::rebuildsClosed()
{
    QPointer<FrmOr> old = &frmOr();
    old->subWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(stacking(), (QStringList{"frmAnd", "frmNot"}));

    testing::choose("mnuShowOr");
    // The rebuilt window goes on top, not back to its old place between the other two.
    QCOMPARE(stacking(), (QStringList{"frmAnd", "frmNot", "frmOr"}));
    QCOMPARE(current(), QStringLiteral("frmOr"));
    QCOMPARE(frmOr().subWindow()->pos(), QPoint(0, 0));
}

void TestMainWindow::oneAboutWindow()
{
    testing::choose("mnuAbout");
    about::FrmAbout* first = &about::frmAbout();
    QVERIFY(first->isVisible());
    QVERIFY(first->isWindow());
    // With no parent it is not destroyed together with the frame, which aboutOutlivesTheFrame()
    // relies on.
    QVERIFY(!first->parentWidget());
    testing::choose("mnuAbout");
    QCOMPARE(&about::frmAbout(), first);
    int abouts = 0;
    // The list includes hidden top-level windows, so a second, unseen instance would be counted
    // too. Each comparison adds 0 or 1.
    for (QWidget* w : QApplication::topLevelWidgets())
        abouts += w->objectName() == QLatin1String("frmAbout");
    QCOMPARE(abouts, 1);
}

// The window has no Minimize button, but a window manager may minimise it
// regardless; kept off the task bar, it could not be brought back.
void TestMainWindow::aboutIsNeverLeftMinimised()
{
    testing::choose("mnuAbout");
    about::FrmAbout& about = about::frmAbout();
    about.showMinimized();
    // Here the restoring may take a few turns of the event loop, so it is polled.
    QTRY_VERIFY(!about.isMinimized());
    QVERIFY(about.isVisible());

    // The command restores it at once, before anything else can happen.
    about.showMinimized();
    testing::choose("mnuAbout");
    // A plain check without waiting, since the command itself must have restored the window.
    QVERIFY(!about.isMinimized());
    QVERIFY(about.isVisible());
    QCOMPARE(&about::frmAbout(), &about);
}

void TestMainWindow::aboutOutlivesTheFrame_data()
{
    QTest::addColumn<bool>("minimised"); // the About window, just before the frame closes
    QTest::newRow("shown") << false;
    QTest::newRow("minimised") << true;
}

void TestMainWindow::aboutOutlivesTheFrame()
{
    QFETCH(bool, minimised);
    testing::choose("mnuAbout");
    // Both windows may be destroyed while exec() runs, so they are followed through pointers that
    // turn null.
    QPointer<about::FrmAbout> about = &about::frmAbout();
    QPointer<FrmNot> child = &frmNot();

    // The program ends (its event loop returns) only when the About window,
    // its last window, closes after the frame; until then it is on screen.
    bool aboutOnScreenAfterFrame = false;
    // A zero timer fires once exec() is running. Minimising directly before closing leaves the
    // About window no time to restore itself first.
    QTimer::singleShot(0, [&] {
        if (minimised)
            about->showMinimized();
        frmMain().close();
    });
    QTimer::singleShot(50, [&] {
        // Checked 50 ms after the frame was told to close: the About window is on screen, and the
        // NOT window has been destroyed. The null test comes first, so the later terms are not
        // evaluated on a destroyed window.
        aboutOnScreenAfterFrame = about && about->isVisible() && !about->isMinimized() && child.isNull();
        about->close();
    });
    // Keeps a program that does not end from hanging the test: after 5 seconds exec() returns 99,
    // and the comparison with 0 fails.
    QTimer stuck;
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aboutOnScreenAfterFrame);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
