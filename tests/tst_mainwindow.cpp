// Start-up and the main window's menu.

#include "about/aboutwindow.h"
#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include "support.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace workbench;

namespace {

QMdiArea* area() { return frmMain().clientArea(); }

QStringList stacking()
{
    QStringList names;
    for (QMdiSubWindow* sub : area()->subWindowList(QMdiArea::StackingOrder))
        names << sub->widget()->objectName();
    return names;
}

QString current()
{
    QMdiSubWindow* sub = area()->currentSubWindow();
    return sub ? sub->widget()->objectName() : QString();
}

forms::Menu* menu(const char* name) { return frmMain().findChild<forms::Menu*>(name); }

// Cyrillic keys cannot go through QTest::keyClick: send them with their text.
void sendKey(QWidget* to, QChar upper, Qt::KeyboardModifiers mods = {})
{
    const QString text = QString(upper).toLower();
    QTest::sendKeyEvent(QTest::Press, to, Qt::Key(upper.unicode()), text, mods);
    QTest::sendKeyEvent(QTest::Release, to, Qt::Key(upper.unicode()), text, mods);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void restoredSize();
    void menuTree();
    void accessKeys_data();
    void accessKeys();
    void aboutAccessKey();
    void restoresMinimised();
    void rebuildsClosed();
    void oneAboutWindow();
    void aboutOutlivesTheFrame();
};

void TestMainWindow::init()
{
    workbench::startUp();
    QVERIFY(QTest::qWaitForWindowActive(&frmMain()));
}

void TestMainWindow::cleanup()
{
    QVERIFY(testing::closeAllWindows());
}

void TestMainWindow::startUp()
{
    FrmMain& main = frmMain();
    QCOMPARE(main.windowTitle(), QStringLiteral("Кварелин"));
    QVERIFY(main.isMaximized());
    QCOMPARE(main.state(), forms::WindowState::Maximized);
    QCOMPARE(stacking(), (QStringList{"frmAnd", "frmOr", "frmNot"}));
    QCOMPARE(current(), QStringLiteral("frmNot"));
    for (QMdiSubWindow* sub : area()->subWindowList()) {
        QCOMPARE(sub->pos(), QPoint(0, 0));
        QVERIFY(!sub->isMinimized());
    }
    QCOMPARE(area()->background().color(), main.palette().color(QPalette::Dark));
}

void TestMainWindow::restoredSize()
{
    frmMain().setState(forms::WindowState::Normal);
    QTRY_VERIFY(!frmMain().isMaximized());
    QTRY_COMPARE(area()->size(), QSize(312, 213));
}

void TestMainWindow::menuTree()
{
    const QList<QAction*> bar = frmMain().menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->objectName(), "mnuWindow");
    QCOMPARE(bar[0]->text(), QStringLiteral("&Кварелин"));
    QCOMPARE(bar[1]->objectName(), "mnuAbout");
    QCOMPARE(bar[1]->text(), QStringLiteral("&О программе..."));
    QVERIFY(!bar[1]->menu());

    const QList<QAction*> items = bar[0]->menu()->actions();
    QCOMPARE(items.size(), 3);
    const QStringList names{"mnuShowAnd", "mnuShowOr", "mnuShowNot"};
    const QStringList captions{QStringLiteral("Логическое умножение (&И)"), QStringLiteral("Логическое сложение (И&ли)"),
                               QStringLiteral("Логическое отрицание (&Не)")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), captions[i]);
        QVERIFY(items[i]->shortcut().isEmpty());
        QVERIFY(!items[i]->isCheckable());
        QVERIFY(!items[i]->isSeparator());
    }
}

void TestMainWindow::accessKeys_data()
{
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
    QVERIFY(!first->parentWidget());
    testing::choose("mnuAbout");
    QCOMPARE(&about::frmAbout(), first);
    int abouts = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        abouts += w->objectName() == QLatin1String("frmAbout");
    QCOMPARE(abouts, 1);
}

void TestMainWindow::aboutOutlivesTheFrame()
{
    testing::choose("mnuAbout");
    QPointer<about::FrmAbout> about = &about::frmAbout();
    QPointer<FrmNot> child = &frmNot();

    // The program ends (its event loop returns) only when the About window,
    // its last window, closes after the frame.
    bool aboutOpenAfterFrame = false;
    QTimer::singleShot(0, [&] { frmMain().close(); });
    QTimer::singleShot(50, [&] {
        aboutOpenAfterFrame = about && about->isVisible() && child.isNull();
        about->close();
    });
    QTimer stuck;
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aboutOpenAfterFrame);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
