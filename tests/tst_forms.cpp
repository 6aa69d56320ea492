// The form runtime: units and colours, control events, control arrays, image
// lists, windows and untrapped errors.

#include "forms/form.h"
#include "forms/imagelist.h"

#include "support.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace forms;

namespace {

// A white top-level window, `size` twips square, its client area's corner
// at `place` twips from the screen's both ways.
FormDef testWindow(const char* name, int size, int place)
{
    return {.name = name,
            .caption = "Fixture",
            .kind = FormKind::TopLevel,
            .minButton = true,
            .maxButton = false,
            .showInTaskbar = true,
            .clientWidth = size,
            .clientHeight = size,
            .anchor = Anchor::ClientCorner,
            .left = place,
            .top = place,
            .backColour = White,
            .icon = "app",
            .picture = nullptr};
}

// A small window built from rows the way the program's windows are.
class Fixture final : public Form {
public:
    static inline int loads = 0;

    Fixture() : Form(testWindow("frmFixture", 3000, 1500))
    {
        static const ImageDef images[] = {
            {"imgA", NoIndex, 300, 300, 735, 615, ":/pictures/switch-open.png", Border::None},
        };
        static const LineDef lines[] = {
            // through the image's left part, after it: it still lies beneath it,
            // and mouse input still reaches the image
            {"Line1", NoIndex, 150, 600, 600, 600, 2, 0x000000FF},
            {"Line2", 0, 1500, 2250, 1500, 1500, 3, Black},
            {"Line2", 1, 1500, 1500, 2250, 1500, 4, Black},
        };
        static const LabelDef labels[] = {
            {"lblA", 0, 300, 1500, 495, 255, "X1 =", {"MS Sans Serif", 9.75, true}, ButtonText, White},
            {"lblA", 1, 600, 1500, 255, 255, "0", {"MS Sans Serif", 12, true}, 0x00FF0000, 0x00FFC0C0},
        };
        static const ShapeDef shapes[] = {
            {"Shape1", NoIndex, ShapeKind::Circle, 2100, 300, 135, 135, FillStyle::Solid, Black, ShapeBorder::Solid,
             WindowText},
        };
        static const FrameDef frames[] = {
            {"fraA", 300, 2100, 1500, 750, "Рамка", White},
        };
        static const LabelDef inFrame[] = {
            {"lblB", NoIndex, 240, 360, 255, 255, "1", {"MS Sans Serif", 12, true}, 0x000000FF, White},
        };
        // A fill and a green line across it and lblB, the label made first.
        static const ShapeDef fillInFrame{
            "Shape2",         NoIndex,    ShapeKind::Rectangle,     120,       240, 900, 450,
            FillStyle::Solid, 0x00FFC0C0, ShapeBorder::Transparent, WindowText};
        static const LineDef lineInFrame{"Line3", NoIndex, 120, 480, 1020, 480, 1, 0x0000FF00};
        static const CommandButtonDef buttons[] = {
            {"cmdOK", 1800, 2400, 900, 345, "OK", true, true},
        };
        add(images);
        add(lines);
        add(labels);
        add(shapes);
        add(frames);
        add(inFrame, &control<Frame>("fraA"));
        add(fillInFrame, &control<Frame>("fraA"));
        add(lineInFrame, &control<Frame>("fraA"));
        add(buttons);
    }

protected:
    void Form_Load() override { ++loads; }
};

// A white window holding one shape.
class Canvas final : public Form {
public:
    explicit Canvas(const ShapeDef& shape) : Form(testWindow("frmCanvas", 600, 0)) { add(shape); }
};

class Frame1 final : public MDIForm {
public:
    Frame1() : MDIForm({"frmFrame", "Frame", 4680, 3195, WindowState::Normal, ApplicationWorkspace, "app"}) {}
};

class Child final : public Form {
public:
    Child()
        : Form({.name = "frmChild",
                .caption = "Child",
                .kind = FormKind::MdiChild,
                .minButton = true,
                .maxButton = false,
                .showInTaskbar = true,
                .clientWidth = 1500,
                .clientHeight = 1200,
                .anchor = Anchor::OuterCorner,
                .left = 0,
                .top = 0,
                .backColour = White,
                .icon = "app",
                .picture = nullptr})
    {
    }
};

// Records the events a control raises, one word each.
struct EventLog {
    QStringList words;
    void watch(Control* c)
    {
        QObject::connect(c, &Control::MouseDown, [this](qint16 b, qint16 s, float, float) {
            words << QStringLiteral("down%1%2").arg(b).arg(s ? QStringLiteral("/%1").arg(s) : QString());
        });
        QObject::connect(c, &Control::MouseUp,
                         [this](qint16 b, qint16, float, float) { words << QStringLiteral("up%1").arg(b); });
        QObject::connect(c, &Control::Click, [this] { words << QStringLiteral("click"); });
        QObject::connect(c, &Control::DblClick, [this] { words << QStringLiteral("dbl"); });
    }
};

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// What the widget it watches is asked to paint.
struct PaintRegions : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void twips_data();
    void twips();
    void colours();

