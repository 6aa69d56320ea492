// A seeded soak of the whole program in one process: a long, bounded stream
// of random user actions on every window, with the program's invariants
// checked after each one. The run prints its seed; KVARELIN_SOAK_SEED
// replays a run exactly, KVARELIN_SOAK_ACTIONS sets its length.
//
// The soak keeps its own account of what each action must do: where a press
// lands (worked out from the windows' geometry, not asked of Qt), which
// control holds the mouse while buttons are down, which releases make a
// Click, and so which levels each window must show. Every mouse event that
// reaches a control is compared with that account, and so is every window.

#include "forms/font.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "forms/shell.h"
#include "workbench/mainwindow.h"
#include "workbench/windows.h"

#include "support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <deque>
#include <optional>
#include <random>
#include <vector>

using namespace forms;
using workbench::FrmMain;

namespace {

constexpr Colour Blue = 0x00FF0000;
constexpr Colour Red = 0x000000FF;

// Long enough to shake out rare sequences, short enough for the sanitizer
// build to finish in well under a minute.
constexpr int DefaultActions = 6000;

enum Kind { And, Or, Not };
constexpr int Kinds = 3;
const char* const FormNames[Kinds] = {"frmAnd", "frmOr", "frmNot"};
const char* const MenuNames[Kinds] = {"mnuShowAnd", "mnuShowOr", "mnuShowNot"};
// The access keys of the drop-down's items: И, л and Н.
const QChar AccessKeys[Kinds] = {QChar(0x418), QChar(0x41B), QChar(0x41D)};
const QChar KeyKvarelin(0x41A); // Alt+К opens the drop-down
const QChar KeyAbout(0x41E);    // Alt+О opens the About window

// ---- randomness that replays everywhere --------------------------------------

// std::mt19937 gives the same numbers on every platform; the standard
// distributions do not, so the bounds are drawn here.
class Random {
public:
    explicit Random(quint32 seed) : m_engine(seed) {}

    // 0 to n - 1, without the bias of a plain modulo.
    int below(int n)
    {
        Q_ASSERT(n > 0);
        const quint64 span = quint64(1) << 32;
        const quint64 limit = span - span % quint64(n);
        quint64 x;
        do
            x = m_engine();
        while (x >= limit);
        return int(x % quint64(n));
    }
    bool percent(int p) { return below(100) < p; }
    template <typename T>
    const T& pick(const QList<T>& list)
    {
        return list[below(int(list.size()))];
    }
    QPoint in(const QRect& r) { return {r.left() + below(r.width()), r.top() + below(r.height())}; }

private:
    std::mt19937 m_engine;
};

// ---- what the program reports: the shell, run-time errors, warnings ------------

struct ShellCall {
    WId owner;
    std::optional<QByteArray> verb, file, parameters, directory;
    qint32 showCommand;
};

std::vector<ShellCall> s_shellCalls;

std::optional<QByteArray> text(const char* s) { return s ? std::optional<QByteArray>(QByteArray(s)) : std::nullopt; }

// Never a real browser: every call is only written down.
qint32 recordShell(WId owner, const char* verb, const char* file, const char* parameters, const char* directory,
                   qint32 show)
{
    s_shellCalls.push_back({owner, text(verb), text(file), text(parameters), text(directory), show});
    return ShellStarted;
}

QStringList s_problems; // untrapped run-time errors and Qt warnings since the last check
QtMessageHandler s_previousHandler = nullptr;

// What the offscreen platform says about itself, not about the program.
bool platformNote(const QString& message)
{
    return message == QLatin1String("This plugin does not support raise()")
        || message == QLatin1String("This plugin does not support propagateSizeHints()")
        || message == QLatin1String("This plugin does not support grabbing the keyboard")
        || message == QLatin1String("This plugin does not support grabbing the mouse")
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (platformNote(message))
        return; // said thousands of times in a run, and never about the program
    if (type == QtWarningMsg || type == QtCriticalMsg)
        s_problems << message;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// ---- naming things in reports --------------------------------------------------

Form* formOf(const QObject* o)
{
    for (; o; o = o->parent())
        if (auto* form = qobject_cast<Form*>(const_cast<QObject*>(o)))
            return form;
    return nullptr;
}

QString nameOf(const QObject* o)
{
    if (!o)
        return QStringLiteral("nothing");
    const QString own = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    const Form* form = formOf(o);
    return form && form != o ? form->objectName() + QLatin1Char('/') + own : own;
}

QString buttonName(Qt::MouseButton b, Qt::KeyboardModifiers mods = {})
{
    QString s;
    if (mods & Qt::ShiftModifier)
        s += QLatin1String("Shift+");
    if (mods & Qt::ControlModifier)
        s += QLatin1String("Ctrl+");
    if (mods & Qt::AltModifier)
        s += QLatin1String("Alt+");
    return s + (b == Qt::LeftButton ? "left" : b == Qt::RightButton ? "right" : "middle");
}

QString at(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

// A window for reports: its class, its owner and, for a menu, its items.
QString describeWindow(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    QStringList items;
    for (const QAction* a : w->actions())
        if (a->isVisible() && !a->isSeparator())
            items << a->text();
    return QStringLiteral("%1 \"%2\" of %3 (%4)")
        .arg(QLatin1String(w->metaObject()->className()), w->windowTitle(), nameOf(w->parent()),
             items.join(QLatin1String(", ")));
}

// A menu's exec() or a message box runs an event loop of its own inside the
// action and would stop the soak for good. A timer that fires in such a loop
// reports it and closes what opened it.
class LoopGuard : public QObject {
public:
    LoopGuard()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &LoopGuard::look);
        m_timer.start();
    }

private:
    void look()
    {
        if (QThread::currentThread()->loopLevel() == 0)
            return; // the soak's own processEvents(), not a loop of the program's
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        s_problems << describeWindow(w) + QStringLiteral(" opened in an event loop of its own");
        if (w)
            w->close();
    }

    QTimer m_timer;
};

// ---- mouse events as the controls receive them ---------------------------------

bool isControl(const QObject* o) { return qobject_cast<const Control*>(o) || qobject_cast<const CommandButton*>(o); }

struct Delivery {
    const QObject* target;
    QString name;
    QEvent::Type type;
    Qt::MouseButton button;

    bool operator==(const Delivery& o) const { return target == o.target && type == o.type && button == o.button; }
    QString text() const
    {
        const char* kind = type == QEvent::MouseButtonPress ? "press"
            : type == QEvent::MouseButtonRelease            ? "release"
                                                            : "double-click";
        return QStringLiteral("%1 %2 on %3").arg(QLatin1String(kind), buttonName(button), name);
    }
};

class DeliveryLog : public QObject {
public:
    std::vector<Delivery> deliveries;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick)
            && isControl(o))
            deliveries.push_back({o, nameOf(o), t, static_cast<QMouseEvent*>(e)->button()});
        return false;
    }
};

