// The AND, OR and NOT windows: their design state, the switches and the
// push-button under every mouse button, and how they look.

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
#include <QTest>
#include <QTimer>
#include <functional>

using namespace forms;
using namespace workbench;
using testing::click;

namespace {

// Colour keeps red in its lowest byte and blue in its third, the reverse of QRgb. This value is
// the one that rendered() finds on screen as qRgb(0, 0, 255).
constexpr Colour Blue = 0x00FF0000;
constexpr Colour Red = 0x000000FF;
// The header fills that rendered() looks for, in QRgb order because they are compared with grabbed
// pixels.
const QRgb LightBluePixel = qRgb(0xC0, 0xC0, 0xFF);
const QRgb LightPinkPixel = qRgb(0xFF, 0xC0, 0xFF);

// Returns the window without raising it. Any name but the first two gives the NOT window.
Form& window(const QString& name)
{
    if (name == QLatin1String("frmAnd"))
        return frmAnd();
    if (name == QLatin1String("frmOr"))
        return frmOr();
    return frmNot();
}

// Brings an operation window to the front, as its menu item does.
Form& front(const QString& name)
{
    const char* item = name == QLatin1String("frmAnd") ? "mnuShowAnd"
        : name == QLatin1String("frmOr")               ? "mnuShowOr"
                                                       : "mnuShowNot";
    // The command runs before the window is looked up: it restores a minimised window and builds a
    // closed one anew, so the reference returned belongs to the window now in front. Tests with
    // the mouse need this, because a covered window would not receive the events.
    testing::choose(item);
    return window(name);
}

// Pictures from the controls and from the resources are brought to one pixel format, so that
// comparing them depends on colours alone.
QImage image(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }
QImage resource(const char* name)
{
    return QImage(QStringLiteral(":/pictures/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

// Mouse events are sent to the frame's native window, so Qt itself finds the control under the
// pointer and keeps track of a held button. Points inside a control must therefore be given in the
// frame's coordinates.
QPoint inFrame(const QWidget& c, QPoint at) { return c.mapTo(&frmMain(), at); }

// Both labels of a level pair show the level, in its colour.
void verifyLevel(const Form& w, const char* pair, bool level)
{
    const auto labels = w.array<Label>(pair);
    // A failed comparison returns from this helper only, and the calling test goes on. A caller
    // that must stop has to ask QTest::currentTestFailed(), as switchClicks() does.
    for (int i : {0, 1}) {
        QCOMPARE(labels(i).Caption(), level ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(labels(i).ForeColor(), level ? Red : Blue);
    }
}

bool showsSmile(const Form& w)
{
    // The figure in front decides; a hidden one uncovers the other.
    const auto& img0 = w.control<Image>("img0");
    const auto& img1 = w.control<Image>("img1");
    const bool notWindow = w.objectName() == QLatin1String("frmNot");
    return notWindow ? !img1.isHidden() : img0.isHidden();
}

// One level drives three things that must agree: the label pair, the lamp and the figure.
void verifyOutput(const Form& w, bool y)
{
    verifyLevel(w, "lblY", y);
    QCOMPARE(image(w.control<Image>("imgY").picture()), resource(y ? "lamp-on.png" : "lamp-off.png"));
    QCOMPARE(showsSmile(w), y);
    // The figure behind never changes.
    const bool notWindow = w.objectName() == QLatin1String("frmNot");
    // The one behind is img0 in the NOT window and img1 in the other two.
    QVERIFY(!w.control<Image>(notWindow ? "img0" : "img1").isHidden());
}

// The output is passed in rather than worked out from x1 and x2, so each test states the result it
// expects.
void verifyTwoInput(const Form& w, bool x1, bool x2, bool y)
{
    verifyLevel(w, "lblX1", x1);
    verifyLevel(w, "lblX2", x2);
    QCOMPARE(image(w.control<Image>("imgX1").picture()), resource(x1 ? "switch-closed.png" : "switch-open.png"));
    QCOMPARE(image(w.control<Image>("imgX2").picture()), resource(x2 ? "switch-closed.png" : "switch-open.png"));
    verifyOutput(w, y);
}

// The output is the inverse of the input: released gives level 0 at X and a lit lamp, pressed
// gives level 1 and a dark one.
void verifyNot(const Form& w, bool pressed)
{
    verifyLevel(w, "lblX", pressed);
    QCOMPARE(image(w.control<Image>("imgX").picture()), resource(pressed ? "button-down.png" : "button-up.png"));
    verifyOutput(w, !pressed);
}

using TruthTable = QList<QPair<int, bool>>;

// Pairs of an index in the Label4 array and the level that cell shows; the indices do not follow
// reading order. Taken three at a time, the two-input entries form the rows X1, X2, Y: 0 0 0, then
// 0 1 and 1 0 with a Y that depends on the window, then 1 1 1. The NOT entries form the rows 0 1
// and 1 0.
TruthTable truthTable(const QString& name)
{
    if (name == QLatin1String("frmNot"))
        return {{0, false}, {6, true}, {7, true}, {10, false}};
    // Cells 10 and 11 are the outputs for unequal inputs, the only cells in which AND and OR
    // differ.
    const bool orWindow = name == QLatin1String("frmOr");
    return {{0, false}, {1, false}, {2, false},     {3, false}, {6, true}, {10, orWindow},
            {7, true},  {4, false}, {11, orWindow}, {5, true},  {8, true}, {9, true}};
}

void verifyTruthTable(const Form& w)
{
    const TruthTable expected = truthTable(w.objectName());
    // The count catches a cell that the table does not list. Elements of a control array are named
    // with their index in brackets, hence the escaped bracket in the pattern.
    QCOMPARE(w.findChildren<Label*>(QRegularExpression("^Label4\\(")).size(), expected.size());
    for (const auto& [index, level] : expected) {
        const Label& cell = w.control<Label>("Label4", index);
        QCOMPARE(cell.Caption(), level ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(cell.ForeColor(), level ? Red : Blue);
    }
}

QStringList windows() { return {"frmAnd", "frmOr", "frmNot"}; }

// Gives a test one row for each operation window, with the object name as both the row's title and
// its value.
void addWindowColumn()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : windows())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

// The tests drive the windows with mouse events sent to the frame, then compare the controls'
// properties through the verify helpers, or whole grabbed pictures where nothing at all may
// change. init() opens fresh windows for each data row, so a level or a held button does not carry
// over into the next one.
class TestOperations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designState_data() { addWindowColumn(); }
    void designState();
    void windowProperties_data() { addWindowColumn(); }
    void windowProperties();

    void switchClicks_data();
    void switchClicks();
    void doubleClickFlipsOnce_data() { addWindowColumn(); }
    void doubleClickFlipsOnce();
    void otherControlsIgnoreTheMouse_data() { addWindowColumn(); }
    void otherControlsIgnoreTheMouse();
    void reopenedInDesignState();
    void showAndRestoreKeepState();
    void windowsAreIndependent();
    void titleBarKeepsToItself_data();
    void titleBarKeepsToItself();

    void pushButton_data();
    void pushButton();
    void pushButtonReleasedOutside();
    void pushButtonTwoButtons();
    void pushButtonLeavesNoTrace();
    void pushButtonClosedWhileHeld();
    void pushButtonLosesTheMouse_data();
    void pushButtonLosesTheMouse();

    void pointers_data() { addWindowColumn(); }
    void pointers();
    void rendered_data() { addWindowColumn(); }
    void rendered();
};

void TestOperations::init()
{
    workbench::startUp();
    // The frame must be on screen before events are sent to it and pictures are taken of its
    // children.
    QVERIFY(QTest::qWaitForWindowExposed(&frmMain()));
}

void TestOperations::cleanup() { QVERIFY(testing::closeAllWindows()); }

void TestOperations::designState()
{
    QFETCH(QString, name);
    // Taken with window(), not front(), so the state is the one left by start-up, with no menu
    // command in between.
    const Form& w = window(name);
    if (name == QLatin1String("frmNot"))
        verifyNot(w, false);
    else
        verifyTwoInput(w, false, false, false);
    verifyTruthTable(w);
    QVERIFY(!w.control<Image>("img0").isHidden());
    QVERIFY(!w.control<Image>("img1").isHidden());
}

void TestOperations::windowProperties()
{
    QFETCH(QString, name);
    Form& w = window(name);
    QCOMPARE(w.size(), QSize(484, 419));
    QCOMPARE(w.subWindow()->pos(), QPoint(0, 0));
    QVERIFY(!(w.subWindow()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.subWindow()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The same place as px(3480), px(1680) in rendered(), which checks the picture drawn there.
    QCOMPARE(w.control<Image>("imgY").geometry(), QRect(232, 112, 33, 33));
    // Both figures fill the same rectangle, so the one in front covers the other completely; the
    // output display depends on that.
    QCOMPARE(w.control<Image>("img0").geometry(), QRect(46, 205, 204, 197));
    QCOMPARE(w.control<Image>("img1").geometry(), QRect(46, 205, 204, 197));
    QCOMPARE(w.control<Image>("img0").toolTip(), QStringLiteral("Петя"));
    QCOMPARE(w.control<Label>("lblY", 0).geometry().width(), name == QLatin1String("frmNot") ? 17 : 25);
}

// Clicks on switch 1 or 2, row by row, with the output expected after each.
void TestOperations::switchClicks_data()
{
    QTest::addColumn<QString>("name");
    // Two lists of equal length, separated by spaces: the switch to click, and the output expected
    // after that click.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("outputs");
    // clang-format off
    QTest::newRow("AND: X1 alone leaves Y at 0") << "frmAnd" << "1" << "0";
    // The inputs X1 X2 go 10, 11, 01, 00, so AND gives 0 1 0 0. The same clicks on the OR window
    // give 1 1 1 0.
    QTest::newRow("AND: all four combinations and back") << "frmAnd" << "1 2 1 2" << "0 1 0 0";
    QTest::newRow("AND: X2 first") << "frmAnd" << "2 1 2 1" << "0 1 0 0";
    QTest::newRow("AND: twice on one switch") << "frmAnd" << "1 1 2 2" << "0 0 0 0";
    QTest::newRow("OR: X1 alone gives Y 1") << "frmOr" << "1" << "1";
    QTest::newRow("OR: back to 0 only when both are 0") << "frmOr" << "1 2 1 2" << "1 1 1 0";
    QTest::newRow("OR: X2 first") << "frmOr" << "2 1 2 1" << "1 1 1 0";
    // The inputs go 01, 00, 10, 00, so the output follows each single switch up and down.
    QTest::newRow("OR: twice on one switch") << "frmOr" << "2 2 1 1" << "1 0 1 0";
    // clang-format on
}

void TestOperations::switchClicks()
{
    QFETCH(QString, name);
    QFETCH(QString, clicks);
    QFETCH(QString, outputs);
    Form& w = front(name);
    const QStringList steps = clicks.split(' ');
    const QStringList ys = outputs.split(' ');
    // Element 0 is not used, so the number of a switch is also its index. The array models the
    // inputs separately from the window, and each click inverts one element.
    bool x[3] = {false, false, false};
    for (int i = 0; i < steps.size(); ++i) {
        const int input = steps[i].toInt();
        click(w, input == 1 ? "imgX1" : "imgX2");
        x[input] = !x[input];
        verifyTwoInput(w, x[1], x[2], ys[i] == QLatin1String("1"));
        // The helpers cannot end this function themselves. Stopping here names the click that went
        // wrong and avoids a string of failures that follow from it.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after click %1").arg(i + 1)));
    }
    // The table is fixed text and must be the same after the clicks.
    verifyTruthTable(w);
}

void TestOperations::doubleClickFlipsOnce()
{
    QFETCH(QString, name);
    Form& w = front(name);
    const char* input = name == QLatin1String("frmNot") ? "imgX" : "imgX1";
    const Image& picture = w.control<Image>(input);
    // A double click holds two presses. If both flipped the switch, X1 would be back at 0; it must
    // end at 1, which gives output 0 for AND and 1 for OR. The push-button must end released.
    QTest::mouseDClick(frmMain().windowHandle(), Qt::LeftButton, {}, inFrame(picture, picture.rect().center()));
    if (name == QLatin1String("frmNot"))
        verifyNot(w, false);
    else
        verifyTwoInput(w, true, false, name == QLatin1String("frmOr"));
}

void TestOperations::otherControlsIgnoreTheMouse()
{
    QFETCH(QString, name);
    Form& w = front(name);
    // The whole window is compared before and after, so a change in any control shows up without
    // naming it.
    const QImage before = testing::grab(&w);
    // The middle of every control, the wires, dots and fills that the window
    // and its frames draw themselves included, but of the input pictures.
    QList<QPoint> middles;
    // Positions are collected first and in the window's own coordinates, so that they can be
    // passed to childAt() below.
    for (QWidget* c : w.findChildren<QWidget*>())
        if (c->isVisible())
            middles << c->mapTo(&w, QPoint(c->width() / 2, c->height() / 2));
    // These are not widgets and are not found by the search above. Their geometry is relative to
    // the parent, which has to be a widget for the mapping to work.
    for (GraphicalControl* g : w.findChildren<GraphicalControl*>())
        middles << static_cast<QWidget*>(g->parent())->mapTo(&w, g->geometry().center());
    for (const QPoint middle : middles) {
        // Tested by position, not by control: the middle of a wire or a frame may lie under an
        // input picture, and a click there would rightly change the state.
        if (QWidget* under = w.childAt(middle); under && under->objectName().startsWith(QLatin1String("imgX")))
            continue;
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            const QPoint at = w.mapTo(&frmMain(), middle);
            QTest::mousePress(frmMain().windowHandle(), button, {}, at);
            QTest::mouseRelease(frmMain().windowHandle(), button, {}, at);
            QTest::mouseDClick(frmMain().windowHandle(), button, {}, at);
        }
    }
    QCOMPARE(testing::grab(&w), before);
}

void TestOperations::reopenedInDesignState()
{
    // The NOT window keeps no level between clicks; its reopening is covered by
    // pushButtonClosedWhileHeld().
    for (const char* name : {"frmAnd", "frmOr"}) {
        Form* w = &front(name);
        click(*w, "imgX1");
        click(*w, "imgX2");
        verifyTwoInput(*w, true, true, true);
        w->Unload();
        // Carries out the pending deletion now. From here until the next assignment w must not be
        // used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        w = &front(name);
        QCOMPARE(w->subWindow()->pos(), QPoint(0, 0));
        verifyTwoInput(*w, false, false, false);
        click(*w, "imgX1"); // the level was cleared: X1 becomes 1
        verifyTwoInput(*w, true, false, QLatin1String(name) == QLatin1String("frmOr"));
    }
}

void TestOperations::showAndRestoreKeepState()
{
    // The reference stays usable throughout, because choosing the menu item for an open window
    // shows that window again and does not build a new one.
    Form& w = front("frmAnd");
    click(w, "imgX1");
    w.setState(WindowState::Minimized);
    front("frmAnd");
    QVERIFY(!w.subWindow()->isMinimized());
    // The second choice finds the window already restored and in front; it must leave the levels
    // alone too.
    front("frmAnd");
    verifyTwoInput(w, true, false, false);
    click(w, "imgX2"); // the kept level still counts
    verifyTwoInput(w, true, true, true);
}

void TestOperations::windowsAreIndependent()
{
    // Taken before the first click, to be compared once the other windows have been used.
    const QImage notBefore = testing::grab(&frmNot());
    const QImage orBefore = testing::grab(&frmOr());
    Form& a = front("frmAnd");
    click(a, "imgX1");
    QCOMPARE(testing::grab(&frmOr()), orBefore);
    Form& o = front("frmOr");
    click(o, "imgX2");
    verifyTwoInput(a, true, false, false);
    Form& n = front("frmNot");
    // The push-button is held down while the other two windows are checked, so all three are away
    // from their design state at the same time.
    QTest::mousePress(frmMain().windowHandle(), Qt::LeftButton, {}, inFrame(n.control<Image>("imgX"), QPoint(20, 20)));
    verifyTwoInput(a, true, false, false);
    verifyTwoInput(o, false, true, true);
    QTest::mouseRelease(frmMain().windowHandle(), Qt::LeftButton, {},
                        inFrame(n.control<Image>("imgX"), QPoint(20, 20)));
    // After the release the NOT window must look exactly as it did at the start.
    QCOMPARE(testing::grab(&frmNot()), notBefore);
}

// The pointer passes over a child's title bar (its icon, or its close box)
// straight into the window. Presses inside must stay there: neither the
// system menu nor a close may follow from the title bar last seen.
void TestOperations::titleBarKeepsToItself_data()
{
    QTest::addColumn<bool>("overIcon");
    QTest::addColumn<QString>("action");
    for (bool icon : {true, false}) {
        const char* where = icon ? "icon" : "close box";
        QTest::newRow(qPrintable(QStringLiteral("%1, right click on a label").arg(where))) << icon << "right";
        QTest::newRow(qPrintable(QStringLiteral("%1, click on empty space").arg(where))) << icon << "click";
        QTest::newRow(qPrintable(QStringLiteral("%1, double click on empty space").arg(where))) << icon << "double";
    }
}

void TestOperations::titleBarKeepsToItself()
{
    QFETCH(bool, overIcon);
    QFETCH(QString, action);
    // If a press did close the window, the pointer turns null and the check at the end fails
    // instead of using a destroyed object.
    QPointer<Form> w = &front("frmAnd");
    QMdiSubWindow* sub = w->subWindow();
    // The content's offset inside the sub-window is the height of the title bar with its border.
    // Half of it is the middle of the bar, and about the middle of a square button at either end:
    // with 30 pixels, the points are (15, 15) and (width - 15, 15).
    const int bar = w->mapTo(sub, QPoint()).y();
    QTest::mouseMove(frmMain().windowHandle(),
                     sub->mapTo(&frmMain(), QPoint(overIcon ? bar / 2 : sub->width() - bar / 2, bar / 2)));

    bool popped = false;
    QTimer closer;
    // An open menu could hold up the test in an event loop of its own. The timer closes whatever
    // popup appears and records that there was one.
    connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popped = true;
            popup->close();
        }
    });
    closer.start(20);
    const QImage before = testing::grab(w);
    QWindow* window = frmMain().windowHandle();
    if (action == QLatin1String("right")) {
        const Label& label = w->control<Label>("Label4", 0);
        // A label is drawn by its container and has no widget coordinates, so its centre is mapped
        // through the container.
        QTest::mouseClick(window, Qt::RightButton, {}, label.container()->mapTo(&frmMain(), label.geometry().center()));
    } else {
        const QPoint empty = w->mapTo(&frmMain(), QPoint(px(4500), px(300)));
        // Makes sure that the point really is empty; otherwise the click would test some control
        // instead.
        QCOMPARE(w->childAt(w->mapFrom(&frmMain(), empty)), nullptr);
        if (action == QLatin1String("click"))
            QTest::mouseClick(window, Qt::LeftButton, {}, empty);
        else
            QTest::mouseDClick(window, Qt::LeftButton, {}, empty);
    }
    // Leaves time for about three ticks of the 20 ms timer, so a popup that opens late is noticed
    // as well.
    QTest::qWait(60);
    QVERIFY(!popped);
    // A window can be unloaded before it is deleted, so both are ruled out.
    QVERIFY(w && !w->isUnloaded());
    QCOMPARE(testing::grab(w), before);
}

void TestOperations::pushButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(24, 20);
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << QPoint(24, 20);
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << QPoint(24, 20);
    // The modifiers are wrapped because a value must have exactly the type of its column. The
    // point is the first pixel of the picture, which must react like its middle.
    QTest::newRow("shift left, corner") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 0);
    // The opposite corner, the furthest point of the range that pushButtonLeavesNoTrace() stays
    // within.
    QTest::newRow("ctrl right, far corner")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(48, 40);
    QTest::newRow("alt middle") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::AltModifier) << QPoint(10, 30);
}