    void mouseEvents_data();
    void mouseEvents();
    void eventsPassThroughLinesAndShapes();
    void releaseComesBackAfterTheGrabIsLost();
    void mouseLostWhileHeld_data();
    void mouseLostWhileHeld();
    void commandButtonKeys_data();
    void commandButtonKeys();

    void drawing();
    void graphicalControls();
    void graphicalControlRepaints_data();
    void graphicalControlRepaints();
    void labelHitAreas();
    void circlesAreDiscs_data();
    void circlesAreDiscs();
    void circleOutline();
    void fonts();

    void controlArrays();
    void controlErrors_data();
    void controlErrors();
    void imageList();
    void imageListRefusesWrongSizes();
    void windowIcons_data();
    void windowIcons();

    void showLoadsOnceAndUnloadRebuilds();
    void topLevelPlace();
    void mdiChild();
    void frameClosesChildrenFirst();

    void untrappedErrorStopsTheHandler();
    void untrappedErrorIsShownAndEndsTheProgram();
};

void TestForms::cleanup() { QVERIFY(testing::closeAllWindows()); }

void TestForms::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("7 rounds down") << 7 << 0;
    QTest::newRow("8 rounds up") << 8 << 1;
    QTest::newRow("15") << 15 << 1;
    QTest::newRow("695") << 695 << 46;
    QTest::newRow("1123") << 1123 << 75;
    QTest::newRow("1370") << 1370 << 91;
    QTest::newRow("2335") << 2335 << 156;
    QTest::newRow("4506") << 4506 << 300;
    QTest::newRow("4547") << 4547 << 303;
    QTest::newRow("-8") << -8 << -1;
}

void TestForms::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(px(twips), pixels);
}

void TestForms::colours()
{
    const QPalette palette = QApplication::palette();
    QCOMPARE(toQColor(0x00FF0000, palette), QColor(0, 0, 255));
    QCOMPARE(toQColor(0x000000FF, palette), QColor(255, 0, 0));
    QCOMPARE(toQColor(0x00FFFFD4, palette), QColor(0xD4, 0xFF, 0xFF));
    QCOMPARE(toQColor(0x00404040, palette), QColor(0x40, 0x40, 0x40));

    QPalette custom = palette;
    custom.setColor(QPalette::ButtonText, QColor(1, 2, 3));
    custom.setColor(QPalette::WindowText, QColor(4, 5, 6));
    custom.setColor(QPalette::Dark, QColor(7, 8, 9));
    custom.setColor(QPalette::Base, QColor(10, 11, 12));
    QCOMPARE(toQColor(ButtonText, custom), QColor(1, 2, 3));
    QCOMPARE(toQColor(WindowText, custom), QColor(4, 5, 6));
    QCOMPARE(toQColor(ApplicationWorkspace, custom), QColor(7, 8, 9));
    QCOMPARE(toQColor(WindowBackground, custom), QColor(10, 11, 12));
}

// Each step: p(ress), r(elease) or d(ouble click, all four events) with a button letter
// (l, r, m) and where the pointer is: i(nside) or o(utside); optional
// modifiers after a colon.
void TestForms::mouseEvents_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("left click") << "pli rli" << QStringList{"down1", "up1", "click"};
    QTest::newRow("right click") << "pri rri" << QStringList{"down2", "up2", "click"};
    QTest::newRow("middle click") << "pmi rmi" << QStringList{"down4", "up4", "click"};
    QTest::newRow("released outside") << "pli rlo" << QStringList{"down1", "up1"};
    QTest::newRow("shift and ctrl") << "pli:sc rli" << QStringList{"down1/3", "up1", "click"};
    QTest::newRow("alt") << "pri:a rri" << QStringList{"down2/4", "up2", "click"};
    QTest::newRow("double click") << "dli" << QStringList{"down1", "up1", "click", "dbl", "down1", "up1"};
    QTest::newRow("second button while held")
        << "pli pri rri rli" << QStringList{"down1", "down2", "up2", "click", "up1", "click"};
    QTest::newRow("second button released outside") << "pli pri rro rlo" << QStringList{"down1", "down2", "up2", "up1"};
}

void TestForms::mouseEvents()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, events);

    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* image = &form.control<Image>("imgA");
    EventLog log;
    log.watch(image);

    QWindow* window = form.windowHandle();
    const QPoint inside = image->mapTo(&form, QPoint(20, 20));
    const QPoint outside = image->mapTo(&form, QPoint(image->width() + 30, 5));
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        const Qt::MouseButton button = step[1] == QLatin1Char('l') ? Qt::LeftButton
            : step[1] == QLatin1Char('r')                          ? Qt::RightButton
                                                                   : Qt::MiddleButton;
        const QPoint at = step[2] == QLatin1Char('i') ? inside : outside;
        Qt::KeyboardModifiers mods;
        const QString modText = step.section(QLatin1Char(':'), 1);
        if (modText.contains(QLatin1Char('s')))
            mods |= Qt::ShiftModifier;
        if (modText.contains(QLatin1Char('c')))
            mods |= Qt::ControlModifier;
        if (modText.contains(QLatin1Char('a')))
            mods |= Qt::AltModifier;
        switch (step[0].toLatin1()) {
        case 'p':
            QTest::mousePress(window, button, mods, at);
            break;
        case 'r':
            QTest::mouseRelease(window, button, mods, at);
            break;
        case 'd': // press, release, then the press that makes it a double click, release
            QTest::mouseDClick(window, button, mods, at);
            break;
        }
    }
    QCOMPARE(log.words, events);
}