// ---- pictures and tables the windows must show -----------------------------------

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
QImage resource(const char* name) { return rgb(QImage(QStringLiteral(":/pictures/") + QLatin1String(name))); }

struct Pictures {
    QImage switchOpen = resource("switch-open.png");
    QImage switchClosed = resource("switch-closed.png");
    QImage buttonUp = resource("button-up.png");
    QImage buttonDown = resource("button-down.png");
    QImage lampOff = resource("lamp-off.png");
    QImage lampOn = resource("lamp-on.png");
};

struct Cell {
    int index;
    bool level;
};

// Label4 index and value, as the windows define their truth tables.
// clang-format off
const std::vector<Cell> TruthTables[Kinds] = {
    {{0, false}, {1, false}, {2, false}, {3, false}, {6, true}, {10, false},
     {7, true}, {4, false}, {11, false}, {5, true}, {8, true}, {9, true}},
    {{0, false}, {1, false}, {2, false}, {3, false}, {6, true}, {10, true},
     {7, true}, {4, false}, {11, true}, {5, true}, {8, true}, {9, true}},
    {{0, false}, {6, true}, {7, true}, {10, false}},
};
// clang-format on

QString levelText(bool level) { return level ? QStringLiteral("1") : QStringLiteral("0"); }

bool isPushButton(const QWidget* w)
{
    const Form* window = formOf(w);
    return window && window->objectName() == QLatin1String("frmNot") && w->objectName() == QLatin1String("imgX");
}

bool isLiveLabel(const QString& name)
{
    return name.startsWith(QLatin1String("lblX")) || name.startsWith(QLatin1String("lblY"));
}

// What a window shows that no event may change: every control's place and
// the captions and colours of all labels but the live ones.
struct Look {
    QPointer<QWidget> window;
    QHash<const QWidget*, QRect> places;
    QHash<const Label*, QPair<QString, Colour>> labels;
    QHash<const GraphicalControl*, QRect> drawn; // a hidden one's is empty
};

// ---- the soak ------------------------------------------------------------------

struct Operation {
    bool open = true;
    bool minimised = false;
    bool x1 = false, x2 = false; // AND and OR
    bool pressed = false;        // NOT: the last MouseDown of imgX not yet followed by a MouseUp
};

struct Hit {
    QWidget* widget = nullptr;
    bool frame = false; // a title bar, a border or the menu bar: no place for a press
};

class Soak {
public:
    Soak(quint32 seed, int actions) : m_seed(seed), m_actions(actions), m_random(seed)
    {
        qApp->installEventFilter(&m_log);
        const QPoint screen = QGuiApplication::primaryScreen()->geometry().topLeft();
        m_aboutPlace = QRect(screen + QPoint(156, 129), QSize(402, 325));
    }
    ~Soak() { qApp->removeEventFilter(&m_log); }

    // Empty when every invariant held after every action.
    QString run();

private:
    // ---- the program's windows, found the way a user sees them
    QMdiArea* area() const { return m_main->clientArea(); }
    QWindow* mainWindow() const { return m_main->windowHandle(); }
    Form* form(Kind k) const;
    Form* about() const;
    Menu* menu(const char* name) const { return m_main->findChild<Menu*>(QLatin1String(name)); }
    Hit hitTest(QWidget* top, QPoint p) const;

    // ---- the stream of actions
    void act();
    void actWhileHeld();
    void click(bool twice);
    void press();
    void pressAnother();
    void release();
    void move();
    void hover();
    void menuByMouse(int item);
    QMenu* openDropDownByKey();
    void menuByKey();
    void cancelMenu();
    void openAbout();
    void actOnAbout();
    void manageWindow();
    void minimiseFrame();
    void dropDownTakesTheMouse();
    void closeMain();
    void letGo();

    std::optional<QPoint> pressPoint();
    QPoint anyPoint();
    QPoint pointFor(QWidget* top, QWidget* grabber);
    Qt::MouseButton pickButton(Qt::MouseButtons exclude = {});
    Qt::KeyboardModifiers pickModifiers();
    bool activate(QWidget* window);
    bool menuBarAtRest();
    bool waitFor(const std::function<bool()>& condition);
    void sendKey(QWidget* to, QChar upper, Qt::KeyboardModifiers mods = {});

    // ---- the account of what must happen
    void startProgram();
    void expectPress(QWidget* top, Qt::MouseButton b, QPoint p, bool doubleClick = false);
    void expectRelease(QWidget* top, Qt::MouseButton b, QPoint p);
    void deliver(QWidget* top, QWidget* target, QEvent::Type type, Qt::MouseButton b, QPoint p, bool wentDown = true);
    void clicked(QWidget* target, Qt::MouseButton b);
    void grabberLoses(Qt::MouseButtons buttons);
    void expectShown(Kind k);

    // ---- the invariants
    bool checkAll();
    bool checkDeliveries();
    bool checkWindows();
    bool checkOperation(Kind k);
    bool checkInput(const Form& w, const char* picture, const char* pair, bool level, const QImage& rest,
                    const QImage& active);
    bool checkPair(const Form& w, const char* pair, bool level);
    bool checkLook(Look& look, QWidget* window);
    bool checkAbout();
    bool checkShell();
    bool checkFrontAndActive(Kind k);

    void settle();
    void note(const QString& what);
    bool fail(const QString& why);
    QString report() const;

    const quint32 m_seed;
    const int m_actions;
    Random m_random;
    Pictures m_pictures;
    DeliveryLog m_log;
    LoopGuard m_loopGuard;
    std::vector<Delivery> m_expected;

    QPointer<FrmMain> m_main;
    Operation m_op[Kinds];
    bool m_aboutOpen = false;
    QPointer<Form> m_aboutWindow; // the About window that is open
    QRect m_aboutPlace;
    Look m_looks[Kinds];
    Look m_aboutLook;
    std::size_t m_expectedCalls = 0;
    std::size_t m_checkedCalls = 0;

    Qt::MouseButtons m_held;
    QPointer<QWidget> m_grabber; // took the first press; gets every mouse event until all buttons are up
    Qt::MouseButtons m_armed;    // buttons pressed on the grabber whose release can still make a Click
    Qt::MouseButtons m_grabDown; // buttons that went down on the grabber, their release not yet reported
    bool m_ownGrab = false;      // the grabber took the mouse itself; its grab ends when m_grabDown is up
    QPoint m_pointer;            // in the main window

    int m_number = 0;
    std::deque<QString> m_history;
    QString m_failure;
    bool m_mainClosed = false;
    int m_restarts = 0;
};

// ---- finding windows and what lies under a point ---------------------------------

Form* Soak::form(Kind k) const
{
    if (!m_main)
        return nullptr;
    for (QMdiSubWindow* sub : area()->subWindowList()) {
        auto* f = qobject_cast<Form*>(sub->widget());
        if (f && f->objectName() == QLatin1String(FormNames[k]) && !f->isUnloaded())
            return f;
    }
    return nullptr;
}