void TestOperations::pushButton()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(QPoint, at);
    Form& w = front("frmNot");
    const QPoint p = inFrame(w.control<Image>("imgX"), at);
    QTest::mousePress(frmMain().windowHandle(), button, mods, p);
    // Checked between press and release: the output falls to 0 while the button is held, not after
    // a complete click.
    verifyNot(w, true);
    QTest::mouseRelease(frmMain().windowHandle(), button, mods, p);
    verifyNot(w, false);
}

void TestOperations::pushButtonReleasedOutside()
{
    Form& w = front("frmNot");
    const Image& button = w.control<Image>("imgX");
    QTest::mousePress(frmMain().windowHandle(), Qt::LeftButton, {}, inFrame(button, QPoint(20, 20)));
    // Qt goes on sending mouse events to the control that took the press, so the release outside
    // still reaches the picture.
    QTest::mouseMove(frmMain().windowHandle(), inFrame(button, QPoint(200, 150)));
    verifyNot(w, true); // still held, though the pointer left the picture
    QTest::mouseRelease(frmMain().windowHandle(), Qt::LeftButton, {}, inFrame(button, QPoint(200, 150)));
    verifyNot(w, false);
}

void TestOperations::pushButtonTwoButtons()
{
    Form& w = front("frmNot");
    const QPoint p = inFrame(w.control<Image>("imgX"), QPoint(20, 20));
    QTest::mousePress(frmMain().windowHandle(), Qt::LeftButton, {}, p);
    // The picture with one button held is the reference for the second press.
    const QImage pressed = testing::grab(&w);
    QTest::mousePress(frmMain().windowHandle(), Qt::RightButton, {}, p);
    QCOMPARE(testing::grab(&w), pressed); // a second press changes nothing visible
    QTest::mouseRelease(frmMain().windowHandle(), Qt::RightButton, {}, p);
    verifyNot(w, false); // released at once, though the left button is still down
    // The left button comes up after the push-button was already released, and this late release
    // must change nothing.
    QTest::mouseRelease(frmMain().windowHandle(), Qt::LeftButton, {}, p);
    verifyNot(w, false);
}

