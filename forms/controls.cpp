#include "controls.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <algorithm>

namespace forms {

QString controlName(const char* name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index == NoIndex ? base : base + u'(' + QString::number(index) + u')';
}

namespace {

qint16 buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

qint16 shiftOf(Qt::KeyboardModifiers modifiers)
{
    qint16 shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= AltMask;
    return shift;
}

// What mouse events pass: the button, the shift keys, and where the pointer
// is in the control, in twips.
struct MouseArgs {
    qint16 button;
    qint16 shift;
    float x;
    float y;
};

MouseArgs mouseArgs(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos)
{
    return {buttonOf(button), shiftOf(modifiers), float(pos.x() * TwipsPerPixel), float(pos.y() * TwipsPerPixel)};
}

MouseArgs mouseArgs(const QMouseEvent* event)
{
    return mouseArgs(event->button(), event->modifiers(), event->position());
}

// The outermost pixels of `r`, in `colour`: the pixels that a one-pixel pen
// draws for drawRect(r.adjusted(0, 0, -1, -1)), filled as four bands. The
// raster engine strokes a pen pixel by pixel against the clip, which for a
// container is its rectangle less every opaque control on it.
void outline(QPainter& p, const QRect& r, const QColor& colour)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, colour);
    if (r.height() < 2)
        return;
    p.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
    p.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, colour);
    p.fillRect(r.right(), r.top() + 1, 1, r.height() - 2, colour);
}

} // namespace

// ---- Control ---------------------------------------------------------------

Control::Control(QWidget* container, const char* name, int index) : QWidget(container)
{
    setObjectName(controlName(name, index));
}

void Control::setDown(Qt::MouseButtons down)
{
    // While buttons are down on it, the control watches every mouse event of
    // the program, to see their releases that go elsewhere; once they are up
    // it lets go of the mouse if it took it.
    if (!m_down && down) {
        qApp->installEventFilter(this);
    } else if (m_down && !down) {
        qApp->removeEventFilter(this);
        if (m_grabbed) {
            m_grabbed = false;
            releaseMouse();
        }
    }
    m_down = down;
}

void Control::mousePressEvent(QMouseEvent* event)
{
    // Qt sends every press to the widget that had the first one until all
    // buttons are up, also once it is hidden; a control not shown takes none.
    if (!isVisible())
        return;
    setDown(m_down | event->button());
    m_armed |= event->button();
    // Qt grabs the mouse only for a press made with no other button down.
    if (event->buttons() != event->button() && QWidget::mouseGrabber() != this) {
        grabMouse();
        m_grabbed = true;
    }
    const MouseArgs a = mouseArgs(event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!isVisible())
        return;
    // The button is down again, but this press cannot make a second Click.
    setDown(m_down | event->button());
    m_armed &= ~event->button();
    emit DblClick();
    const MouseArgs a = mouseArgs(event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a button that went down over this control comes up on it.
    if (!(m_down & event->button()))
        return;
    const bool click = (m_armed & event->button()) && rect().contains(event->position().toPoint());
    setDown(m_down & ~event->button());
    m_armed &= ~event->button();
    const MouseArgs a = mouseArgs(event);
    emit MouseUp(a.button, a.shift, a.x, a.y);
    if (click)
        emit Click();
}

void Control::hideEvent(QHideEvent* event)
{
    if (m_down)
        lose(m_down, QGuiApplication::keyboardModifiers(), QCursor::pos());
    QWidget::hideEvent(event);
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A window's copy of a mouse event comes before the widget's: only where
    // the event lands tells whether this control gets the release itself.
    if (!watched->isWidgetType()
        || (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease))
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    Qt::MouseButtons held = mouse->buttons();
    if (watched == this && type == QEvent::MouseButtonRelease)
        held |= mouse->button(); // its own release, reported by mouseReleaseEvent
    if (const Qt::MouseButtons gone = m_down & ~held)
        lose(gone, mouse->modifiers(), mouse->globalPosition());
    return false;
}

void Control::lose(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF globalPos)
{
    setDown(m_down & ~buttons);
    m_armed &= ~buttons;
    const QPointF pos = mapFromGlobal(globalPos);
    for (uint bit = Qt::LeftButton; bit <= Qt::MaxMouseButton; bit <<= 1) {
        if (buttons & bit) {
            const MouseArgs a = mouseArgs(Qt::MouseButton(bit), modifiers, pos);
            emit MouseUp(a.button, a.shift, a.x, a.y);
        }
    }
}

// ---- Image -----------------------------------------------------------------

Image::Image(QWidget* container, const ImageDef& def) : Control(container, def.name, def.index), m_border(def.border)
{
    setGeometry(px(def.left, def.top, def.width, def.height));
    if (def.picture)
        setPicture(loadPicture(QString::fromLatin1(def.picture)));
}

void Image::setPicture(const Picture& picture)
{
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    // A picture that covers the control hides what lies beneath: nothing
    // behind it needs repainting when it changes.
    const int inset = m_border == Border::FixedSingle ? 1 : 0;
    setAttribute(Qt::WA_OpaquePaintEvent, m_picture.size() + QSize(2 * inset, 2 * inset) == size());
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int inset = m_border == Border::FixedSingle ? 1 : 0;
    if (inset)
        outline(p, rect(), Qt::black);
    p.drawPixmap(inset, inset, m_picture);
}

// ---- GraphicalControl ------------------------------------------------------

GraphicalControl::GraphicalControl(QWidget* container, const char* name, int index) : QObject(container)
{
    setObjectName(controlName(name, index));
}

void GraphicalControl::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    container()->update(m_geometry);
    shown(visible);
}