Form* Soak::about() const
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<Form*>(w);
        if (f && f->objectName() == QLatin1String("frmAbout") && !f->isUnloaded())
            return f;
    }
    return nullptr;
}

// The front-most control at `at` (in `parent`'s coordinates) that takes the
// mouse, going down into frames. Lines and shapes take none: drawn by their
// container, a press on them belongs to whatever widget lies there.
QWidget* deepest(QWidget* parent, QPoint at)
{
    const QObjectList& children = parent->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        if (w->geometry().contains(at))
            return deepest(w, at - w->pos());
    }
    return parent;
}

Hit Soak::hitTest(QWidget* top, QPoint p) const
{
    if (top != m_main)
        return {deepest(top, p), false};
    QWidget* viewport = area()->viewport();
    const QPoint inViewport = viewport->mapFrom(top, p);
    if (!viewport->rect().contains(inViewport))
        return {m_main->menuBar(), true};
    const QList<QMdiSubWindow*> subs = area()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        QMdiSubWindow* sub = *it;
        if (!sub->isVisible() || !sub->geometry().contains(inViewport))
            continue;
        QWidget* f = sub->widget();
        const QPoint inForm = f->mapFrom(top, p);
        if (sub->isMinimized() || !f->isVisible() || !f->rect().contains(inForm))
            return {sub, true};
        return {deepest(f, inForm), false};
    }
    return {viewport, false};
}

// ---- the account -------------------------------------------------------------

void Soak::startProgram()
{
    guard([] { workbench::startUp(); });
    m_main = &workbench::frmMain();
    for (Operation& op : m_op)
        op = Operation{};
    m_pointer = QPoint(m_main->width() / 2, m_main->height() / 2);
    m_mainClosed = false;
}

void Soak::expectPress(QWidget* top, Qt::MouseButton b, QPoint p, bool doubleClick)
{
    QWidget* target;
    if (m_held == Qt::NoButton) {
        target = hitTest(top, p).widget;
        m_grabber = target;
        m_grabDown = {};
        m_armed = {};
        m_ownGrab = false;
    } else if (m_grabber) {
        target = m_grabber;
    } else {
        // The grab was lost (its widget was hidden or destroyed): a further
        // press goes to what lies under the pointer. A control there takes
        // the mouse itself until the buttons pressed on it are up; anything
        // else gets no release.
        target = hitTest(top, p).widget;
        if (qobject_cast<const Control*>(target)) {
            m_grabber = target;
            m_grabDown = {};
            m_armed = {};
            m_ownGrab = true;
        }
    }
    m_held |= b;
    // Qt still sends presses to a grabber that was hidden; it takes none.
    const bool shown = target && target->isVisible();
    if (target && target == m_grabber && shown)
        m_grabDown |= b;
    deliver(top, target, doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, b, p, shown);
}

void Soak::expectRelease(QWidget* top, Qt::MouseButton b, QPoint p)
{
    m_held &= ~b;
    if (m_grabber) {
        // A button pressed elsewhere before the grab comes up on the grabber
        // too, but makes no MouseUp there.
        const bool wentDown = m_grabDown & b;
        m_grabDown &= ~b;
        deliver(top, m_grabber, QEvent::MouseButtonRelease, b, p, wentDown);
        if (m_ownGrab && m_grabDown == Qt::NoButton)
            m_grabber = nullptr;
    }
    if (m_held == Qt::NoButton)
        m_grabber = nullptr;
}

void Soak::deliver(QWidget* top, QWidget* target, QEvent::Type type, Qt::MouseButton b, QPoint p, bool wentDown)
{
    if (!target || !isControl(target))
        return;
    m_expected.push_back({target, nameOf(target), type, b});
    if (!wentDown)
        return;

    if (isPushButton(target)) {
        m_op[Not].pressed = type != QEvent::MouseButtonRelease; // MouseDown or MouseUp, for every button
        return;
    }
    const bool grabber = target == m_grabber;
    if (type == QEvent::MouseButtonPress) {
        if (grabber)
            m_armed |= b;
    } else if (type == QEvent::MouseButtonDblClick) {
        m_armed &= ~b; // the second press of a double click makes no Click
    } else if (grabber) {
        const bool over = QRect(target->mapTo(top, QPoint()), target->size()).contains(p);
        const bool click = (m_armed & b) && over;
        m_armed &= ~b;
        if (click)
            clicked(target, b);
    }
}

// The control that holds the mouse loses it while these buttons pressed on
// it are down: it reports their release at once, and none of them makes a
// Click. A grab the control took itself ends with them; Qt's outlasts them,
// and further presses and releases still come to the control.
void Soak::grabberLoses(Qt::MouseButtons buttons)
{
    const Qt::MouseButtons lost = m_grabDown & buttons;
    if (!lost || !qobject_cast<const Control*>(m_grabber.data()))
        return;
    if (isPushButton(m_grabber))
        m_op[Not].pressed = false;
    m_armed &= ~lost;
    m_grabDown &= ~lost;
    if (m_ownGrab && m_grabDown == Qt::NoButton)
        m_grabber = nullptr;
}

void Soak::clicked(QWidget* target, Qt::MouseButton b)
{
    const QString name = target->objectName();
    const Form* window = formOf(target);
    const QString windowName = window ? window->objectName() : QString();
    for (Kind k : {And, Or}) {
        if (windowName != QLatin1String(FormNames[k]))
            continue;
        if (name == QLatin1String("imgX1"))
            m_op[k].x1 = !m_op[k].x1;
        else if (name == QLatin1String("imgX2"))
            m_op[k].x2 = !m_op[k].x2;
    }
    if (windowName == QLatin1String("frmAbout")) {
        if (name == QLatin1String("lblWebSite"))
            ++m_expectedCalls;
        else if (name == QLatin1String("cmdOK") && b == Qt::LeftButton)
            m_aboutOpen = false;
    }
}

void Soak::expectShown(Kind k)
{
    if (!m_op[k].open)
        m_op[k] = Operation{}; // built anew, in its design state
    m_op[k].minimised = false;
}

// ---- choosing actions ----------------------------------------------------------

void Soak::act()
{
    if (m_held != Qt::NoButton)
        return actWhileHeld();
    const int roll = m_random.below(100);
    if (roll < 28)
        return click(false);
    if (roll < 36)
        return click(true);
    if (roll < 48)
        return press();
    if (roll < 52)
        return hover();
    if (roll < 57)
        return menuByMouse(m_random.below(4));
    if (roll < 62)
        return menuByKey();
    if (roll < 64)
        return cancelMenu();
    if (roll < 67)
        return openAbout();
    if (roll < 78)
        return m_aboutOpen ? actOnAbout() : openAbout();
    if (roll < 99)
        return manageWindow();
    return closeMain();
}

void Soak::actWhileHeld()
{
    const int roll = m_random.below(100);
    if (roll < 45)
        return release();
    if (roll < 68)
        return move();
    if (roll < 82 && m_held != (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))
        return pressAnother();
    if (roll < 82)
        return move();
    // As from the keyboard: the mouse is busy.
    if (roll < 92)
        return manageWindow();
    if (roll < 96)
        return minimiseFrame();
    return dropDownTakesTheMouse();
}