void TestOperations::pushButtonLeavesNoTrace()
{
    Form& w = front("frmNot");
    const QImage before = testing::grab(&w);
    const Image& button = w.control<Image>("imgX");
    // The three mouse buttons take turns while the point moves down the diagonal: i = 3 is a left
    // click at (3, 3), i = 4 a right click at (4, 4). A state left behind by any of them would
    // show in the final comparison.
    for (int i = 0; i < 25; ++i) {
        const Qt::MouseButton b = i % 3 == 0 ? Qt::LeftButton : i % 3 == 1 ? Qt::RightButton : Qt::MiddleButton;
        QTest::mouseClick(frmMain().windowHandle(), b, {}, inFrame(button, QPoint(i % 49, i % 41)));
    }
    QTest::mouseDClick(frmMain().windowHandle(), Qt::LeftButton, {}, inFrame(button, QPoint(5, 5)));
    QCOMPARE(testing::grab(&w), before);
}

void TestOperations::pushButtonClosedWhileHeld()
{
    // A pointer rather than a reference, as it is set to the new window further down.
    Form* w = &front("frmNot");
    QTest::mousePress(frmMain().windowHandle(), Qt::LeftButton, {}, inFrame(w->control<Image>("imgX"), QPoint(20, 20)));
    verifyNot(*w, true);
    w->Unload();
    // The window is destroyed with the button still down, so the release that follows arrives when
    // its receiver no longer exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseRelease(frmMain().windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    w = &front("frmNot");
    // The new window must not take over the press that its predecessor never saw end.
    verifyNot(*w, false);
}

