#include "form.h"

#include "taskbar.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace forms {

namespace {

WindowState windowStateOf(const QWidget* window)
{
    if (window->isMinimized())
        return WindowState::Minimized;
    if (window->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

void applyWindowState(QWidget* window, WindowState state)
{
    if (windowStateOf(window) == state && window->isVisible())
        return;
    switch (state) {
    case WindowState::Minimized:
        window->showMinimized();
        break;
    case WindowState::Maximized:
        window->showMaximized();
        break;
    case WindowState::Normal:
        window->showNormal();
        break;
    }
}

// The keys that close the active child window: Ctrl+F4 as on the desktop
// this program was designed for, and Ctrl+W, Qt's own on Linux.
QList<QKeySequence> closeChildKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)};
}

// A child's system menu offers what a fixed child window's does: Restore,
// Move, Minimise and Close. Qt adds "Stay on top", its one checkable item,
// and gives Close, always the last item, its own keys, taken by every child
// at once, so that none of them closes. The keys are the frame's (see
// MDIForm); Close shows them and takes them only while its menu is open.
void fitSystemMenu(QMdiSubWindow* sub)
{
    QMenu* menu = sub->systemMenu();
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items)
        if (item->isCheckable())
            menu->removeAction(item);
    if (items.isEmpty())
        return;
    QAction* close = items.last();
    sub->removeAction(close);
    close->setShortcuts(closeChildKeys());
    close->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

// ---- ControlRegistry -------------------------------------------------------

RuntimeError ControlRegistry::wrongKind(const QObject* control, const QMetaObject& wanted, const char* name, int index)
{
    // Class names without their namespace: "Label", "Image".
    const auto kind = [](const QMetaObject& type) {
        return QString::fromLatin1(type.className()).section(QLatin1String("::"), -1);
    };
    return RuntimeError(RuntimeError::WrongKind,
                        QStringLiteral("%1 — это %2, а не %3")
                            .arg(controlName(name, index), kind(*control->metaObject()), kind(wanted)));
}

// ---- Form ------------------------------------------------------------------

Form::Form(const FormDef& def) : m_def(def)
{
    setObjectName(QString::fromLatin1(def.name));
    setWindowTitle(QString::fromUtf8(def.caption));
    setFont(toQFont(DefaultFont));
    setFixedSize(px(def.clientWidth), px(def.clientHeight));
    setWindowIcon(loadIcon(QString::fromLatin1(def.icon)));
    if (def.picture)
        m_picture = loadPicture(QString::fromLatin1(def.picture));
    setAttribute(Qt::WA_OpaquePaintEvent);

    if (def.kind == FormKind::TopLevel) {
        // A plain window even for a dialog border: a Qt::Dialog would be made
        // transient for the active window, and this window has no owner.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        if (def.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (def.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        setWindowFlags(flags);
        setAttribute(Qt::WA_DeleteOnClose);
    }
}

Form::~Form() = default;

void Form::Show()
{
    if (m_def.kind == FormKind::TopLevel) {
        if (!m_placed) {
            placeOnScreen();
            if (!m_def.showInTaskbar)
                skipTaskbar(this);
        }
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
        return;
    }

    MDIForm* frame = MDIForm::current();
    if (!frame)
        throw RuntimeError(RuntimeError::NoMdiFrame, QStringLiteral("Главное окно не загружено"));
    QMdiArea* area = frame->clientArea();
    if (!m_subWindow) {
        Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        if (m_def.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_def.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        m_subWindow = area->addSubWindow(this, flags);
        m_subWindow->setObjectName(objectName() + QStringLiteral("Window"));
        m_subWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_subWindow->setWindowIcon(windowIcon());
        fitSystemMenu(m_subWindow);
        m_subWindow->adjustSize();
        m_subWindow->move(px(m_def.left), px(m_def.top));
    }
    m_subWindow->show();
    m_subWindow->raise();
    area->setActiveSubWindow(m_subWindow);
}

void Form::placeOnScreen()
{
    m_placed = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QPoint place = origin + px(m_def.left, m_def.top);
    if (m_def.anchor == Anchor::ClientCorner)
        setGeometry(QRect(place, size()));
    else
        move(place);
}

void Form::Unload()
{
    if (m_subWindow)
        m_subWindow->close();
    else
        close();
}

WindowState Form::state() const
{
    return windowStateOf(m_subWindow ? static_cast<const QWidget*>(m_subWindow.data()) : this);
}

void Form::setState(WindowState state)
{
    applyWindowState(m_subWindow ? static_cast<QWidget*>(m_subWindow.data()) : this, state);
}

WId Form::hWnd() { return m_def.kind == FormKind::TopLevel ? winId() : effectiveWinId(); }

void Form::closeEvent(QCloseEvent* event)
{
    m_unloaded = true;
    event->accept();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // The keypad's Enter comes with the keypad modifier; no other counts.
    if ((enter || escape) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (CommandButton* button : findChildren<CommandButton*>()) {
            if (button->isVisible() && button->isEnabled()
                && ((enter && button->Default()) || (escape && button->Cancel()))) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::changeEvent(QEvent* event)
{
    // A window manager may minimise a window that asks for no Minimize
    // button (Openbox does). Kept off the task bar, such a window could not
    // be brought back: it returns at once.
    if (event->type() == QEvent::WindowStateChange && isWindow() && !m_def.minButton && isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                showNormal();
        });
    QWidget::changeEvent(event);
}

void Form::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Form::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Form::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void Form::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void Form::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void Form::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), toQColor(m_def.backColour, palette()));
    if (!m_picture.isNull())
        p.drawPixmap(0, 0, m_picture);
    GraphicalControl::paintAll(this, p, event->region());
}