// A point for a press: on a control, on a window's empty space or on the
// frame's empty client area, never on a title bar or the menu bar.
std::optional<QPoint> Soak::pressPoint()
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QPoint p = anyPoint();
        if (!hitTest(m_main, p).frame)
            return p;
    }
    return std::nullopt;
}

// Where the visible controls of `window` lie, widgets and the lines and
// shapes their containers draw, in `to`'s coordinates.
QList<QRect> controlPlaces(QWidget* window, QWidget* to)
{
    QList<QRect> places;
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisibleTo(window))
            places << QRect(c->mapTo(to, QPoint()), c->size());
    for (GraphicalControl* g : window->findChildren<GraphicalControl*>()) {
        auto* container = static_cast<QWidget*>(g->parent());
        if (g->Visible() && (container == window || container->isVisibleTo(window)))
            places << g->geometry().translated(container->mapTo(to, QPoint()));
    }
    return places;
}

QPoint Soak::anyPoint()
{
    QList<Form*> shown;
    for (Kind k : {And, Or, Not})
        if (Form* f = form(k); f && f->isVisible())
            shown << f;
    const int roll = m_random.below(100);
    QPoint p;
    if (!shown.isEmpty() && roll < 80) {
        Form* f = m_random.pick(shown);
        if (roll < 56) {
            p = m_random.in(m_random.pick(controlPlaces(f, m_main)));
        } else {
            p = f->mapTo(m_main, m_random.in(f->rect()));
        }
    } else if (roll < 95) {
        QWidget* viewport = area()->viewport();
        p = viewport->mapTo(m_main, m_random.in(viewport->rect()));
    } else {
        p = m_random.in(m_main->rect());
    }
    return m_main->rect().contains(p) ? p : m_main->rect().center();
}

// Where the pointer goes while buttons are held: back onto the control that
// holds the mouse, or anywhere in the window.
QPoint Soak::pointFor(QWidget* top, QWidget* grabber)
{
    if (grabber && grabber->isVisible() && grabber->window() == top && m_random.percent(50)) {
        const QPoint p = grabber->mapTo(top, m_random.in(grabber->rect()));
        if (top->rect().contains(p))
            return p;
    }
    return top == m_main ? anyPoint() : m_random.in(top->rect());
}

Qt::MouseButton Soak::pickButton(Qt::MouseButtons exclude)
{
    QList<Qt::MouseButton> buttons;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (!(exclude & b))
            buttons << b;
    return m_random.pick(buttons);
}

Qt::KeyboardModifiers Soak::pickModifiers()
{
    Qt::KeyboardModifiers mods;
    if (m_random.percent(20))
        mods |= Qt::ShiftModifier;
    if (m_random.percent(20))
        mods |= Qt::ControlModifier;
    if (m_random.percent(20))
        mods |= Qt::AltModifier;
    return mods;
}

bool Soak::waitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 100 && !condition(); ++i)
        QCoreApplication::processEvents();
    return condition();
}

// Keys go to the active window only, so the user first brings it forward.
bool Soak::activate(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return true;
    window->activateWindow();
    return waitFor([window] { return QApplication::activeWindow() == window; })
        || fail(QStringLiteral("%1 could not be made the active window").arg(window->objectName()));
}

// After an access key for a top-level item the menu bar keeps that item lit
// for a tenth of a second, and a click meanwhile does not open a drop-down.
// No hand is that quick: the next menu command waits until it goes out.
bool Soak::menuBarAtRest()
{
    QMenuBar* bar = m_main->menuBar();
    return !bar->activeAction() || QTest::qWaitFor([bar] { return !bar->activeAction(); }, 2000)
        || fail(QStringLiteral("the menu bar keeps %1 lit").arg(nameOf(bar->activeAction())));
}

// Cyrillic keys cannot go through QTest::keyClick: they are sent with their text.
void Soak::sendKey(QWidget* to, QChar upper, Qt::KeyboardModifiers mods)
{
    const QString keyText = QString(upper).toLower();
    QTest::sendKeyEvent(QTest::Press, to, Qt::Key(upper.unicode()), keyText, mods);
    QTest::sendKeyEvent(QTest::Release, to, Qt::Key(upper.unicode()), keyText, mods);
}

// ---- mouse actions on the main window ---------------------------------------------

void Soak::click(bool twice)
{
    const std::optional<QPoint> p = pressPoint();
    if (!p)
        return note(QStringLiteral("no place to click"));
    const Qt::MouseButton b = pickButton();
    const Qt::KeyboardModifiers mods = pickModifiers();
    note(QStringLiteral("%1 %2 at %3 on %4")
             .arg(twice ? "double-click" : "click", buttonName(b, mods), at(*p), nameOf(hitTest(m_main, *p).widget)));
    expectPress(m_main, b, *p);
    expectRelease(m_main, b, *p);
    if (twice) {
        expectPress(m_main, b, *p, true);
        expectRelease(m_main, b, *p);
        QTest::mouseDClick(mainWindow(), b, mods, *p);
    } else {
        QTest::mouseClick(mainWindow(), b, mods, *p);
    }
    m_pointer = *p;
}

void Soak::press()
{
    const std::optional<QPoint> p = pressPoint();
    if (!p)
        return note(QStringLiteral("no place to press"));
    const Qt::MouseButton b = pickButton();
    const Qt::KeyboardModifiers mods = pickModifiers();
    note(QStringLiteral("press %1 at %2 on %3").arg(buttonName(b, mods), at(*p), nameOf(hitTest(m_main, *p).widget)));
    expectPress(m_main, b, *p);
    QTest::mousePress(mainWindow(), b, mods, *p);
    m_pointer = *p;
}

void Soak::pressAnother()
{
    const std::optional<QPoint> p = pressPoint();
    if (!p)
        return move();
    const Qt::MouseButton b = pickButton(m_held);
    note(QStringLiteral("press %1 as well at %2 (held by %3)").arg(buttonName(b), at(*p), nameOf(m_grabber)));
    expectPress(m_main, b, *p);
    QTest::mousePress(mainWindow(), b, {}, *p);
    m_pointer = *p;
}

void Soak::release()
{
    QList<Qt::MouseButton> held;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (m_held & b)
            held << b;
    const Qt::MouseButton b = m_random.pick(held);
    const QPoint p = m_random.percent(30) ? m_pointer : pointFor(m_main, m_grabber);
    note(QStringLiteral("release %1 at %2 (held by %3)").arg(buttonName(b), at(p), nameOf(m_grabber)));
    expectRelease(m_main, b, p);
    QTest::mouseRelease(mainWindow(), b, {}, p);
    m_pointer = p;
}