void GraphicalControl::changed()
{
    const QRect before = m_geometry;
    m_geometry = covered();
    if (!m_visible)
        return;
    container()->update(before);
    container()->update(m_geometry);
}

std::vector<const GraphicalControl*> GraphicalControl::drawnIn(const QWidget* container, const QRegion& exposed,
                                                               QRegion* bare)
{
    // Front to back, each control shows where no opaque one before it covers.
    std::vector<const GraphicalControl*> drawn;
    QRegion open = exposed;
    const QObjectList& children = container->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto* control = qobject_cast<const GraphicalControl*>(*it);
        if (!control || !control->m_visible || !open.intersects(control->m_geometry))
            continue;
        drawn.push_back(control);
        if (control->opaque())
            open -= control->m_geometry;
    }
    std::reverse(drawn.begin(), drawn.end());
    if (bare)
        *bare = open;
    return drawn;
}

void GraphicalControl::paintAll(const QWidget* container, QPainter& p, const QRegion& exposed)
{
    for (const GraphicalControl* control : drawnIn(container, exposed))
        control->paint(p, container->palette());
}

// ---- Label -----------------------------------------------------------------

Label::Label(QWidget* container, const LabelDef& def)
    : GraphicalControl(container, def.name, def.index)
    , m_rect(px(def.left, def.top, def.width, def.height))
    , m_caption(QString::fromUtf8(def.caption))
    , m_fore(def.foreColour)
    , m_back(def.backColour)
    , m_font(toQFont(def.font).resolve(container->font()))
{
    place();
}

Label::~Label() { delete m_hitArea; }

QRect Label::covered() const { return m_rect; }

void Label::paint(QPainter& p, const QPalette& palette) const
{
    p.fillRect(m_rect, toQColor(m_back, palette));
    p.setFont(m_font);
    p.setPen(toQColor(m_fore, palette));
    p.drawText(m_rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_caption);
}

void Label::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Label::Click) || signal == QMetaMethod::fromSignal(&Label::DblClick)
        || signal == QMetaMethod::fromSignal(&Label::MouseDown) || signal == QMetaMethod::fromSignal(&Label::MouseUp))
        hitArea();
}