void TestForms::eventsPassThroughLinesAndShapes()
{
    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* image = &form.control<Image>("imgA");
    QSignalSpy clicks(image, &Control::Click);
    const Line& line = form.control<Line>("Line1");
    const QPoint onLine = line.geometry().center();
    QVERIFY(image->geometry().contains(onLine));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, onLine);
    QCOMPARE(clicks.count(), 1);
}

// Qt grabs the mouse only for a press made with no other button down. When
// the control that had the first press goes away, a further press must still
// get its release, wherever the pointer is by then.
void TestForms::releaseComesBackAfterTheGrabIsLost()
{
    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    auto* label = &form.control<Label>("lblA", 0);
    auto* image = &form.control<Image>("imgA");
    EventLog log;
    log.watch(image);
    // Listened to, the label has a widget of its own, which Qt's grab goes to.
    QSignalSpy labelDown(label, &Label::MouseDown);

    QTest::mousePress(window, Qt::LeftButton, {}, label->geometry().center());
    QCOMPARE(labelDown.count(), 1);
    delete label;
    QTest::mousePress(window, Qt::MiddleButton, {}, image->geometry().center());
    QTest::mouseRelease(window, Qt::MiddleButton, {}, QPoint(190, 190));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(190, 190));
    QCOMPARE(log.words, (QStringList{"down4", "up4"}));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

// However the control loses the mouse while buttons pressed on it are down,
// it reports MouseUp once for each of them and no Click: at once when it or
// its window stops being shown (the window system may never send the
// releases), at the release when another widget took the mouse.
void TestForms::mouseLostWhileHeld_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QStringList>("afterLoss");
    QTest::addColumn<QStringList>("afterRelease");
    const QStringList left{"down1"};
    const QStringList leftUp{"down1", "up1"};
    QTest::newRow("control hidden") << "hide control" << leftUp << leftUp;
    QTest::newRow("window hidden, two buttons")
        << "hide window" << QStringList{"down1", "down2", "up1", "up2"} << QStringList{"down1", "down2", "up1", "up2"};
    // Qt sends the hidden control the further press; it takes none.
    QTest::newRow("window hidden, another press") << "hide window, press" << leftUp << leftUp;
    QTest::newRow("window minimised") << "minimise window" << leftUp << leftUp;
    QTest::newRow("another widget grabs the mouse") << "grab" << left << leftUp;
    QTest::newRow("a popup takes the mouse") << "popup" << left << leftUp;
    QTest::newRow("the release went elsewhere") << "no button" << leftUp << leftUp;
    // Not a loss: the release still comes to the control.
    QTest::newRow("window deactivated") << "deactivate" << left << QStringList{"down1", "up1", "click"};
}

void TestForms::mouseLostWhileHeld()
{
    QFETCH(QString, loss);
    QFETCH(QStringList, afterLoss);
    QFETCH(QStringList, afterRelease);

    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    auto* image = &form.control<Image>("imgA");
    EventLog log;
    log.watch(image);
    const QPoint inside = image->geometry().center();
    QList<Qt::MouseButton> held = loss == QLatin1String("hide window")
        ? QList<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton}
        : QList<Qt::MouseButton>{Qt::LeftButton};
    for (Qt::MouseButton b : held)
        QTest::mousePress(window, b, {}, inside);

    QWidget thief(&form);
    QMenu popup(&form);
    QWidget other;
    if (loss == QLatin1String("hide control")) {
        image->hide();
    } else if (loss == QLatin1String("hide window")) {
        form.hide();
    } else if (loss == QLatin1String("hide window, press")) {
        form.hide();
        QTest::mousePress(window, Qt::MiddleButton, {}, inside);
        held << Qt::MiddleButton;
    } else if (loss == QLatin1String("minimise window")) {
        form.showMinimized();
    } else if (loss == QLatin1String("grab")) {
        thief.show();
        thief.grabMouse();
        QTest::mouseMove(window, inside + QPoint(5, 5));
    } else if (loss == QLatin1String("popup")) {
        popup.addAction(QStringLiteral("Пункт"));
        popup.popup(form.mapToGlobal(QPoint(150, 150)));
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QTest::mouseMove(window, inside + QPoint(5, 5));
    } else if (loss == QLatin1String("no button")) {
        // What a window system sends once the release went to another program.
        QMouseEvent move(QEvent::MouseMove, inside, window->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(window, &move);
    } else if (loss == QLatin1String("deactivate")) {
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
    }
    QCOMPARE(log.words, afterLoss);

    for (Qt::MouseButton b : held)
        QTest::mouseRelease(window, b, {}, inside);
    QCOMPARE(log.words, afterRelease);
    thief.releaseMouse();
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void TestForms::commandButtonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("A") << int(Qt::Key_A) << false;
}