// The pointer goes somewhere with no button down: over a control, a window's
// empty space, the frame's client area or a title bar.
void Soak::hover()
{
    QPoint p = anyPoint();
    QList<QMdiSubWindow*> titled;
    for (QMdiSubWindow* sub : area()->subWindowList())
        if (sub->isVisible() && !sub->isMinimized())
            titled << sub;
    if (!titled.isEmpty() && m_random.percent(50)) {
        // The title bar, with its icon and buttons: the strip above the client area.
        QMdiSubWindow* sub = m_random.pick(titled);
        const QRect bar(0, 0, sub->width(), sub->widget()->mapTo(sub, QPoint()).y());
        p = sub->mapTo(m_main, m_random.in(bar));
    }
    if (hitTest(m_main, p).widget == m_main->menuBar())
        return note(QStringLiteral("no place to hover"));
    note(QStringLiteral("hover at %1 over %2").arg(at(p), nameOf(hitTest(m_main, p).widget)));
    QTest::mouseMove(mainWindow(), p);
    m_pointer = p;
}

void Soak::move()
{
    const QPoint p = pointFor(m_main, m_grabber);
    note(QStringLiteral("move to %1 (held by %2)").arg(at(p), nameOf(m_grabber)));
    QTest::mouseMove(mainWindow(), p);
    m_pointer = p;
}

// Lets go of every button still down, as at the end of the run.
void Soak::letGo()
{
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (!(m_held & b))
            continue;
        note(QStringLiteral("release %1 at %2").arg(buttonName(b), at(m_pointer)));
        expectRelease(m_main, b, m_pointer);
        QTest::mouseRelease(mainWindow(), b, {}, m_pointer);
    }
}

// ---- the menu -----------------------------------------------------------------

// Items 0 to 2 in the drop-down, 3 the About entry of the menu bar.
void Soak::menuByMouse(int item)
{
    if (!menuBarAtRest())
        return;
    QMenuBar* bar = m_main->menuBar();
    if (item == 3) {
        note(QStringLiteral("menu by mouse: О программе..."));
        m_aboutOpen = true;
        QTest::mouseClick(mainWindow(), Qt::LeftButton, {},
                          bar->mapTo(m_main, bar->actionGeometry(menu("mnuAbout")).center()));
        // The hand moves on; the item under it stays lit until it does.
        QTest::mouseMove(mainWindow(), m_pointer);
        return;
    }
    const Kind k = Kind(item);
    note(QStringLiteral("menu by mouse: Кварелин, %1").arg(QLatin1String(MenuNames[k])));
    QMenu* dropDown = menu("mnuWindow")->menu();
    QTest::mouseClick(mainWindow(), Qt::LeftButton, {},
                      bar->mapTo(m_main, bar->actionGeometry(menu("mnuWindow")).center()));
    if (!waitFor([dropDown] { return dropDown->isVisible(); })) {
        fail(QStringLiteral("a click on \"&Кварелин\" did not open its drop-down"));
        return;
    }
    expectShown(k);
    QTest::mouseClick(dropDown->windowHandle(), Qt::LeftButton, {},
                      dropDown->actionGeometry(menu(MenuNames[k])).center());
    if (!waitFor([dropDown] { return !dropDown->isVisible(); }))
        fail(QStringLiteral("the drop-down stayed open after its item was chosen"));
    else
        checkFrontAndActive(k);
}

// Alt+К in the active frame: the drop-down, open, or nullptr when it did not open.
QMenu* Soak::openDropDownByKey()
{
    if (!activate(m_main) || !menuBarAtRest())
        return nullptr;
    QMenu* dropDown = menu("mnuWindow")->menu();
    sendKey(m_main, KeyKvarelin, Qt::AltModifier);
    if (!waitFor([dropDown] { return dropDown->isVisible(); })) {
        fail(QStringLiteral("Alt+К did not open the drop-down"));
        return nullptr;
    }
    return dropDown;
}

void Soak::menuByKey()
{
    const Kind k = Kind(m_random.below(3));
    note(QStringLiteral("menu by key: Alt+К, %1").arg(AccessKeys[k]));
    QMenu* dropDown = openDropDownByKey();
    if (!dropDown)
        return;
    expectShown(k);
    sendKey(dropDown, AccessKeys[k]);
    if (!waitFor([dropDown] { return !dropDown->isVisible(); }))
        fail(QStringLiteral("the drop-down stayed open after its access key"));
    else
        checkFrontAndActive(k);
}

// Opens the drop-down and leaves it with Esc, twice: once for the drop-down,
// once for the menu bar.
void Soak::cancelMenu()
{
    note(QStringLiteral("Alt+К, then Esc twice"));
    QMenu* dropDown = openDropDownByKey();
    if (!dropDown)
        return;
    QTest::keyClick(dropDown, Qt::Key_Escape);
    if (!waitFor([dropDown] { return !dropDown->isVisible(); })) {
        fail(QStringLiteral("Esc did not close the drop-down"));
        return;
    }
    QTest::keyClick(m_main->menuBar(), Qt::Key_Escape);
}

void Soak::openAbout()
{
    if (m_random.percent(50))
        return menuByMouse(3);
    note(QStringLiteral("Alt+О"));
    if (!activate(m_main) || !menuBarAtRest())
        return;
    m_aboutOpen = true;
    sendKey(m_main, KeyAbout, Qt::AltModifier);
}

// ---- the About window --------------------------------------------------------------

void Soak::actOnAbout()
{
    Form* a = about();
    if (!a) {
        fail(QStringLiteral("the About window is not open"));
        return;
    }
    QWindow* window = a->windowHandle();
    const int roll = m_random.below(100);

    if (roll < 60) {
        // The mouse: on the link, on OK, on the labels, the line or the background.
        QPoint p;
        if (roll < 15) {
            p = m_random.in(a->control<Label>("lblWebSite").geometry().intersected(a->rect()));
        } else if (roll < 40) {
            p = m_random.in(m_random.pick(controlPlaces(a, a)).intersected(a->rect()));
        } else {
            p = m_random.in(a->rect());
        }
        QWidget* under = hitTest(a, p).widget;
        const Qt::MouseButton b = pickButton();
        const Qt::KeyboardModifiers mods = pickModifiers();
        const int how = m_random.below(3);
        if (how == 1 && under->objectName() != QLatin1String("cmdOK")) {
            // A double click on OK would send its second half to a closed window.
            note(QStringLiteral("About: double-click %1 at %2 on %3").arg(buttonName(b, mods), at(p), nameOf(under)));
            expectPress(a, b, p);
            expectRelease(a, b, p);
            expectPress(a, b, p, true);
            expectRelease(a, b, p);
            QTest::mouseDClick(window, b, mods, p);
        } else if (how == 2) {
            // Held while the pointer leaves, and maybe comes back before the release.
            const QPoint away = m_random.in(a->rect());
            const QPoint back = m_random.percent(50) ? p : away;
            note(QStringLiteral("About: press %1 at %2 on %3, move to %4, release at %5")
                     .arg(buttonName(b, mods), at(p), nameOf(under), at(away), at(back)));
            expectPress(a, b, p);
            QTest::mousePress(window, b, mods, p);
            QTest::mouseMove(window, away);
            QTest::mouseMove(window, back);
            expectRelease(a, b, back);
            QTest::mouseRelease(window, b, mods, back);
        } else {
            note(QStringLiteral("About: click %1 at %2 on %3").arg(buttonName(b, mods), at(p), nameOf(under)));
            expectPress(a, b, p);
            expectRelease(a, b, p);
            QTest::mouseClick(window, b, mods, p);
        }
        return;
    }
    if (roll < 90) {
        const int key = m_random.below(4);
        const char* names[] = {"Enter", "keypad Enter", "Esc", "Space"};
        note(QStringLiteral("About: %1").arg(QLatin1String(names[key])));
        if (!activate(a))
            return;
        m_aboutOpen = false;
        if (key == 0)
            QTest::keyClick(window, Qt::Key_Return);
        else if (key == 1)
            QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        else if (key == 2)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::keyClick(window, Qt::Key_Space);
        return;
    }
    note(QStringLiteral("About: closed by its close box"));
    m_aboutOpen = false;
    window->close();
}

