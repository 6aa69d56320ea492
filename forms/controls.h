#pragma once

#include "font.h"
#include "picture.h"
#include "runtime.h"
#include "units.h"

#include <QAction>
#include <QCursor>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <vector>

class QPainter;

namespace forms {

// The name a control is known by: "imgX1", or "lblX1(1)" for element 1 of
// the control array lblX1. It is also the control's objectName.
QString controlName(const char* name, int index);

inline constexpr int NoIndex = -1;

// Mouse buttons and shift keys as events report them.
enum MouseButton : qint16 { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftKey : qint16 { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// Every control drawn on a window or frame. Places and sizes come in twips.
//
// Mouse events: MouseDown for every button that goes down over the control,
// MouseUp when that button is released, wherever the pointer is by then (the
// press captures the mouse: Qt's own grab, or, for a press while another
// button is held elsewhere, which Qt does not grab for, the control's).
// Click when a button pressed over the control is released over it. Of a
// double click the second press raises DblClick, not Click, so a double
// click makes one Click.
//
// A control that loses the mouse while buttons pressed on it are down still
// gets a MouseUp for each of them, and no Click: at once when it or its
// window is hidden or minimised (the window system may never send those
// releases), or as soon as any mouse event shows one of them up after the
// mouse went elsewhere (another widget or a popup took it). A hidden control
// takes no press.
class Control : public QWidget {
    Q_OBJECT
public:
    Control(QWidget* container, const char* name, int index);

    void setToolTipText(const QString& text) { setToolTip(text); }
    // A pointer of the program's own over this control (see loadMouseIcon).
    // Elsewhere the pointer stays the ordinary arrow.
    void setMouseIcon(const QCursor& icon) { setCursor(icon); }

signals:
    void Click();
    void DblClick();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setDown(Qt::MouseButtons down);
    // MouseUp for buttons whose release this control did not receive.
    void lose(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF globalPos);

    Qt::MouseButtons m_down;  // buttons that went down over this control
    Qt::MouseButtons m_armed; // of those, the ones whose press can still end in a Click
    bool m_grabbed = false;   // the mouse, taken by this control itself
};

struct LabelDef {
    const char* name;
    int index;
    int left, top, width, height;
    const char* caption;
    Font font;
    Colour foreColour;
    Colour backColour;
};

enum class Border { None = 0, FixedSingle = 1 };

struct ImageDef {
    const char* name;
    int index;
    int left, top, width, height;
    const char* picture; // the design picture, or nullptr
    Border border;
};

// A picture at its own size at the top left corner; a fixed single border is
// one black pixel around it.
class Image : public Control {
    Q_OBJECT
public:
    Image(QWidget* container, const ImageDef& def);

    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
    Border m_border;
};

// A control that its container draws on its own surface, as the platform
// draws its graphical controls (labels, lines and shapes): having no
// window, it lies beneath every widget of the container, takes no mouse
// input (a press goes to whatever lies under the pointer) and has neither
// pointer nor focus, unless it is a label given a hit area (see Label).
// Graphical controls lie in front of one another in the order they were
// made. A change of look repaints the rectangle the control covered and the
// one it covers, and nothing else.
class GraphicalControl : public QObject {
    Q_OBJECT
public:
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);

    // The pixels it covers, in its container's coordinates.
    const QRect& geometry() const { return m_geometry; }
    // The window or frame that draws it.
    QWidget* container() const { return static_cast<QWidget*>(parent()); }

    // What a container's paintEvent calls once its own surface is drawn:
    // draws its visible graphical controls that meet `exposed`, back to front.
    static void paintAll(const QWidget* container, QPainter& p, const QRegion& exposed);
    // The ones of those that show: each meets `exposed` where no opaque one
    // in front of it covers it. `bare` gets what of `exposed` none covers.
    static std::vector<const GraphicalControl*> drawnIn(const QWidget* container, const QRegion& exposed,
                                                        QRegion* bare = nullptr);

protected:
    GraphicalControl(QWidget* container, const char* name, int index);

    // Call from the constructor, once the look is set.
    void place() { m_geometry = covered(); }
    // A property of the look becomes `value`.
    template <typename T>
    void set(T& property, T value)
    {
        if (property == value)
            return;
        property = value;
        changed();
    }

private:
    virtual QRect covered() const = 0;
    // Whether it fills all of covered().
    virtual bool opaque() const { return false; }
    // Draws within covered(), in the container's coordinates.
    virtual void paint(QPainter& p, const QPalette& palette) const = 0;
    // After setVisible changed the visibility.
    virtual void shown(bool) {}
    void changed();

    QRect m_geometry;
    bool m_visible = true;
};

// Left-aligned text, wrapped at spaces within the label's width, on an
// opaque background, without border. Drawn by its container like a line or
// shape. Most labels are never listened to; a label whose mouse events are
// connected, or that is given a tooltip or pointer, gets a hit area: an
// invisible control of the label's name over its rectangle, stacked where
// the label was made among the container's widgets, that raises the
// label's events and carries its pointer and tooltip.
class Label : public GraphicalControl {
    Q_OBJECT
public:
    Label(QWidget* container, const LabelDef& def);
    ~Label() override;

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption) { set(m_caption, caption); }
    Colour ForeColor() const { return m_fore; }
    void setForeColor(Colour colour) { set(m_fore, colour); }
    Colour BackColor() const { return m_back; }
    const QFont& font() const { return m_font; }