void TestForms::commandButtonKeys()
{
    QFETCH(int, key);
    QFETCH(bool, clicks);
    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto& button = form.control<CommandButton>("cmdOK");
    button.setFocus();
    QSignalSpy spy(&button, &CommandButton::Click);
    QTest::keyClick(&button, Qt::Key(key));
    QCOMPARE(spy.count(), clicks ? 1 : 0);
}

void TestForms::drawing()
{
    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage img = testing::grab(&form);

    // Line2(1): 4 pixels wide on y = 100 covers rows 98..101; Line2(0): 3 wide
    // on x = 100 covers columns 99..101. They meet at the corner without a notch.
    const QRgb black = qRgb(0, 0, 0);
    QCOMPARE(img.pixel(120, 97), qRgb(255, 255, 255));
    for (int y = 98; y <= 101; ++y)
        QCOMPARE(img.pixel(120, y), black);
    QCOMPARE(img.pixel(120, 102), qRgb(255, 255, 255));
    QCOMPARE(img.pixel(98, 130), qRgb(255, 255, 255));
    for (int x = 99; x <= 101; ++x)
        QCOMPARE(img.pixel(x, 130), black);
    QCOMPARE(img.pixel(102, 130), qRgb(255, 255, 255));
    QCOMPARE(img.pixel(99, 98), black);

    // The circle: 9 pixels across, filled black, corners left white.
    const QRect circle = form.control<Shape>("Shape1").geometry();
    QCOMPARE(circle.size(), QSize(9, 9));
    QCOMPARE(img.pixel(circle.center()), black);
    QCOMPARE(img.pixel(circle.topLeft()), qRgb(255, 255, 255));

    // The label's opaque background fills exactly its rectangle.
    const QRect label = form.control<Label>("lblA", 1).geometry();
    QCOMPARE(img.pixel(label.topLeft()), qRgb(0xC0, 0xC0, 0xFF));
    QCOMPARE(img.pixel(label.bottomRight()), qRgb(0xC0, 0xC0, 0xFF));
    QCOMPARE(img.pixel(label.bottomRight() + QPoint(1, 1)), qRgb(255, 255, 255));

    // A control in a frame is placed from the frame's corner.
    const Label& inFrame = *form.findChild<Label*>("lblB");
    QCOMPARE(inFrame.container()->objectName(), "fraA");
    QCOMPARE(inFrame.container()->mapTo(&form, inFrame.geometry().topLeft()), px(300 + 240, 2100 + 360));

    // Lines and shapes lie beneath the widgets of their container, whatever
    // the order of the rows: the image covers the red line where they cross.
    const QRect line = form.control<Line>("Line1").geometry();
    const QImage picture = QImage(":/pictures/switch-open.png").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(img.pixel(line.left(), line.top()), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(line.right(), line.top()), picture.pixel(line.right() - 20, line.top() - 20));
    // Among themselves, labels too, they lie in the rows' order: the line
    // over the fill, both over lblB, which was made first.
    const QPoint frame = inFrame.container()->pos();
    QCOMPARE(img.pixel(frame + QPoint(10, 32)), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(frame + QPoint(10, 31)), qRgb(0xC0, 0xC0, 0xFF));
    QCOMPARE(img.pixel(frame + QPoint(31, 32)), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(frame + QPoint(31, 31)), qRgb(0xC0, 0xC0, 0xFF));
    QCOMPARE(img.pixel(frame + QPoint(40, 32)), qRgb(0, 255, 0));
}

// Lines and shapes are no widgets, yet found by name and index as children
// of their container, and drawn by it.
void TestForms::graphicalControls()
{
    auto& form = instance<Fixture>();
    for (const char* name : {"Line1", "Line2(0)", "Line2(1)", "Shape1"}) {
        const auto* control = form.findChild<GraphicalControl*>(QString::fromLatin1(name));
        QVERIFY2(control && control->parent() == &form, name);
        QVERIFY(!control->isWidgetType());
    }
    QCOMPARE(form.findChild<Shape*>("Shape2")->parent(), &form.control<Frame>("fraA"));
    QCOMPARE(form.array<Line>("Line2").size(), 2);
    QCOMPARE(form.control<Line>("Line2", 1).BorderWidth(), 4);
    QCOMPARE(form.control<Line>("Line2", 1).geometry(), QRect(98, 98, 54, 4));
    QCOMPARE(form.control<Shape>("Shape1").geometry(), QRect(140, 20, 9, 9));
}