// ---- minimise, restore and close, as the title bar's buttons do ----------------------

void Soak::manageWindow()
{
    QList<Kind> open;
    for (Kind k : {And, Or, Not})
        if (m_op[k].open)
            open << k;
    if (open.isEmpty())
        return m_held == Qt::NoButton ? menuByMouse(m_random.below(3)) : move();
    const Kind k = m_random.pick(open);
    QMdiSubWindow* sub = form(k)->subWindow();
    const int roll = m_random.below(100);
    if (roll < 40) {
        note(QStringLiteral("minimise %1").arg(QLatin1String(FormNames[k])));
        m_op[k].minimised = true;
        // Minimising hides the window's client area. Qt lets go of the mouse
        // when the widget that holds it is hidden, not when its container is.
        if (m_grabber == form(k))
            m_grabber = nullptr;
        else if (m_grabber && form(k)->isAncestorOf(m_grabber))
            grabberLoses(m_grabDown);
        sub->showMinimized();
    } else if (roll < 80) {
        note(QStringLiteral("restore %1").arg(QLatin1String(FormNames[k])));
        m_op[k].minimised = false;
        sub->showNormal();
    } else {
        note(QStringLiteral("close %1").arg(QLatin1String(FormNames[k])));
        m_op[k].open = false;
        if (m_grabber && form(k)->isAncestorOf(m_grabber))
            grabberLoses(m_grabDown);
        sub->close();
    }
}

// The window manager's key minimises the frame while buttons are held, and
// the user restores it: every control in it is hidden in between.
void Soak::minimiseFrame()
{
    note(QStringLiteral("minimise the main window and restore it (held by %1)").arg(nameOf(m_grabber)));
    // On the offscreen platform a frame minimised while its menu bar still
    // shows an access key's item lit opens the drop-down at the next hover.
    // No hand is that quick.
    if (!menuBarAtRest())
        return;
    if (m_grabber && m_grabber->window() == m_main)
        grabberLoses(m_grabDown);
    m_main->showMinimized();
    QCoreApplication::processEvents();
    m_main->showMaximized();
    activate(m_main); // as the window manager does when it restores a window
}

// Alt+К while buttons are held: the drop-down takes the mouse, every button
// comes up away from it and from the menu bar, and Esc twice closes it.
void Soak::dropDownTakesTheMouse()
{
    note(QStringLiteral("Alt+К while held by %1, release every button, Esc twice").arg(nameOf(m_grabber)));
    QMenu* dropDown = openDropDownByKey();
    if (!dropDown)
        return;
    const QRect menuArea(m_main->mapFromGlobal(dropDown->pos()), dropDown->size());
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (!(m_held & b))
            continue;
        QWidget* viewport = area()->viewport();
        QPoint p;
        do
            p = viewport->mapTo(m_main, m_random.in(viewport->rect()));
        while (menuArea.contains(p));
        m_held &= ~b;
        grabberLoses(b);
        QTest::mouseRelease(mainWindow(), b, {}, p);
        m_pointer = p;
    }
    m_grabber = nullptr;
    QTest::keyClick(dropDown, Qt::Key_Escape);
    if (!waitFor([dropDown] { return !dropDown->isVisible(); })) {
        fail(QStringLiteral("Esc did not close the drop-down"));
        return;
    }
    QTest::keyClick(m_main->menuBar(), Qt::Key_Escape);
}

void Soak::closeMain()
{
    note(QStringLiteral("close the main window"));
    m_mainClosed = true;
    for (Operation& op : m_op)
        op.open = false;
    m_main->windowHandle()->close();
}

// ---- the invariants -------------------------------------------------------------

bool Soak::checkAll()
{
    if (!s_problems.isEmpty())
        return fail(QStringLiteral("the program reported: ") + s_problems.join(QLatin1String(" | ")));
    return checkDeliveries() && checkWindows() && checkOperation(And) && checkOperation(Or) && checkOperation(Not)
        && checkAbout() && checkShell();
}

bool Soak::checkDeliveries()
{
    if (m_log.deliveries == m_expected)
        return true;
    QStringList expected, actual;
    for (const Delivery& d : m_expected)
        expected << d.text();
    for (const Delivery& d : m_log.deliveries)
        actual << d.text();
    return fail(QStringLiteral("the controls received [%1] where [%2] was due")
                    .arg(actual.join(QLatin1String("; ")), expected.join(QLatin1String("; "))));
}

bool Soak::checkWindows()
{
    int mains = 0, abouts = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmMain"))
            ++mains;
        else if (w->objectName() == QLatin1String("frmAbout"))
            ++abouts;
        else if (w->isVisible() && qstrcmp(w->metaObject()->className(), "QTipLabel") != 0)
            return fail(QStringLiteral("a stray window is open: ") + describeWindow(w));
    }
    if (m_mainClosed && m_main)
        return fail(QStringLiteral("the main window was not destroyed when it closed"));
    if (mains != (m_main ? 1 : 0))
        return fail(QStringLiteral("%1 main windows").arg(mains));
    if (abouts != (m_aboutOpen ? 1 : 0))
        return fail(QStringLiteral("%1 About windows where %2 was due").arg(abouts).arg(m_aboutOpen ? 1 : 0));
    if (QApplication::activePopupWidget())
        return fail(QStringLiteral("a popup stayed open: ") + describeWindow(QApplication::activePopupWidget()));
    if (QApplication::activeModalWidget())
        return fail(QStringLiteral("a modal window is open: ") + describeWindow(QApplication::activeModalWidget()));
    if (!m_main)
        return true;
    if (!m_main->isVisible() || !m_main->isMaximized())
        return fail(QStringLiteral("the main window is not shown maximised"));

    const QList<QMdiSubWindow*> subs = area()->subWindowList();
    int expected = 0;
    for (Kind k : {And, Or, Not}) {
        expected += m_op[k].open;
        int n = 0;
        for (QMdiSubWindow* sub : subs)
            n += sub->widget() && sub->widget()->objectName() == QLatin1String(FormNames[k]);
        if (n != (m_op[k].open ? 1 : 0))
            return fail(QStringLiteral("%1 windows %2 where %3 was due")
                            .arg(n)
                            .arg(QLatin1String(FormNames[k]))
                            .arg(m_op[k].open ? 1 : 0));
    }
    if (subs.size() != expected)
        return fail(QStringLiteral("%1 child windows where %2 were due").arg(subs.size()).arg(expected));
    return true;
}