    void setToolTipText(const QString& text) { hitArea()->setToolTipText(text); }
    void setMouseIcon(const QCursor& icon) { hitArea()->setMouseIcon(icon); }

signals:
    void Click();
    void DblClick();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    Control* hitArea();
    QRect covered() const override;
    bool opaque() const override { return true; }
    void paint(QPainter& p, const QPalette& palette) const override;
    void shown(bool visible) override;

    QRect m_rect;
    QString m_caption;
    Colour m_fore;
    Colour m_back;
    QFont m_font;
    Control* m_hitArea = nullptr;
};

struct LineDef {
    const char* name;
    int index;
    int x1, y1, x2, y2;
    int width; // pixels
    Colour colour;
};

// A solid line. A line `width` pixels wide at pixel coordinate c covers
// c - width/2 up to c - width/2 + width - 1 across, and reaches as far past
// each end, so lines that meet at a corner join without a notch.
class Line : public GraphicalControl {
    Q_OBJECT
public:
    Line(QWidget* container, const LineDef& def);

    // The ends, in twips from the container's corner.
    int X1() const { return m_def.x1; }
    int Y1() const { return m_def.y1; }
    int X2() const { return m_def.x2; }
    int Y2() const { return m_def.y2; }
    void setX1(int twips) { set(m_def.x1, twips); }
    void setY1(int twips) { set(m_def.y1, twips); }
    void setX2(int twips) { set(m_def.x2, twips); }
    void setY2(int twips) { set(m_def.y2, twips); }
    Colour BorderColor() const { return m_def.colour; }
    void setBorderColor(Colour colour) { set(m_def.colour, colour); }
    int BorderWidth() const { return m_def.width; } // pixels
    void setBorderWidth(int width) { set(m_def.width, width); }

private:
    QRect covered() const override;
    void paint(QPainter& p, const QPalette& palette) const override;

    LineDef m_def;
};

enum class ShapeKind { Rectangle = 0, Circle = 3 };
enum class FillStyle { Solid = 0, Transparent = 1 };
enum class ShapeBorder { Transparent = 0, Solid = 1 };

struct ShapeDef {
    const char* name;
    int index;
    ShapeKind kind;
    int left, top, width, height;
    FillStyle fill;
    Colour fillColour;
    ShapeBorder border;
    Colour borderColour;
};

// A shape with the default one-pixel border. A circle is the largest that
// fits the control, centred in it: the pixels whose centres lie within it.
class Shape : public GraphicalControl {
    Q_OBJECT
public:
    Shape(QWidget* container, const ShapeDef& def);

    // Place and size in twips, from the container's corner.
    int Left() const { return m_def.left; }
    int Top() const { return m_def.top; }
    int Width() const { return m_def.width; }
    int Height() const { return m_def.height; }
    void setLeft(int twips) { set(m_def.left, twips); }
    void setTop(int twips) { set(m_def.top, twips); }
    void setWidth(int twips) { set(m_def.width, twips); }
    void setHeight(int twips) { set(m_def.height, twips); }
    Colour FillColor() const { return m_def.fillColour; }
    void setFillColor(Colour colour) { set(m_def.fillColour, colour); }
    Colour BorderColor() const { return m_def.borderColour; }
    void setBorderColor(Colour colour) { set(m_def.borderColour, colour); }

private:
    QRect covered() const override;
    void paint(QPainter& p, const QPalette& palette) const override;
    void paintCircle(QPainter& p, const QPalette& palette) const;

    ShapeDef m_def;
};

struct FrameDef {
    const char* name;
    int left, top, width, height;
    const char* caption;
    Colour backColour;
};

// A container with the standard etched border and its caption at the top
// left in the window's font. Controls inside are placed from its corner.
class Frame : public Control {
    Q_OBJECT
public:
    Frame(QWidget* container, const FrameDef& def);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    Colour m_back;
};

struct CommandButtonDef {
    const char* name;
    int left, top, width, height;
    const char* caption;
    bool isDefault; // Enter anywhere in the window clicks it
    bool isCancel;  // Esc anywhere in the window clicks it
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* container, const CommandButtonDef& def);

    bool Default() const { return m_default; }
    bool Cancel() const { return m_cancel; }

signals:
    void Click();

private:
    bool m_default;
    bool m_cancel;
};

// A menu item; an ampersand in its caption marks its access key.
class Menu : public QAction {
    Q_OBJECT
public:
    Menu(QObject* parent, const char* name, const char* caption);

signals:
    void Click();
};

// The elements of one control array, by index. A missing element is a
// run-time error, as it is for any control that does not exist.
template <typename T>
class ControlArray {
public:
    ControlArray() = default;
    explicit ControlArray(const char* name) : m_name(name) {}

    void add(int index, T* control) { m_elements[index] = control; }

    T& operator()(int index) const
    {
        const auto it = m_elements.find(index);
        if (it == m_elements.end())
            throw RuntimeError(RuntimeError::NoSuchControl,
                               QStringLiteral("Элемент %1 не существует").arg(controlName(m_name, index)));
        return *it->second;
    }

    int size() const { return int(m_elements.size()); }

private:
    const char* m_name = "";
    std::map<int, T*> m_elements;
};

} // namespace forms