void TestForms::graphicalControlRepaints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QRect>("after");
    QTest::addColumn<QRgb>("seen"); // at the middle of `after` once repainted
    const QRgb white = qRgb(255, 255, 255);
    QTest::newRow("line colour") << "Line2(1)"
                                 << "colour" << QRect(98, 98, 54, 4) << qRgb(255, 0, 0);
    QTest::newRow("line width") << "Line2(1)"
                                << "width" << QRect(97, 97, 56, 6) << qRgb(0, 0, 0);
    QTest::newRow("line end") << "Line2(1)"
                              << "end" << QRect(98, 98, 84, 4) << qRgb(0, 0, 0);
    QTest::newRow("line hidden") << "Line2(1)"
                                 << "hide" << QRect(98, 98, 54, 4) << white;
    QTest::newRow("shape colour") << "Shape1"
                                  << "colour" << QRect(140, 20, 9, 9) << qRgb(255, 0, 0);
    QTest::newRow("shape moved") << "Shape1"
                                 << "move" << QRect(160, 20, 9, 9) << qRgb(0, 0, 0);
    QTest::newRow("shape hidden") << "Shape1"
                                  << "hide" << QRect(140, 20, 9, 9) << white;
    const QRgb labelBack = qRgb(0xC0, 0xC0, 0xFF);
    QTest::newRow("label caption") << "lblA(1)"
                                   << "caption" << QRect(40, 100, 17, 17) << labelBack;
    QTest::newRow("label colour") << "lblA(1)"
                                  << "colour" << QRect(40, 100, 17, 17) << labelBack;
    QTest::newRow("label hidden") << "lblA(1)"
                                  << "hide" << QRect(40, 100, 17, 17) << white;
}

// A change of look repaints what the control covered and what it covers now.
void TestForms::graphicalControlRepaints()
{
    QFETCH(QString, name);
    QFETCH(QString, change);
    QFETCH(QRect, after);
    QFETCH(QRgb, seen);
    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* control = form.findChild<GraphicalControl*>(name);
    const QRect before = control->geometry();
    QCoreApplication::processEvents();

    PaintRegions painted;
    form.installEventFilter(&painted);
    auto* line = qobject_cast<Line*>(control);
    auto* shape = qobject_cast<Shape*>(control);
    auto* label = qobject_cast<Label*>(control);
    if (label && change == QLatin1String("caption"))
        label->setCaption(QString());
    else if (label && change == QLatin1String("colour"))
        label->setForeColor(label->BackColor()); // the digit vanishes
    else if (change == QLatin1String("colour"))
        line ? line->setBorderColor(0x000000FF) : shape->setFillColor(0x000000FF);
    else if (change == QLatin1String("width"))
        line->setBorderWidth(6);
    else if (change == QLatin1String("end"))
        line->setX2(2700);
    else if (change == QLatin1String("move"))
        shape->setLeft(2400);
    else
        control->setVisible(false);
    QCOMPARE(control->geometry(), after);
    QTRY_VERIFY(!painted.region.isEmpty());
    QCOMPARE(painted.region, QRegion(before) + QRegion(after));
    QCOMPARE(testing::grab(&form).pixel(after.center()), seen);
}

// A label is drawn by its container and has no widget until something
// listens to its mouse or gives it a tooltip or pointer. Then an invisible
// control over it, stacked where the label was made among the widgets,
// raises its events; a label shown again, or left as it is, repaints nothing.
void TestForms::labelHitAreas()
{
    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    auto& label = form.control<Label>("lblA", 0);
    const QPoint inside = label.geometry().topLeft() + QPoint(3, 2);
    QCOMPARE(form.childAt(inside), nullptr);
    label.setCaption(label.Caption());
    label.setForeColor(label.ForeColor());
    PaintRegions painted;
    form.installEventFilter(&painted);
    QCoreApplication::processEvents();
    QVERIFY(painted.region.isEmpty());

    QStringList events;
    QObject::connect(&label, &Label::MouseDown, [&](qint16 b, qint16, float x, float y) {
        events << QStringLiteral("down%1 %2,%3").arg(b).arg(x).arg(y);
    });
    QObject::connect(&label, &Label::MouseUp,
                     [&](qint16 b, qint16, float, float) { events << QStringLiteral("up%1").arg(b); });
    QObject::connect(&label, &Label::Click, [&] { events << QStringLiteral("click"); });
    QObject::connect(&label, &Label::DblClick, [&] { events << QStringLiteral("dbl"); });
    auto* area = qobject_cast<Control*>(form.childAt(inside));
    QVERIFY(area);
    QCOMPARE(area->objectName(), QStringLiteral("lblA(0)"));
    QCOMPARE(area->geometry(), label.geometry());
    QVERIFY(!area->testAttribute(Qt::WA_OpaquePaintEvent) && !area->autoFillBackground());
    QStringList widgets;
    for (QObject* child : form.children())
        if (child->isWidgetType())
            widgets << child->objectName();
    QCOMPARE(widgets, (QStringList{"imgA", "lblA(0)", "fraA", "cmdOK"}));

    // Clicks on it change nothing of the look.
    QCoreApplication::processEvents();
    painted.region = QRegion();
    QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    QCOMPARE(events, (QStringList{"down1 45,30", "up1", "click"}));
    QVERIFY(painted.region.isEmpty());

    // A hidden label takes no press; shown again, it takes them as before.
    events.clear();
    label.setVisible(false);
    QVERIFY(area->isHidden());
    QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    QCOMPARE(events, QStringList());
    label.setVisible(true);
    QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
    QCOMPARE(events, (QStringList{"down1 45,30", "up1", "click", "dbl", "down1 45,30", "up1"}));

    // A tooltip or a pointer alone makes one too, in front where lblA(1),
    // made after lblA(0), lies over it; each goes with its label.
    auto& other = form.control<Label>("lblA", 1);
    const QPoint overlap = other.geometry().topLeft() + QPoint(2, 8);
    QVERIFY(label.geometry().contains(overlap));
    QCOMPARE(form.childAt(overlap), area);
    other.setToolTipText(QStringLiteral("подсказка"));
    QPointer<QWidget> otherArea = form.childAt(overlap);
    QVERIFY(otherArea && otherArea != area);
    QCOMPARE(otherArea->objectName(), QStringLiteral("lblA(1)"));
    QCOMPARE(otherArea->toolTip(), QStringLiteral("подсказка"));
    other.setMouseIcon(QCursor(Qt::PointingHandCursor));
    QCOMPARE(otherArea->cursor().shape(), Qt::PointingHandCursor);
    delete &other;
    QVERIFY(otherArea.isNull());
}