Control* Label::hitArea()
{
    if (m_hitArea)
        return m_hitArea;
    QWidget* box = container();
    m_hitArea = new Control(box, "", NoIndex);
    m_hitArea->setObjectName(objectName());
    m_hitArea->setGeometry(m_rect);
    // In front of the widgets made before the label and of the hit areas of
    // labels before it, behind the rest.
    const QObjectList& siblings = box->children();
    const qsizetype at = siblings.indexOf(this);
    QSet<const QObject*> before;
    for (qsizetype i = 0; i < at; ++i)
        if (const auto* label = qobject_cast<const Label*>(siblings[i]))
            before.insert(label->m_hitArea);
    for (qsizetype i = at + 1; i < siblings.size(); ++i) {
        if (siblings[i] != m_hitArea && siblings[i]->isWidgetType() && !before.contains(siblings[i])) {
            m_hitArea->stackUnder(static_cast<QWidget*>(siblings[i]));
            break;
        }
    }
    m_hitArea->setVisible(Visible());
    connect(m_hitArea, &Control::Click, this, &Label::Click);
    connect(m_hitArea, &Control::DblClick, this, &Label::DblClick);
    connect(m_hitArea, &Control::MouseDown, this, &Label::MouseDown);
    connect(m_hitArea, &Control::MouseUp, this, &Label::MouseUp);
    return m_hitArea;
}

void Label::shown(bool visible)
{
    if (m_hitArea)
        m_hitArea->setVisible(visible);
}

// ---- Line ------------------------------------------------------------------

Line::Line(QWidget* container, const LineDef& def) : GraphicalControl(container, def.name, def.index), m_def(def)
{
    place();
}