// Whatever takes the mouse from the push-button while it is held, the window
// never shows a press that no button holds: hidden, it shows the released
// state at once; with the mouse taken, at the release.
void TestOperations::pushButtonLosesTheMouse_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addColumn<bool>("pressedAfterLoss");
    QTest::newRow("main window minimised") << "minimise frame" << false;
    QTest::newRow("NOT window minimised") << "minimise child" << false;
    // The window stays visible behind the drop-down, so the press may still show until the
    // release.
    QTest::newRow("drop-down opened by key") << "drop-down" << true;
}

void TestOperations::pushButtonLosesTheMouse()
{
    QFETCH(QString, loss);
    QFETCH(bool, pressedAfterLoss);
    Form& w = front("frmNot");
    FrmMain& frame = frmMain();
    QWindow* window = frame.windowHandle();
    const QPoint p = inFrame(w.control<Image>("imgX"), QPoint(20, 20));
    QTest::mousePress(window, Qt::LeftButton, {}, p);
    verifyNot(w, true);

    QMenu* dropDown = frame.findChild<QAction*>("mnuWindow")->menu();
    if (loss == QLatin1String("minimise frame")) {
        frame.showMinimized();
    } else if (loss == QLatin1String("minimise child")) {
        w.subWindow()->showMinimized();
    } else {
        // Alt+К, with its text: QTest::keyClick knows no Cyrillic keys.
        QTest::sendKeyEvent(QTest::Press, &frame, Qt::Key(0x41A), QStringLiteral("к"), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, &frame, Qt::Key(0x41A), QStringLiteral("к"), Qt::AltModifier);
        // The popup has to be open before the state is checked, or the press would be tested with
        // nothing having taken the mouse.
        QTRY_VERIFY(dropDown->isVisible());
    }
    // Checked before the release is sent, and for the first two rows while the window cannot be
    // seen.
    verifyNot(w, pressedAfterLoss);

    QTest::mouseRelease(window, Qt::LeftButton, {}, p);
    // In the drop-down row this release is what ends the press; in the other two it finds the
    // button already up.
    verifyNot(w, false);
    // Each branch undoes its own loss. The state is then checked once more, because showing the
    // window again must not bring the press back.
    if (loss == QLatin1String("minimise frame")) {
        frame.showMaximized();
    } else if (loss == QLatin1String("minimise child")) {
        w.subWindow()->showNormal();
    } else {
        QTest::keyClick(dropDown, Qt::Key_Escape);
        QTRY_VERIFY(!dropDown->isVisible());
    }
    verifyNot(w, false);
}