void TestForms::circlesAreDiscs_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<QList<int>>("rows"); // how many pixels each row has, top to bottom
    QTest::newRow("1") << 1 << 1 << QList<int>{1};
    QTest::newRow("2") << 2 << 2 << QList<int>{2, 2};
    QTest::newRow("3") << 3 << 3 << QList<int>{3, 3, 3};
    QTest::newRow("4") << 4 << 4 << QList<int>{2, 4, 4, 2};
    QTest::newRow("5") << 5 << 5 << QList<int>{3, 5, 5, 5, 3};
    QTest::newRow("7") << 7 << 7 << QList<int>{3, 5, 7, 7, 7, 5, 3};
    QTest::newRow("9: the junction dots") << 9 << 9 << QList<int>{5, 7, 9, 9, 9, 9, 9, 7, 5};
    QTest::newRow("9 in a wider box") << 9 << 12 << QList<int>{5, 7, 9, 9, 9, 9, 9, 7, 5};
    QTest::newRow("12") << 12 << 12 << QList<int>{4, 8, 10, 10, 12, 12, 12, 12, 10, 10, 8, 4};
}

// A circle is the disc of the pixels whose centres lie within it, centred
// in its box; Qt's aliased ellipse would draw a small one as a diamond.
void TestForms::circlesAreDiscs()
{
    QFETCH(int, diameter);
    QFETCH(int, boxWidth);
    QFETCH(QList<int>, rows);
    Canvas canvas({"Shape1", NoIndex, ShapeKind::Circle, 150, 150, boxWidth * 15, diameter * 15, FillStyle::Solid,
                   Black, ShapeBorder::Solid, WindowText});
    const QImage img = testing::grab(&canvas);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < img.height(); ++y) {
        const int row = y - 10;
        const int count = row >= 0 && row < diameter ? rows[row] : 0;
        const int first = 10 + (boxWidth - diameter) / 2 + (diameter - count) / 2;
        for (int x = 0; x < img.width(); ++x) {
            const bool inDisc = x >= first && x < first + count;
            QVERIFY2((img.pixel(x, y) == black) == inDisc, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// The outline is one pixel: the pixels of the disc with a neighbour outside it.
void TestForms::circleOutline()
{
    Canvas canvas({"Shape1", NoIndex, ShapeKind::Circle, 0, 0, 135, 135, FillStyle::Solid, 0x000000FF,
                   ShapeBorder::Solid, 0x00FF0000});
    const QImage img = testing::grab(&canvas);
    const QStringList expected{
        "..BBBBB..", ".BRRRRRB.", "BRRRRRRRB", "BRRRRRRRB", "BRRRRRRRB",
        "BRRRRRRRB", "BRRRRRRRB", ".BRRRRRB.", "..BBBBB..",
    };
    QStringList drawn;
    for (int y = 0; y < 9; ++y) {
        QString row;
        for (int x = 0; x < 9; ++x) {
            const QRgb c = img.pixel(x, y);
            row += c == qRgb(0, 0, 255) ? u'B' : c == qRgb(255, 0, 0) ? u'R' : c == qRgb(255, 255, 255) ? u'.' : u'?';
        }
        drawn << row;
    }
    QCOMPARE(drawn, expected);
}

void TestForms::fonts()
{
    auto& form = instance<Fixture>();
    const QFont small = form.control<Label>("lblA", 0).font();
    QCOMPARE(small.pixelSize(), 13);
    QVERIFY(small.bold());
    QCOMPARE(form.control<Label>("lblA", 1).font().pixelSize(), 16);
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(pointsToPixels(8.25), 11);
    // The Windows font is replaced by an installed sans serif with Cyrillic glyphs.
    const QFontInfo info(small);
    QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic), qPrintable(info.family()));
}

void TestForms::controlArrays()
{
    auto& form = instance<Fixture>();
    const auto lblA = form.array<Label>("lblA");
    QCOMPARE(lblA.size(), 2);
    QCOMPARE(lblA(1).objectName(), "lblA(1)");
    QCOMPARE(lblA(0).Caption(), "X1 =");
    QCOMPARE(form.findChild<Label*>("lblA(0)"), &lblA(0));
}

// A control that the window lacks, or asked for as another kind than it is,
// raises a run-time error that names it.
void TestForms::controlErrors_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("kind"); // asked for as
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing element") << QByteArray("lblA") << 2 << "Label" << int(RuntimeError::NoSuchControl)
                                     << "Элемент lblA(2) не существует";
    QTest::newRow("missing control") << QByteArray("lblNone") << NoIndex << "Label" << int(RuntimeError::NoSuchControl)
                                     << "Элемент lblNone не существует";
    QTest::newRow("label as image") << QByteArray("lblA") << 0 << "Image" << int(RuntimeError::WrongKind)
                                    << "lblA(0) — это Label, а не Image";
    QTest::newRow("image as label") << QByteArray("imgA") << NoIndex << "Label" << int(RuntimeError::WrongKind)
                                    << "imgA — это Image, а не Label";
    QTest::newRow("button as frame") << QByteArray("cmdOK") << NoIndex << "Frame" << int(RuntimeError::WrongKind)
                                     << "cmdOK — это CommandButton, а не Frame";
    // A whole array of another kind is refused as it is taken, not when an element is used.
    QTest::newRow("labels as lines") << QByteArray("lblA") << NoIndex << "Line array" << int(RuntimeError::WrongKind)
                                     << "— это Label, а не Line";
}