bool Soak::checkPair(const Form& w, const char* pair, bool level)
{
    const ControlArray<Label> labels = w.array<Label>(pair);
    for (int i : {0, 1}) {
        const Label& label = labels(i);
        if (label.Caption() != levelText(level) || label.ForeColor() != (level ? Red : Blue))
            return fail(QStringLiteral("%1/%2(%3) shows \"%4\" in %5 where the level is %6")
                            .arg(w.objectName(), QLatin1String(pair))
                            .arg(i)
                            .arg(label.Caption())
                            .arg(label.ForeColor(), 8, 16, QLatin1Char('0'))
                            .arg(int(level)));
    }
    return true;
}

bool Soak::checkInput(const Form& w, const char* picture, const char* pair, bool level, const QImage& rest,
                      const QImage& active)
{
    if (rgb(w.control<Image>(picture).picture().toImage()) != (level ? active : rest))
        return fail(QStringLiteral("%1/%2 shows the wrong picture for level %3")
                        .arg(w.objectName(), QLatin1String(picture))
                        .arg(int(level)));
    return checkPair(w, pair, level);
}

bool Soak::checkOperation(Kind k)
{
    const Operation& op = m_op[k];
    if (!op.open)
        return true;
    Form* w = form(k);
    QMdiSubWindow* sub = w->subWindow();
    const QString name = w->objectName();
    if (sub->isMinimized() != op.minimised)
        return fail(QStringLiteral("%1 is %2minimised").arg(name, sub->isMinimized() ? "" : "not "));
    if (sub->isMaximized() || w->isMaximized() || (sub->windowFlags() & Qt::WindowMaximizeButtonHint))
        return fail(name + QStringLiteral(" is maximised or can be"));
    if (w->size() != QSize(484, 419))
        return fail(QStringLiteral("%1 has a client area of %2x%3").arg(name).arg(w->width()).arg(w->height()));
    if (!op.minimised && (!w->isVisible() || sub->pos() != QPoint(0, 0)))
        return fail(QStringLiteral("%1 is not shown at its place: visible %2 at %3")
                        .arg(name)
                        .arg(w->isVisible())
                        .arg(at(sub->pos())));

    bool y;
    if (k == Not) {
        if (!checkInput(*w, "imgX", "lblX", op.pressed, m_pictures.buttonUp, m_pictures.buttonDown))
            return false;
        y = !op.pressed;
    } else {
        if (!checkInput(*w, "imgX1", "lblX1", op.x1, m_pictures.switchOpen, m_pictures.switchClosed)
            || !checkInput(*w, "imgX2", "lblX2", op.x2, m_pictures.switchOpen, m_pictures.switchClosed))
            return false;
        y = k == And ? op.x1 && op.x2 : op.x1 || op.x2;
    }
    if (!checkPair(*w, "lblY", y))
        return false;
    if (rgb(w->control<Image>("imgY").picture().toImage()) != (y ? m_pictures.lampOn : m_pictures.lampOff))
        return fail(QStringLiteral("%1/imgY shows the wrong lamp for Y = %2").arg(name).arg(int(y)));

    // The figure in front is hidden to show the one behind; that one never changes.
    const Image& img0 = w->control<Image>("img0");
    const Image& img1 = w->control<Image>("img1");
    const Image& front = k == Not ? img1 : img0;
    const Image& back = k == Not ? img0 : img1;
    if (w->children().indexOf(const_cast<Image*>(&front)) < w->children().indexOf(const_cast<Image*>(&back)))
        return fail(name + QStringLiteral(": the figures are stacked the wrong way round"));
    if (back.isHidden() || front.isHidden() != (k == Not ? !y : y))
        return fail(QStringLiteral("%1 shows the wrong figure for Y = %2 (img0 %3, img1 %4)")
                        .arg(name)
                        .arg(int(y))
                        .arg(!img0.isHidden())
                        .arg(!img1.isHidden()));

    if (!m_held && m_op[Not].pressed && k == Not)
        return fail(QStringLiteral("frmNot stays pressed while no mouse button is held"));

    const std::vector<Cell>& table = TruthTables[k];
    if (w->array<Label>("Label4").size() != int(table.size()))
        return fail(name + QStringLiteral(": the truth table has the wrong number of values"));
    for (const Cell& cell : table) {
        const Label& label = w->control<Label>("Label4", cell.index);
        if (label.Caption() != levelText(cell.level) || label.ForeColor() != (cell.level ? Red : Blue))
            return fail(QStringLiteral("%1/Label4(%2) shows \"%3\" where the table has %4")
                            .arg(name)
                            .arg(cell.index)
                            .arg(label.Caption())
                            .arg(int(cell.level)));
    }
    return checkLook(m_looks[k], w);
}

// Every control stays inside its container and where it was; the labels that
// no handler writes keep their captions and colours.
bool Soak::checkLook(Look& look, QWidget* window)
{
    const bool first = look.window != window;
    if (first) {
        look.window = window;
        look.places.clear();
        look.labels.clear();
        look.drawn.clear();
    }
    for (QWidget* c : window->findChildren<QWidget*>()) {
        QRect place = c->geometry();
        const QRect container = c->parentWidget()->rect();
        // The link's lower edge lies just below the About window's client area, which cuts it off.
        if (c->objectName() == QLatin1String("lblWebSite"))
            place.setBottom(std::min(place.bottom(), container.bottom()));
        if (!container.contains(place))
            return fail(QStringLiteral("%1 at %2 %3x%4 reaches outside its container")
                            .arg(nameOf(c), at(c->pos()))
                            .arg(c->width())
                            .arg(c->height()));
        if (first)
            look.places.insert(c, c->geometry());
        else if (look.places.value(c) != c->geometry())
            return fail(nameOf(c) + QStringLiteral(" moved or changed its size"));
    }
    const QList<GraphicalControl*> drawn = window->findChildren<GraphicalControl*>();
    for (const GraphicalControl* g : drawn) {
        if (!static_cast<QWidget*>(g->parent())->rect().contains(g->geometry()))
            return fail(nameOf(g) + QStringLiteral(" reaches outside its container"));
        const QRect place = g->Visible() ? g->geometry() : QRect();
        const auto* label = qobject_cast<const Label*>(g);
        const bool staticLabel = label && !isLiveLabel(g->objectName());
        if (first) {
            look.drawn.insert(g, place);
            if (staticLabel)
                look.labels.insert(label, {label->Caption(), label->ForeColor()});
            continue;
        }
        if (look.drawn.value(g) != place)
            return fail(nameOf(g) + QStringLiteral(" moved, changed its size or was hidden"));
        if (staticLabel && look.labels.value(label) != qMakePair(label->Caption(), label->ForeColor()))
            return fail(nameOf(g) + QStringLiteral(" changed its caption or colour to \"") + label->Caption() + '"');
    }
    if (!first && (look.places.size() != window->findChildren<QWidget*>().size() || look.drawn.size() != drawn.size()))
        return fail(window->objectName() + QStringLiteral(" gained or lost controls"));
    return true;
}