void TestOperations::pointers()
{
    QFETCH(QString, name);
    const Form& w = window(name);
    for (QWidget* c : w.findChildren<QWidget*>()) {
        // Matches imgX in the NOT window and imgX1 and imgX2 in the others.
        if (c->objectName().startsWith(QLatin1String("imgX"))) {
            QCOMPARE(c->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(c->cursor().hotSpot(), QPoint(16, 16));
            QCOMPARE(c->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     QImage(":/pictures/hand-input.png").convertToFormat(QImage::Format_ARGB32));
        } else {
            // A widget without a cursor of its own reports its parent's, so the shape would not
            // tell the two cases apart. The attribute says whether one was set on the widget
            // itself.
            QVERIFY2(!c->testAttribute(Qt::WA_SetCursor), qPrintable(c->objectName()));
        }
    }
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

// Probes of the drawn window that a layout fault would change.
void TestOperations::rendered()
{
    QFETCH(QString, name);
    Form& w = front(name);
    // All probes below read this one picture. px() turns layout units into its pixels: the lamp at
    // 3480, 1680 is the one that windowProperties() finds at 232, 112.
    const QImage img = testing::grab(&w);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);

    // The battery: red plus, blue minus, the plates.
    QCOMPARE(img.pixel(px(360), px(1560)), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(px(360), px(1460)), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(px(300), px(2280)), qRgb(0, 0, 255));
    QCOMPARE(img.pixel(px(800), px(1800)), black);
    QCOMPARE(img.pixel(px(800), px(2040)), black);
    // The loop's corners and the wire into the lamp.
    QCOMPARE(img.pixel(px(720), px(1200)), black);
    QCOMPARE(img.pixel(px(3720), px(2640)), black);
    QCOMPARE(img.pixel(px(3720), px(1400)), black);

    // The lamp at its place, exactly its picture.
    const bool notWindow = name == QLatin1String("frmNot");
    // The lamp is lit only in the NOT window, whose output is 1 while its button is up.
    QCOMPARE(img.copy(QRect(px(3480), px(1680), 33, 33)), resource(notWindow ? "lamp-on.png" : "lamp-off.png"));

    // The figure's one-pixel black border, the picture inside it.
    const QRect figure(px(695), px(3080), 204, 197);
    QCOMPARE(img.pixel(figure.topLeft()), black);
    // bottomRight() is the last pixel inside the rectangle, so this is still on the border.
    QCOMPARE(img.pixel(figure.bottomRight()), black);
    QCOMPARE(img.pixel(figure.topLeft() - QPoint(1, 1)), white);
    // One pixel less on each side leaves the 202 by 195 pixels of the picture itself.
    QCOMPARE(img.copy(figure.adjusted(1, 1, -1, -1)),
             resource(notWindow ? "figure-smiling.png" : "figure-displeased.png"));

    // The fills behind the header labels, with no label edge showing: the
    // pixel just outside each label is the same fill colour.
    for (const char* frameName : {"fraAnd", "Frame1"}) {
        const Frame& frame = w.control<Frame>(frameName);
        const QPoint origin = frame.mapTo(&w, QPoint());
        // The labels of both headers share their arrays: index 1 belongs to fraAnd, index 2 to
        // Frame1.
        const int index = QLatin1String(frameName) == QLatin1String("fraAnd") ? 1 : 2;
        for (const auto& [label, fill] : {std::pair{"Label1", LightBluePixel}, std::pair{"Label3", LightPinkPixel}}) {
            // The label's geometry is relative to its frame and is moved by the frame's origin
            // into the coordinates of the grabbed picture.
            const QRect r = w.control<Label>(label, index).geometry().translated(origin);
            QCOMPARE(img.pixel(r.bottomRight()), fill);
            QCOMPARE(img.pixel(r.bottomRight() + QPoint(1, 1)), fill);
            QCOMPARE(img.pixel(r.topLeft() - QPoint(1, 1)), fill);
        }
        // The grey outer border.
        QCOMPARE(img.pixel(origin + QPoint(px(notWindow ? 480 : 240), px(1000))), qRgb(0x80, 0x80, 0x80));
        // One input column has no thin line through its middle; two have one between them.
        QCOMPARE(img.pixel(origin + QPoint(px(720), px(1280))), notWindow ? LightBluePixel : black);
    }

    // Level labels in their colours: some pixel of each value is blue or red.
    auto hasColour = [&](const Label& c, QRgb colour) {
        const QRect r = c.geometry().translated(c.container()->mapTo(&w, QPoint()));
        // bottom() and right() are the last row and column inside the rectangle, hence the
        // comparison with <=.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) == colour)
                    return true;
        return false;
    };
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb red = qRgb(255, 0, 0);
    QVERIFY(hasColour(w.control<Label>("lblY", 0), notWindow ? red : blue));
    QVERIFY(hasColour(w.control<Label>("lblY", 1), notWindow ? red : blue));
    // Cell 6 is 1 and cell 0 is 0 in all the truth tables, so these two checks need no case for
    // the window.
    QVERIFY(hasColour(w.control<Label>("Label4", 6), red));
    QVERIFY(hasColour(w.control<Label>("Label4", 0), blue));

    if (name == QLatin1String("frmOr")) {
        // The junction dots over the points where the branches meet.
        QCOMPARE(img.pixel(px(1440) - 1, px(1200) - 1), black);
        QCOMPARE(img.pixel(px(2400) - 1, px(1200) - 1), black);
        // This point, up and to the left of the first dot, must stay white, so the dot may not
        // reach that far.
        QCOMPARE(img.pixel(px(1370) - 1, px(1123) - 1), white);
        // Both branches reach both switches.
        QCOMPARE(img.pixel(px(1440), px(900)), black);
        QCOMPARE(img.pixel(px(1440), px(1500)), black);
        QCOMPARE(img.pixel(px(2400), px(900)), black);
        QCOMPARE(img.pixel(px(2400), px(1500)), black);
    } else {
        // Only the OR window has junction dots: the wire above is just 2 pixels high.
        QCOMPARE(img.pixel(px(1000), px(1200) - 3), white);
    }
}

QTEST_MAIN(TestOperations)
#include "tst_operations.moc"