void TestForms::controlErrors()
{
    QFETCH(QByteArray, name);
    QFETCH(int, index);
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, text);
    const auto& form = instance<Fixture>();
    try {
        if (kind == QLatin1String("Label"))
            form.control<Label>(name.constData(), index);
        else if (kind == QLatin1String("Image"))
            form.control<Image>(name.constData(), index);
        else if (kind == QLatin1String("Frame"))
            form.control<Frame>(name.constData(), index);
        else
            form.array<Line>(name.constData());
        QFAIL("no run-time error");
    } catch (const RuntimeError& e) {
        QCOMPARE(int(e.number()), number);
        QVERIFY2(e.text().contains(text), qPrintable(e.text()));
    }
}

void TestForms::imageList()
{
    // The lists take pictures built into the program. White as the mask
    // colour lets the closed switch's lever show through the open switch.
    const QImage open = QImage(":/pictures/switch-open.png").convertToFormat(QImage::Format_RGB32);
    const QImage closed = QImage(":/pictures/switch-closed.png").convertToFormat(QImage::Format_RGB32);
    const char* const pictures[] = {":/pictures/switch-closed.png", ":/pictures/switch-open.png"};
    const ImageList list(QSize(49, 41), White, true, 0x0000FF00, pictures);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.Overlay(1, 1).toImage().convertToFormat(QImage::Format_RGB32), closed);
    QCOMPARE(list.Overlay(2, 2).toImage().convertToFormat(QImage::Format_RGB32), open);

    const QRgb white = qRgb(255, 255, 255);
    QPoint throughMask; // white in the open switch, ink in the closed one
    for (int y = 0; y < 41 && throughMask.isNull(); ++y)
        for (int x = 0; x < 49 && throughMask.isNull(); ++x)
            if (open.pixel(x, y) == white && closed.pixel(x, y) != white)
                throughMask = QPoint(x, y);
    QVERIFY(!throughMask.isNull());
    const QImage both = list.Overlay(1, 2).toImage();
    QCOMPARE(both.pixel(0, 23), open.pixel(0, 23));               // the upper picture's own pixel: the lead
    QCOMPARE(both.pixel(throughMask), closed.pixel(throughMask)); // masked above: the lower one shows
    QCOMPARE(both.pixel(0, 0), qRgb(0, 255, 0));                  // masked in both: the back colour

    for (qint16 bad : {qint16(0), qint16(3), qint16(-1)}) {
        try {
            list.Overlay(bad, bad);
            QFAIL("a number outside the list must raise a run-time error");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), RuntimeError::IndexOutOfRange);
        }
    }
}