bool Soak::checkAbout()
{
    Form* a = about();
    if (!m_aboutOpen)
        return !a || fail(QStringLiteral("the About window is still open"));
    if (!a || !a->isVisible())
        return fail(QStringLiteral("the About window is not open"));
    if (a != m_aboutWindow) {
        if (m_aboutWindow)
            return fail(QStringLiteral("a second About window replaced the open one"));
        m_aboutWindow = a;
    }
    if (a->geometry() != m_aboutPlace)
        return fail(
            QStringLiteral("the About window stands at %1 %2x%3").arg(at(a->pos())).arg(a->width()).arg(a->height()));
    if (a->focusWidget() != &a->control<CommandButton>("cmdOK"))
        return fail(QStringLiteral("OK lost the focus to ") + nameOf(a->focusWidget()));
    return checkLook(m_aboutLook, a);
}

bool Soak::checkShell()
{
    for (; m_checkedCalls < s_shellCalls.size(); ++m_checkedCalls) {
        const ShellCall& call = s_shellCalls[m_checkedCalls];
        Form* a = m_aboutWindow ? m_aboutWindow.data() : about();
        if (!a)
            return fail(QStringLiteral("the shell was called with no About window open"));
        const QByteArray shown = a->control<Label>("lblWebSite").Caption().toLocal8Bit();
        if (call.owner != a->winId() || call.verb != std::optional<QByteArray>("Open")
            || call.file != std::optional<QByteArray>(shown) || call.parameters || call.directory
            || call.showCommand != 1)
            return fail(
                QStringLiteral(
                    "the shell was called with owner %1 (About %2), verb %3, file %4, parameters %5, directory %6, show %7")
                    .arg(call.owner)
                    .arg(a->winId())
                    .arg(QString::fromLocal8Bit(call.verb.value_or("null")),
                         QString::fromLocal8Bit(call.file.value_or("null")),
                         QString::fromLocal8Bit(call.parameters.value_or("null")),
                         QString::fromLocal8Bit(call.directory.value_or("null")))
                    .arg(call.showCommand));
    }
    if (!m_aboutOpen)
        m_aboutWindow = nullptr;
    if (s_shellCalls.size() != m_expectedCalls)
        return fail(QStringLiteral("the link opened the address %1 times where %2 were due")
                        .arg(s_shellCalls.size())
                        .arg(m_expectedCalls));
    return true;
}

bool Soak::checkFrontAndActive(Kind k)
{
    Form* w = form(k);
    if (!w)
        return fail(QStringLiteral("%1 is not open after its menu item").arg(QLatin1String(FormNames[k])));
    const QList<QMdiSubWindow*> stack = area()->subWindowList(QMdiArea::StackingOrder);
    if (area()->currentSubWindow() != w->subWindow() || stack.isEmpty() || stack.last() != w->subWindow())
        return fail(QStringLiteral("%1 is not the active window in front after its menu item")
                        .arg(QLatin1String(FormNames[k])));
    return true;
}

// ---- running -------------------------------------------------------------------

void Soak::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Soak::note(const QString& what)
{
    m_history.push_back(QStringLiteral("#%1 %2").arg(m_number).arg(what));
    while (m_history.size() > 12)
        m_history.pop_front();
}

bool Soak::fail(const QString& why)
{
    if (m_failure.isEmpty())
        m_failure = why;
    return false;
}

QString Soak::report() const
{
    QString history;
    for (const QString& line : m_history)
        history += QLatin1String("\n    ") + line;
    return QStringLiteral(
               "soak seed %1, action %2 of %3: %4\n  replay: KVARELIN_SOAK_SEED=%1 KVARELIN_SOAK_ACTIONS=%3\n  last actions:%5")
        .arg(m_seed)
        .arg(m_number)
        .arg(m_actions)
        .arg(m_failure, history);
}

QString Soak::run()
{
    startProgram();
    settle();
    if (!checkAll() || !checkFrontAndActive(Not))
        return report();
    for (m_number = 1; m_number <= m_actions + 1; ++m_number) {
        m_log.deliveries.clear();
        m_expected.clear();
        if (m_number <= m_actions)
            act();
        else
            letGo();
        settle();
        if (!m_failure.isEmpty() || !checkAll())
            return report();
        if (m_mainClosed) {
            // The program would end here, or with the About window; it starts again.
            note(QStringLiteral("start the program again"));
            ++m_restarts;
            startProgram();
            settle();
            if (!checkAll() || !checkFrontAndActive(Not))
                return report();
        }
    }
    qInfo("soak: %d actions, %d restarts, %d link clicks", m_actions, m_restarts, int(m_expectedCalls));
    return {};
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUserActions();
};

void TestSoak::initTestCase()
{
    installFontSubstitutes();
    setShellFunction(recordShell);
    setErrorReporter([](const RuntimeError& error) { s_problems << error.text(); });
    s_previousHandler = qInstallMessageHandler(recordMessage);
}

void TestSoak::cleanupTestCase()
{
    qInstallMessageHandler(s_previousHandler);
    setErrorReporter(nullptr);
    setShellFunction(nullptr);
    resetEnded();
}

void TestSoak::randomUserActions()
{
    bool ok = true;
    const QString seedText = qEnvironmentVariable("KVARELIN_SOAK_SEED");
    const quint32 seed = seedText.isEmpty() ? std::random_device{}() : seedText.toUInt(&ok);
    QVERIFY2(ok, "KVARELIN_SOAK_SEED is not a number from 0 to 4294967295");
    const QString actionsText = qEnvironmentVariable("KVARELIN_SOAK_ACTIONS");
    const int actions = actionsText.isEmpty() ? DefaultActions : actionsText.toInt(&ok);
    QVERIFY2(ok && actions > 0, "KVARELIN_SOAK_ACTIONS is not a positive number");
    qInfo("soak: seed %u, %d actions (replay with KVARELIN_SOAK_SEED=%u)", seed, actions, seed);

    QElapsedTimer clock;
    clock.start();
    QString failure;
    {
        Soak soak(seed, actions);
        failure = soak.run();
    }
    const bool allClosed = testing::closeAllWindows();
    qInfo("soak: %lld ms", clock.elapsed());
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
    QVERIFY(allClosed);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