// ---- MDIForm ---------------------------------------------------------------

namespace {
QPointer<MDIForm> s_frame;
}

MDIForm::MDIForm(const MDIFormDef& def) : m_def(def), m_area(new QMdiArea(this))
{
    setObjectName(QString::fromLatin1(def.name));
    setWindowTitle(QString::fromUtf8(def.caption));
    setWindowIcon(loadIcon(QString::fromLatin1(def.icon)));
    setAttribute(Qt::WA_DeleteOnClose);
    m_area->setObjectName(QStringLiteral("clientArea"));
    m_area->setBackground(toQColor(def.backColour, m_area->palette()));
    // Children may reach past the client area, which then scrolls to them:
    // the frame's own size never depends on theirs.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A closed child hands the focus to the one right behind it.
    m_area->setActivationOrder(QMdiArea::StackingOrder);
    setCentralWidget(m_area);

    auto* closeChild = new QAction(this);
    closeChild->setObjectName(QStringLiteral("closeActiveChild"));
    closeChild->setShortcuts(closeChildKeys());
    addAction(closeChild);
    connect(closeChild, &QAction::triggered, m_area, &QMdiArea::closeActiveSubWindow);
    s_frame = this;
}

MDIForm::~MDIForm() = default;

MDIForm* MDIForm::current() { return s_frame && !s_frame->isUnloaded() ? s_frame.data() : nullptr; }

Menu* MDIForm::add(const MenuDef& row)
{
    auto* item = new Menu(this, row.name, row.caption);
    if (row.parent) {
        auto& parent = control<Menu>(row.parent);
        if (!parent.menu()) {
            auto* dropDown = new QMenu(this);
            dropDown->setObjectName(parent.objectName() + QStringLiteral("DropDown"));
            parent.setMenu(dropDown);
        }
        parent.menu()->addAction(item);
    } else {
        menuBar()->addAction(item);
    }
    return keep(item, row.name, NoIndex);
}

void MDIForm::Show()
{
    if (!m_shown) {
        m_shown = true;
        // The restored size is that of the client area below the menu bar.
        resize(px(m_def.clientWidth), px(m_def.clientHeight) + menuBar()->sizeHint().height());
        applyWindowState(this, m_def.startState);
    }
    show();
    raise();
    activateWindow();
}

void MDIForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The client area settles its scroll bars now, not one event later as Qt
    // would: else the frame is first painted with the scroll bars of its
    // old size (those of the restored frame, when it opens maximised), and
    // then again without them.
    QCoreApplication::sendPostedEvents(m_area, QEvent::LayoutRequest);
}

void MDIForm::Unload() { close(); }

WindowState MDIForm::state() const { return windowStateOf(this); }

void MDIForm::setState(WindowState state) { applyWindowState(this, state); }

void MDIForm::closeEvent(QCloseEvent* event)
{
    m_area->closeAllSubWindows();
    if (!m_area->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    event->accept();
}

} // namespace forms