void TestForms::imageListRefusesWrongSizes()
{
    const char* const wrongSize[] = {":/pictures/lamp-off.png"};
    QVERIFY_THROWS_EXCEPTION(RuntimeError, ImageList(QSize(49, 41), 0x00C0C0C0, true, White, wrongSize));
    const char* const missing[] = {":/pictures/none.png"};
    QVERIFY_THROWS_EXCEPTION(RuntimeError, ImageList(QSize(4, 2), 0x00C0C0C0, true, White, missing));
}

void TestForms::windowIcons_data()
{
    QTest::addColumn<int>("box");   // the square the icon is asked for, in pixels
    QTest::addColumn<int>("image"); // the image drawn there, unscaled
    for (int box : {16, 18, 24, 31})
        QTest::addRow("%d", box) << box << 16;
    for (int box : {32, 40, 64})
        QTest::addRow("%d", box) << box << 32;
}

// A window icon is always one of its own images pixel for pixel, centred in
// a larger box: nothing is ever scaled.
void TestForms::windowIcons()
{
    QFETCH(int, box);
    QFETCH(int, image);
    const QIcon icon = loadIcon(QStringLiteral("app"));
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    const QImage file
        = QImage(QStringLiteral(":/pictures/app-%1.png").arg(image)).convertToFormat(QImage::Format_RGB32);

    QCOMPARE(icon.actualSize(QSize(box, box)), QSize(image, image));
    QCOMPARE(icon.pixmap(box, box).toImage().convertToFormat(QImage::Format_RGB32), file);

    QImage canvas(box, box, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QImage expected = canvas;
    {
        QPainter p(&canvas);
        icon.paint(&p, canvas.rect());
        const int inset = (box - image) / 2;
        QPainter(&expected).drawImage(inset, inset, file);
    }
    QCOMPARE(canvas, expected);

    QVERIFY_THROWS_EXCEPTION(RuntimeError, loadIcon(QStringLiteral("none")));
}

void TestForms::showLoadsOnceAndUnloadRebuilds()
{
    Fixture::loads = 0;
    Fixture* first = &instance<Fixture>();
    QCOMPARE(Fixture::loads, 1);
    first->Show();
    first->Show();
    QCOMPARE(Fixture::loads, 1);
    QCOMPARE(&instance<Fixture>(), first);

    QPointer<Label> label = &first->control<Label>("lblA", 0);
    first->Unload();
    QVERIFY(!first->isVisible());
    flushDeletes();
    QVERIFY(label.isNull()); // the controls went with the window

    Fixture* second = &instance<Fixture>();
    QCOMPARE(Fixture::loads, 2);
    second->Show();
    QVERIFY(second->isVisible());
}

void TestForms::topLevelPlace()
{
    auto& form = instance<Fixture>();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The client area's corner stands at the defined place from the screen's corner.
    QCOMPARE(form.geometry().topLeft(), QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(100, 100));
    QCOMPARE(form.size(), QSize(200, 200));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
}

void TestForms::mdiChild()
{
    // Without a frame an MDI child cannot open.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, instance<Child>().Show());

    auto& frame = instance<Frame1>();
    frame.Show();
    auto& child = instance<Child>();
    child.Show();
    QMdiSubWindow* sub = child.subWindow();
    QVERIFY(sub);
    QCOMPARE(sub->parentWidget(), frame.clientArea()->viewport());
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QCOMPARE(child.size(), QSize(100, 80));
    QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));

    child.setState(WindowState::Minimized);
    QCOMPARE(child.state(), WindowState::Minimized);
    child.setState(WindowState::Normal);
    QCOMPARE(child.state(), WindowState::Normal);
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QCOMPARE(child.size(), QSize(100, 80));

    QCOMPARE(child.hWnd(), frame.effectiveWinId());
}

void TestForms::frameClosesChildrenFirst()
{
    auto& frame = instance<Frame1>();
    frame.Show();
    QPointer<Child> child = &instance<Child>();
    child->Show();
    frame.Unload();
    QVERIFY(child->isUnloaded());
    flushDeletes();
    QVERIFY(child.isNull());
    QVERIFY(!MDIForm::current());
}

void TestForms::untrappedErrorStopsTheHandler()
{
    QStringList reported;
    const ErrorReporter previous = setErrorReporter([&](const RuntimeError& e) { reported << e.text(); });
    const auto lblA = instance<Fixture>().array<Label>("lblA");
    bool after = false;
    guard([&] {
        lblA(5).setCaption("x");
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.front().contains("lblA(5)"));
    // Nothing runs once the program has ended.
    guard([&] { after = true; });
    QVERIFY(!after);
    resetEnded();
    setErrorReporter(previous);
}

void TestForms::untrappedErrorIsShownAndEndsTheProgram()
{
    QString shown;
    QTimer::singleShot(
        0, [&] { guard([] { throw RuntimeError(RuntimeError::IndexOutOfRange, QStringLiteral("проба")); }); });
    // Close the message box as a user would.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    closer.start(10);
    QEventLoop loop;
    QCOMPARE(loop.exec(), RuntimeErrorExitCode);
    QVERIFY(shown.contains(QStringLiteral("проба")));
    resetEnded();
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
