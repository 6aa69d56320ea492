#pragma once

#include "controls.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <map>
#include <span>

class QMdiArea;

namespace forms {

// The states a window can be in; setState(WindowState::Normal) restores a
// minimised or maximised window.
enum class WindowState : int { Normal = 0, Minimized = 1, Maximized = 2 };

// The one instance of a window class, reached by the window's name: the
// first use builds the window from its definition and runs its Load handler;
// after the window is unloaded the next use builds it anew.
template <typename T>
T& instance()
{
    static QPointer<T> current;
    if (!current || current->isUnloaded()) {
        current = new T();
        current->load();
    }
    return *current;
}

// What windows built from tables of rows have in common: their controls, by
// name and index, in the order they were made, each later one in front.
// Asking for a control that the window lacks, or for a control as another
// kind than it is (a Label as an Image), is a run-time error.
class ControlRegistry {
public:
    template <typename T>
    ControlArray<T> array(const char* name) const
    {
        ControlArray<T> result(name);
        if (const auto it = m_controls.find(QString::fromLatin1(name)); it != m_controls.end()) {
            for (const auto& [index, object] : it->second) {
                T* control = qobject_cast<T*>(object);
                if (!control)
                    throw wrongKind(object, T::staticMetaObject, name, index);
                result.add(index, control);
            }
        }
        return result;
    }

    // A single control, or one element of a control array.
    template <typename T>
    T& control(const char* name, int index = NoIndex) const
    {
        return array<T>(name)(index);
    }

protected:
    template <typename T>
    T* keep(T* control, const char* name, int index)
    {
        m_controls[QString::fromLatin1(name)][index] = control;
        return control;
    }

private:
    static RuntimeError wrongKind(const QObject* control, const QMetaObject& wanted, const char* name, int index);

    std::map<QString, std::map<int, QObject*>> m_controls;
};

enum class FormKind { TopLevel, MdiChild };

// Where a window opens: with its outer corner at the place (an MDI child, in
// the frame's client area) or with its client area's corner at the place
// (a top-level window, from the screen's corner).
enum class Anchor { OuterCorner, ClientCorner };

struct FormDef {
    const char* name;
    const char* caption;
    FormKind kind;
    bool minButton;
    bool maxButton;
    bool showInTaskbar;
    int clientWidth, clientHeight;
    Anchor anchor;
    int left, top;
    Colour backColour;
    const char* icon;    // ":/pictures/<icon>-16.png" and "-32.png"
    const char* picture; // drawn at its own size behind every control, or nullptr
};

class Form : public QWidget, public ControlRegistry {
    Q_OBJECT
public:
    explicit Form(const FormDef& def);
    ~Form() override;

    // Builds the window if needed (through instance()), shows it in front and
    // makes it active; a minimised top-level window is restored. An MDI child
    // opens inside the frame at its place.
    void Show();
    // Destroys the window and its controls, as its close box does.
    void Unload();

    // The state of the window as the user sees it: for an MDI child, that
    // of its frame inside the main window.
    WindowState state() const;
    void setState(WindowState state);

    // The window's handle for calls into the window system. A top-level
    // window has its own; an MDI child shares its frame's.
    WId hWnd();

    QMdiSubWindow* subWindow() const { return m_subWindow; }

    bool isUnloaded() const { return m_unloaded; }
    void load() { Form_Load(); }

protected:
    virtual void Form_Load() {}

    template <typename Def>
    void add(std::span<const Def> rows, QWidget* container = nullptr)
    {
        for (const Def& row : rows)
            add(row, container);
    }
    template <typename Def, std::size_t N>
    void add(const Def (&rows)[N], QWidget* container = nullptr)
    {
        add(std::span<const Def>(rows), container);
    }

    Label* add(const LabelDef& row, QWidget* container = nullptr)
    {
        return keep(new Label(container ? container : this, row), row.name, row.index);
    }
    Image* add(const ImageDef& row, QWidget* container = nullptr)
    {
        return keep(new Image(container ? container : this, row), row.name, row.index);
    }
    Line* add(const LineDef& row, QWidget* container = nullptr)
    {
        return keep(new Line(container ? container : this, row), row.name, row.index);
    }
    Shape* add(const ShapeDef& row, QWidget* container = nullptr)
    {
        return keep(new Shape(container ? container : this, row), row.name, row.index);
    }
    Frame* add(const FrameDef& row, QWidget* container = nullptr)
    {
        return keep(new Frame(container ? container : this, row), row.name, NoIndex);
    }
    CommandButton* add(const CommandButtonDef& row, QWidget* container = nullptr)
    {
        return keep(new CommandButton(container ? container : this, row), row.name, NoIndex);
    }

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The client area takes the mouse for itself: passed on, a press would
    // reach the MDI frame around it, which acts on whatever part of its
    // title bar it last saw the pointer over.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void placeOnScreen();

    FormDef m_def;
    Picture m_picture;
    QPointer<QMdiSubWindow> m_subWindow;
    bool m_unloaded = false;
    bool m_placed = false;
};

struct MenuDef {
    const char* name;
    const char* caption;
    const char* parent; // the drop-down it belongs to, or nullptr for the menu bar
};

struct MDIFormDef {
    const char* name;
    const char* caption;
    int clientWidth, clientHeight; // when restored
    WindowState startState;
    Colour backColour; // behind the children
    const char* icon;
};

// The multiple-document frame. Closing it unloads its children first;
// Ctrl+F4 (or Ctrl+W) closes the active child.
class MDIForm : public QMainWindow, public ControlRegistry {
    Q_OBJECT
public:
    explicit MDIForm(const MDIFormDef& def);
    ~MDIForm() override;

    // The frame that MDI children open in, if one is loaded.
    static MDIForm* current();

    QMdiArea* clientArea() const { return m_area; }

    void Show();
    void Unload();
    WindowState state() const;
    void setState(WindowState state);

    bool isUnloaded() const { return m_unloaded; }
    void load() { MDIForm_Load(); }

protected:
    virtual void MDIForm_Load() {}

    template <std::size_t N>
    void add(const MenuDef (&rows)[N])
    {
        for (const MenuDef& row : rows)
            add(row);
    }
    Menu* add(const MenuDef& row);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MDIFormDef m_def;
    QMdiArea* m_area;
    bool m_unloaded = false;
    bool m_shown = false;
};

} // namespace forms