QRect Line::covered() const
{
    const QLine line(px(m_def.x1), px(m_def.y1), px(m_def.x2), px(m_def.y2));
    const int lead = m_def.width / 2;
    const int left = std::min(line.x1(), line.x2()) - lead;
    const int top = std::min(line.y1(), line.y2()) - lead;
    const int right = std::max(line.x1(), line.x2()) - lead + m_def.width - 1;
    const int bottom = std::max(line.y1(), line.y2()) - lead + m_def.width - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void Line::paint(QPainter& p, const QPalette& palette) const
{
    const QColor colour = toQColor(m_def.colour, palette);
    // A level or upright line covers exactly its rectangle.
    if (px(m_def.x1) == px(m_def.x2) || px(m_def.y1) == px(m_def.y2)) {
        p.fillRect(geometry(), colour);
        return;
    }
    // Nothing of a slanting one is drawn outside the rectangle it repaints.
    p.save();
    p.setClipRect(geometry());
    p.setPen(QPen(colour, m_def.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen of odd width is centred on the middle of its pixel row or column.
    const QPointF shift = m_def.width % 2 ? QPointF(0.5, 0.5) : QPointF();
    p.drawLine(QPointF(px(m_def.x1), px(m_def.y1)) + shift, QPointF(px(m_def.x2), px(m_def.y2)) + shift);
    p.restore();
}

// ---- Shape -----------------------------------------------------------------

Shape::Shape(QWidget* container, const ShapeDef& def) : GraphicalControl(container, def.name, def.index), m_def(def)
{
    place();
}

QRect Shape::covered() const { return px(m_def.left, m_def.top, m_def.width, m_def.height); }

void Shape::paint(QPainter& p, const QPalette& palette) const
{
    if (m_def.kind == ShapeKind::Circle) {
        paintCircle(p, palette);
        return;
    }
    if (m_def.border == ShapeBorder::Transparent) {
        if (m_def.fill == FillStyle::Solid)
            p.fillRect(geometry(), toQColor(m_def.fillColour, palette));
        return;
    }
    // The outline on the outermost pixels, the fill inside it.
    if (m_def.fill == FillStyle::Solid)
        p.fillRect(geometry().adjusted(1, 1, -1, -1), toQColor(m_def.fillColour, palette));
    outline(p, geometry(), toQColor(m_def.borderColour, palette));
}

namespace {

// How many pixels row y of a disc d pixels across leaves out at either end:
// the disc is the pixels whose centres lie within the circle, that is
// (2x + 1 - d)^2 + (2y + 1 - d)^2 <= d^2. Rows outside the disc are empty.
int discInset(int d, int y)
{
    if (y < 0 || y >= d)
        return d;
    const int dy = 2 * y + 1 - d;
    int inset = 0;
    while ((2 * inset + 1 - d) * (2 * inset + 1 - d) + dy * dy > d * d)
        ++inset;
    return inset;
}

} // namespace

void Shape::paintCircle(QPainter& p, const QPalette& palette) const
{
    // Qt's aliased ellipse would make a small circle a diamond; this one is
    // the disc, its outline the pixels of it that have a neighbour outside.
    const QRect rect = geometry();
    const int d = std::min(rect.width(), rect.height());
    const QPoint corner = rect.topLeft() + QPoint((rect.width() - d) / 2, (rect.height() - d) / 2);
    const bool outlined = m_def.border == ShapeBorder::Solid;
    const bool filled = m_def.fill == FillStyle::Solid;
    const QColor border = toQColor(m_def.borderColour, palette);
    const QColor fill = toQColor(m_def.fillColour, palette);
    const int left = corner.x();
    for (int y = 0; y < d; ++y) {
        const int top = corner.y() + y;
        const int inset = discInset(d, y);
        // Of an outlined row, the inside starts where neither the pixel's
        // left neighbour nor those above and below it lie outside the disc.
        const int inside = outlined ? std::max({inset + 1, discInset(d, y - 1), discInset(d, y + 1)}) : inset;
        if (inside > d - 1 - inside) { // all of the row is outline
            p.fillRect(left + inset, top, d - 2 * inset, 1, border);
            continue;
        }
        if (filled)
            p.fillRect(left + inside, top, d - 2 * inside, 1, fill);
        if (outlined) {
            p.fillRect(left + inset, top, inside - inset, 1, border);
            p.fillRect(left + d - inside, top, inside - inset, 1, border);
        }
    }
}

// ---- Frame -----------------------------------------------------------------

Frame::Frame(QWidget* container, const FrameDef& def)
    : Control(container, def.name, NoIndex), m_caption(QString::fromUtf8(def.caption)), m_back(def.backColour)
{
    setGeometry(px(def.left, def.top, def.width, def.height));
    setFont(toQFont(DefaultFont));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Frame::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_back, palette()));

    // The etched border runs through the middle of the caption's line.
    const QFontMetrics fm = fontMetrics();
    const int top = fm.height() / 2;
    const QRect outer(0, top, width() - 1, height() - top - 1);
    outline(p, outer, palette().color(QPalette::Dark));
    outline(p, outer.translated(1, 1), palette().color(QPalette::Light));

    // A repaint below the caption's line (a label's, say) leaves the caption
    // alone, unmeasured.
    if (event->region().intersects(QRect(0, 0, width(), fm.height()))) {
        const int indent = 8;
        const QRect caption(indent, 0, fm.horizontalAdvance(m_caption) + 4, fm.height());
        p.fillRect(caption, toQColor(m_back, palette()));
        p.setPen(toQColor(ButtonText, palette()));
        p.drawText(caption, Qt::AlignCenter, m_caption);
    }
    GraphicalControl::paintAll(this, p, event->region());
}

// ---- CommandButton ---------------------------------------------------------

CommandButton::CommandButton(QWidget* container, const CommandButtonDef& def)
    : QPushButton(QString::fromUtf8(def.caption), container), m_default(def.isDefault), m_cancel(def.isCancel)
{
    setObjectName(QString::fromLatin1(def.name));
    setGeometry(px(def.left, def.top, def.width, def.height));
    setFont(toQFont(DefaultFont));
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

// ---- Menu ------------------------------------------------------------------

Menu::Menu(QObject* parent, const char* name, const char* caption) : QAction(QString::fromUtf8(caption), parent)
{
    setObjectName(QString::fromLatin1(name));
    connect(this, &QAction::triggered, this, &Menu::Click);
}

} // namespace forms
