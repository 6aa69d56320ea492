// makepictures: draws every picture of Кварелин and writes the PNG files
// into the folder given as the only argument.
//
//     makepictures <output folder>
//
// The committed pictures are this program's output; run it again (the
// `pictures` build target does) after changing a drawing.  Everything is
// drawn from fixed numbers, so two runs give the same bytes.

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <numbers>

namespace {

// ---------------------------------------------------------------- colours

constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;

// Lamp symbol.
constexpr QRgb LampDarkSymbol = 0xff0000a2;
constexpr QRgb LampDarkInside = 0xffa8bdff;
constexpr QRgb LampLitSymbol = 0xffff0000;
constexpr QRgb LampLitInside = 0xffffebab;
constexpr QRgb LampLitGlow1 = 0xfffff3cc;
constexpr QRgb LampLitGlow2 = 0xfffffae6;

// Window icons.
constexpr QRgb IconField = 0xffd4ffff;
constexpr QRgb IconInk = 0xff202020;
constexpr QRgb IconLightGrey = 0xffbfbfbf;
constexpr QRgb IconMidGrey = 0xff7f7f7f;

// The image lists of the operation windows treat this colour as transparent,
// so no lamp, switch or push-button picture may use it.
constexpr QRgb ListMask = 0xffc0c0c0;

QString s_outDir;
bool s_failed = false;

void save(const QImage& img, const QString& name)
{
    const QString path = QDir(s_outDir).filePath(name);
    if (!img.save(path, "PNG")) {
        QTextStream(stderr) << "makepictures: cannot write " << path << '\n';
        s_failed = true;
    }
}

// An opaque 24-bit canvas.
QImage canvas(int w, int h, QRgb ground)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ground);
    return img;
}

void fillBox(QImage& img, int x0, int y0, int x1, int y1, QRgb c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            img.setPixel(x, y, c);
}

// A Bresenham line drawn with a square pen of pen x pen pixels whose top-left
// corner follows the line: a pen of 2 gives the two-pixel strokes of the
// circuit pictures without any blending.
void penLine(QImage& img, int x0, int y0, int x1, int y1, int pen, QRgb c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        fillBox(img, x0, y0, x0 + pen - 1, y0 + pen - 1, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

struct Ink {
    char key;
    QRgb colour;
};

// Paints a block of text rows, one character per pixel, at x0,y0; characters
// missing from the legend (the dot) leave the pixel alone.
void paintArt(QImage& img, int x0, int y0, std::initializer_list<const char*> rows, std::initializer_list<Ink> legend)
{
    int y = y0;
    const std::size_t width = std::strlen(*rows.begin());
    for (const char* row : rows) {
        if (std::strlen(row) != width || x0 + int(width) > img.width()) {
            QTextStream(stderr) << "makepictures: ragged picture row " << (y - y0) << '\n';
            s_failed = true;
        }
        for (int i = 0; row[i] != '\0'; ++i) {
            for (const Ink& ink : legend) {
                if (ink.key == row[i])
                    img.setPixel(x0 + i, y, ink.colour);
            }
        }
        ++y;
    }
}

// The window icons are 256-colour pictures.  The palette is built in order
// of first use, so the file does not depend on any colour quantiser.
QImage toIndexed(const QImage& src)
{
    QList<QRgb> table;
    QHash<QRgb, int> slot;
    QImage out(src.size(), QImage::Format_Indexed8);
    QList<uchar> indices;
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = src.pixel(x, y) | 0xff000000;
            auto it = slot.find(c);
            if (it == slot.end()) {
                it = slot.insert(c, int(table.size()));
                table.append(c);
            }
            indices.append(uchar(it.value()));
        }
    }
    out.setColorTable(table);
    qsizetype i = 0;
    for (int y = 0; y < out.height(); ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x)
            line[x] = indices[i++];
    }
    return out;
}

// ------------------------------------------------------------------ lamps

// The lamp symbol: a circle filling the 33 x 33 picture with a diagonal cross.
// Distances are squared from the centre pixel 16,16; the circle's edge is at
// 16.5 pixels and the inside starts two pixels further in.
QImage lamp(bool lit)
{
    const QRgb symbol = lit ? LampLitSymbol : LampDarkSymbol;
    const QRgb inside = lit ? LampLitInside : LampDarkInside;
    QImage img = canvas(33, 33, White);
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < 33; ++x) {
            const int dx = x - 16, dy = y - 16;
            const int d2 = dx * dx + dy * dy;
            if (d2 > 272)
                continue; // corner, stays white
            QRgb c = d2 <= 210 ? inside : symbol;
            if (lit && d2 <= 210) {
                // The glow: two nested ellipses above the centre, in the
                // upper sector of the cross.
                const int gy = y - 8;
                if (16 * dx * dx + 49 * gy * gy <= 784)
                    c = LampLitGlow1;
                if (9 * dx * dx + 36 * gy * gy <= 225)
                    c = LampLitGlow2;
            }
            if (std::abs(dx - dy) <= 1 || std::abs(dx + dy) <= 1)
                c = symbol; // the cross, three pixels across
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// --------------------------------------------------------- switch, button

// Both input pictures carry their leads on rows 23 and 24 right to the left
// and right edges: the circuit's wires end inside the picture's first eight
// columns and start on its last column, and must meet the lead there.
constexpr int LeadTop = 23;
constexpr int InputW = 49, InputH = 41;

QImage toggleSwitch(bool closed)
{
    QImage img = canvas(InputW, InputH, White);
    // Left lead with the lever's hinge at its inner end.
    fillBox(img, 0, LeadTop, 11, LeadTop + 1, Black);
    fillBox(img, 11, LeadTop - 1, 14, LeadTop + 2, Black);
    img.setPixel(11, LeadTop - 1, White);
    img.setPixel(14, LeadTop - 1, White);
    img.setPixel(11, LeadTop + 2, White);
    img.setPixel(14, LeadTop + 2, White);
    // Right lead with the upright contact stub.
    fillBox(img, 36, LeadTop, InputW - 1, LeadTop + 1, Black);
    fillBox(img, 36, 18, 37, LeadTop, Black);
    if (closed) {
        // Lowered: the lever rests on top of the stub.
        penLine(img, 13, 22, 41, 16, 2, Black);
        fillBox(img, 40, 13, 44, 17, Black);
    } else {
        // Raised well clear of the stub.
        penLine(img, 13, 22, 33, 9, 2, Black);
        fillBox(img, 32, 6, 36, 10, Black);
    }
    return img;
}

// The push-button's plunger, drawn with its cap on row top.
void plunger(QImage& img, int top)
{
    fillBox(img, 17, top, 33, top + 1, Black); // cap
    for (const int x : {17, 20, 30, 33})
        fillBox(img, x, top + 2, x, top + 4, Black); // teeth
    fillBox(img, 24, top + 2, 24, top + 17, Black);  // stem, two lines
    fillBox(img, 26, top + 2, 26, top + 17, Black);
}

// Plunger and contact bar move together: the bar is hinged at the left
// lead, and the plunger's stem keeps touching it.
QImage pushButton(bool pressed)
{
    constexpr int PlungerTop = 7;
    constexpr int PressDepth = 5;
    QImage img = canvas(InputW, InputH, White);
    fillBox(img, 0, LeadTop, 11, LeadTop + 1, Black);
    fillBox(img, 37, LeadTop, InputW - 1, LeadTop + 1, Black);
    fillBox(img, 37, LeadTop + 2, 38, LeadTop + 4, Black); // downward stub
    if (pressed) {
        plunger(img, PlungerTop + PressDepth);
        penLine(img, 11, LeadTop, 41, 38, 2, Black); // well below the stub
    } else {
        plunger(img, PlungerTop);
        penLine(img, 11, LeadTop, 41, 28, 2, Black); // resting on the stub
    }
    return img;
}

// ---------------------------------------------------------------- figures

// The figures differ only by the mouth, which is drawn clipped to this box.
const QRect MouthBox(72, 115, 59, 14);

QPainterPath ellipsePath(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// A schoolchild in a T-shirt with a lightning bolt, from the chest up.
QImage figureBase()
{
    const QColor outline(0x4a, 0x2c, 0x14);
    const QColor skin(0xff, 0xdc, 0xb8);
    const QColor skinShade(0xf2, 0xc0, 0x96);
    const QColor hair(0x8a, 0x4e, 0x22);
    const QColor shirt(0x3d, 0x8b, 0xe0);
    const QColor bolt(0xff, 0xd2, 0x30);

    QImage img = canvas(202, 195, White);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen line(outline, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Body: shoulders and shirt, running out of the picture at the bottom.
    QPainterPath body;
    body.moveTo(22, 200);
    body.cubicTo(22, 170, 40, 158, 80, 154);
    body.lineTo(122, 154);
    body.cubicTo(162, 158, 180, 170, 180, 200);
    body.closeSubpath();
    p.setPen(line);
    p.setBrush(shirt);
    p.drawPath(body);

    // Lightning bolt on the chest.
    const QPolygonF boltShape({{104, 160}, {88, 178}, {99, 178}, {94, 194}, {114, 172}, {103, 172}, {110, 160}});
    p.setBrush(bolt);
    p.setPen(QPen(QColor(0xc8, 0x8a, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(boltShape);

    // Neck with a round collar.
    p.setPen(line);
    p.setBrush(skinShade);
    p.drawRect(QRectF(88, 136, 26, 22));
    QPainterPath collar;
    collar.moveTo(80, 154);
    collar.quadTo(101, 170, 122, 154);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf5, 0xf5, 0xf5), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(collar);
    p.setPen(line);
    p.drawPath(collar);

    // Ears behind the head.
    p.setBrush(skin);
    p.drawPath(ellipsePath(42, 92, 11, 15));
    p.drawPath(ellipsePath(160, 92, 11, 15));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(37, 84, 10, 16), 90 * 16, 180 * 16);
    p.drawArc(QRectF(155, 84, 10, 16), 270 * 16, 180 * 16);

    // Head.
    p.setBrush(skin);
    p.drawPath(ellipsePath(101, 86, 58, 60));

    // Hair: a cap over the top of the head with a tousled fringe.
    QPainterPath hairShape;
    hairShape.moveTo(44, 84);
    hairShape.cubicTo(36, 40, 66, 18, 101, 20);
    hairShape.cubicTo(140, 18, 168, 40, 158, 84);
    hairShape.cubicTo(152, 66, 146, 58, 138, 52);
    hairShape.quadTo(132, 62, 120, 60);
    hairShape.quadTo(112, 50, 104, 58);
    hairShape.quadTo(92, 66, 84, 54);
    hairShape.quadTo(74, 62, 64, 56);
    hairShape.cubicTo(54, 62, 48, 72, 44, 84);
    hairShape.closeSubpath();
    p.setBrush(hair);
    p.drawPath(hairShape);
    // A tuft on the crown.
    QPainterPath tuft;
    tuft.moveTo(96, 22);
    tuft.quadTo(92, 8, 104, 4);
    tuft.quadTo(100, 12, 110, 21);
    p.drawPath(tuft);

    // Eyebrows.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(68, 66), QPointF(86, 64));
    p.drawLine(QPointF(116, 64), QPointF(134, 66));

    // Eyes with pupils and highlights.
    p.setPen(line);
    p.setBrush(Qt::white);
    p.drawPath(ellipsePath(78, 84, 11, 13));
    p.drawPath(ellipsePath(124, 84, 11, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x4d, 0x8a));
    p.drawPath(ellipsePath(80, 86, 6.5, 7.5));
    p.drawPath(ellipsePath(122, 86, 6.5, 7.5));
    p.setBrush(QColor(0x1a, 0x1a, 0x1a));
    p.drawPath(ellipsePath(80, 86, 3.5, 4));
    p.drawPath(ellipsePath(122, 86, 3.5, 4));
    p.setBrush(Qt::white);
    p.drawPath(ellipsePath(82, 83, 1.8, 1.8));
    p.drawPath(ellipsePath(124, 83, 1.8, 1.8));

    // Nose and cheeks.
    p.setPen(QPen(skinShade.darker(130), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(94, 94, 14, 14), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xa8, 0xa0, 110));
    p.drawPath(ellipsePath(62, 110, 9, 6));
    p.drawPath(ellipsePath(140, 110, 9, 6));

    // Freckles, for a friendly look.
    p.setBrush(QColor(0xc8, 0x8a, 0x5a));
    for (const QPointF pt : {QPointF(58, 103), QPointF(64, 100), QPointF(67, 105), QPointF(144, 103), QPointF(138, 100),
                             QPointF(135, 105)})
        p.drawPath(ellipsePath(pt.x(), pt.y(), 1.2, 1.2));
    return img;
}

QImage figure(bool smiling)
{
    QImage img = figureBase();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(MouthBox);
    const QColor lips(0x8a, 0x2a, 0x1a);
    if (smiling) {
        QPainterPath mouth;
        mouth.moveTo(78, 116);
        mouth.quadTo(101, 121, 124, 116);
        mouth.quadTo(101, 137, 78, 116);
        mouth.closeSubpath();
        p.setPen(QPen(lips, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xc8, 0x3c, 0x3c));
        p.drawPath(mouth);
        // Tongue.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x8a, 0x8a));
        p.drawPath(ellipsePath(101, 124.5, 8, 2.5));
        // Dimples at the corners.
        p.setPen(QPen(lips, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(74, 118.5), QPointF(77, 116.5));
        p.drawLine(QPointF(128, 118.5), QPointF(125, 116.5));
    } else {
        QPainterPath mouth;
        mouth.moveTo(83, 126);
        mouth.quadTo(101, 108, 119, 126);
        p.setPen(QPen(lips, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
    }
    return img;
}

// ----------------------------------------------------------------- hands

// The pointer over the input pictures: a hand in skin colour, the index
// finger up with its tip on columns 14 and 15 of row 5.
QImage handInput()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // clang-format off
    paintArt(img, 0, 0,
             {
                 "................................",
                 "................................",
                 "................................",
                 "................................",
                 "................................",
                 "..............KK................",
                 ".............KSSK...............",
                 "............KwSSsK..............",
                 "............KwSSsK..............",
                 "............KwSSsK..............",
                 "............KwSSsK..............",
                 "............KwSSsKKK............",
                 "............KwSSsKSsKKK.........",
                 "............KwSSsKSsKSsKK.......",
                 "............KwSSsKSsKSsKSsK.....",
                 "............KwSSsgSsgSsgSsK.....",
                 "........KK..KwSSsgSsgSsgSsK.....",
                 ".......KSSK.KSSSSSSSSSSSSsK.....",
                 ".......KSSSKKSSSSSSSSSSSSsK.....",
                 "........KSSSSSSSSSSSSSSSSsK.....",
                 "........KSSSSSSSSSSSSSSSSsK.....",
                 ".........KSSSSSSSSSSSSSSSsK.....",
                 "..........KSSSSSSSSSSSSSsK......",
                 "...........KSSSSSSSSSSSSsK......",
                 "...........KSSSSSSSSSSSSsK......",
                 "..........KKKKKKKKKKKKKKKKK.....",
                 "..........KBBBBBBBBBBBBBBBK.....",
                 "..........KBwBBBBBBBBBBBBBK.....",
                 "..........KBBBBBBBBBBBBBBBK.....",
                 "..........KbbbbbbbbbbbbbbbK.....",
                 "..........KKKKKKKKKKKKKKKKK.....",
                 "................................",
             },
             {{'K', Black},
              {'g', 0xff808080},
              {'S', 0xffffe2b1},
              {'s', 0xffe8c08a},
              {'w', 0xfffff4e0},
              {'B', 0xff2050e0},
              {'b', 0xff102880}});
    // clang-format on
    return img;
}

// The pointer over the web link, in the sixteen standard VGA colours: a
// white hand, the index finger's tip at 12,1, where the pointer's hot spot is.
QImage handLink()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // clang-format off
    paintArt(img, 0, 0,
             {
                 "................................",
                 "...........KKK..................",
                 "..........KWWLK.................",
                 "..........KWWLK.................",
                 "..........KWWLK.................",
                 "..........KWWLK.................",
                 "..........KWWLK.................",
                 "..........KWWLKKK...............",
                 "..........KWWLKWLKKK............",
                 "..........KWWLKWLKWLKKK.........",
                 "..........KWWLKWLKWLKWLK........",
                 "..........KWWLKWLKWLKWLK........",
                 "......KK..KWWLKWLKWLKWLK........",
                 ".....KWWK.KWWLDWLDWLDWLK........",
                 ".....KWWLKKWWWWWWWWWWWLK........",
                 "......KWWLWWWWWWWWWWWWLK........",
                 ".......KWWWWWWWWWWWWWWLK........",
                 "........KWWWWWWWWWWWWWLK........",
                 ".........KWWWWWWWWWWWWLK........",
                 "..........KWWWWWWWWWWLLD........",
                 "...........KWWWWWWWWWLD.........",
                 "...........KWWWWWWWWLLD.........",
                 "...........KKKKKKKKKKKK.........",
                 "...........KBBBBBBBBBNK.........",
                 "...........KBWBBBBBBBNK.........",
                 "...........KBBBBBBBBBNK.........",
                 "...........KNNNNNNNNNNK.........",
                 "...........KKKKKKKKKKKK.........",
                 "................................",
                 "................................",
                 "................................",
                 "................................",
             },
             {{'K', Black},
              {'D', 0xff808080},
              {'L', 0xffc0c0c0},
              {'W', White},
              {'B', 0xff0000ff},
              {'N', 0xff000080}});
    // clang-format on
    return img;
}

// ------------------------------------------------------------------ icons

struct FrameSide {
    QRgb top, right, left, bottom;
};

// The bevelled frame shared by every window icon: two rings in the 32 x 32
// image, one in the 16 x 16.  Corners where two colours meet belong to the
// rows: the top row runs across the whole ring including both top corners,
// the bottom row likewise, and the columns fill only the pixels in between.
void iconFrame(QImage& img)
{
    const int n = img.width();
    const auto ring = [&img](int inset, const FrameSide& s) {
        const int lo = inset, hi = img.width() - 1 - inset;
        for (int y = lo + 1; y < hi; ++y) {
            img.setPixel(lo, y, s.left);
            img.setPixel(hi, y, s.right);
        }
        for (int x = lo; x <= hi; ++x) {
            img.setPixel(x, lo, s.top);
            img.setPixel(x, hi, s.bottom);
        }
    };
    if (n == 32) {
        ring(0, {0xff25aaff, 0xff25aaff, 0xff25dbff, 0xff25dbff});
        ring(1, {0xff8ed4ff, 0xff8ed4ff, 0xff6bffff, 0xff6bffff});
    } else {
        ring(0, {0xff6bc6ff, 0xff6bc6ff, 0xffb1ffff, 0xff8effff});
    }
}

QImage iconCanvas(int n)
{
    QImage img = canvas(n, n, IconField);
    iconFrame(img);
    return img;
}

// The wedge of the AND sign: a flat apex two rows high on top, then two legs
// of constant width spreading to the bottom corners.  `flip` turns it upside
// down into the OR sign.
void wedge(QImage& img, bool flip)
{
    const bool big = img.width() == 32;
    const int top = big ? 6 : 3, bottom = big ? 26 : 12;
    const int apexLeft = big ? 14 : 6, spread = big ? 7 : 3;
    const int stroke = big ? 3 : 2;
    const int centre2 = big ? 32 : 14; // twice the centre column
    const int rows = bottom - top;
    for (int y = top; y <= bottom; ++y) {
        const int k = y - top;
        const int left = apexLeft - (spread * k + rows / 2) / rows;
        const int right = centre2 - left;
        const int row = flip ? top + bottom - y : y;
        fillBox(img, left, row, left + stroke - 1, row, IconInk);
        fillBox(img, right - stroke + 1, row, right, row, IconInk);
    }
}

QImage iconAnd(int n)
{
    QImage img = iconCanvas(n);
    wedge(img, false);
    return img;
}

QImage iconOr(int n)
{
    QImage img = iconCanvas(n);
    wedge(img, true);
    return img;
}

// NOT: a bar over a serifed X, with a grey line along the bar.
QImage iconNot(int n)
{
    QImage img = iconCanvas(n);
    if (n == 32) {
        fillBox(img, 6, 5, 24, 5, IconMidGrey);
        fillBox(img, 6, 6, 24, 6, IconInk);
        // clang-format off
        paintArt(img, 6, 9,
                 {
                     "#######.....#######",
                     "#######.....#######",
                     "..###.........##...",
                     "...###.......##....",
                     "....###.....##.....",
                     ".....###...##......",
                     "......###.##.......",
                     ".......#####.......",
                     "........###........",
                     "........####.......",
                     ".......##.###......",
                     "......##...###.....",
                     ".....##.....###....",
                     "....##.......###...",
                     "...##.........###..",
                     "..##...........###.",
                     "#######.....#######",
                     "#######.....#######",
                 },
                 {{'#', IconInk}});
        // clang-format on
    } else {
        fillBox(img, 3, 2, 11, 2, IconInk);
        fillBox(img, 3, 3, 11, 3, IconLightGrey);
        // clang-format off
        paintArt(img, 3, 5,
                 {
                     "###...###",
                     ".##...#..",
                     "..##.#...",
                     "...###...",
                     "....##...",
                     "...#.##..",
                     "..#...##.",
                     ".#.....##",
                     "###...###",
                 },
                 {{'#', IconInk}});
        // clang-format on
    }
    return img;
}

// The program's icon: 0/1 written as a fraction, the 0 high on the left and
// the 1 low on the right.
QImage iconApp(int n)
{
    QImage img = iconCanvas(n);
    if (n == 32) {
        // clang-format off
        paintArt(img, 5, 4,
                 {
                     "..####................",
                     ".######...............",
                     "##....##.........###..",
                     "##....##........###...",
                     "##....##.......###....",
                     "##....##......###.....",
                     "##....##.....###......",
                     "##....##....###.......",
                     "##....##...###........",
                     ".######...###.........",
                     "..####...###.....##...",
                     "........###.....###...",
                     ".......###.....####...",
                     "......###.....##.##...",
                     ".....###.........##...",
                     "....###..........##...",
                     "...###...........##...",
                     "..###............##...",
                     ".................##...",
                     ".................##...",
                     ".................##...",
                     "..............########",
                     "..............########",
                 },
                 {{'#', IconInk}});
        // clang-format on
    } else {
        // clang-format off
        paintArt(img, 2, 2,
                 {
                     ".##.........",
                     "#..#.....##.",
                     "#..#....##..",
                     "#..#...##...",
                     "#..#..##....",
                     ".##..##.....",
                     "....##....#.",
                     "...##....##.",
                     "..##......#.",
                     ".##.......#.",
                     "##........#.",
                     ".........###",
                 },
                 {{'#', IconInk}});
        // clang-format on
    }
    return img;
}

// ------------------------------------------------------------------ about

QString s_fontFamily;

// Text as filled outlines, centred on cx with its baseline at y.
void centredText(QPainter& p, const QString& text, qreal cx, qreal baseline, int pixelSize, qreal spacing,
                 const QColor& colour)
{
    QFont font(s_fontFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    p.save();
    p.translate(cx - box.center().x(), baseline);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

// The makers' emblem: a blue roundel with a light bulb whose filament is
// drawn as the letter Т, three sparks around the bulb.
void emblemMakers(QPainter& p, qreal cx, qreal cy)
{
    const QColor navy(0x1c, 0x3f, 0x8c);
    const QColor sky(0xe3, 0xf3, 0xff);
    const QColor bulb(0xff, 0xe0, 0x66);

    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(QPointF(cx, cy), 66, 66);
    p.setBrush(sky);
    p.drawEllipse(QPointF(cx, cy), 59, 59);

    // Bulb: a glass ball over a narrow neck and a screw base.
    QPainterPath glass;
    glass.moveTo(cx - 12, cy + 18);
    glass.cubicTo(cx - 14, cy + 6, cx - 30, cy - 2, cx - 30, cy - 18);
    glass.cubicTo(cx - 30, cy - 36, cx - 16, cy - 46, cx, cy - 46);
    glass.cubicTo(cx + 16, cy - 46, cx + 30, cy - 36, cx + 30, cy - 18);
    glass.cubicTo(cx + 30, cy - 2, cx + 14, cy + 6, cx + 12, cy + 18);
    glass.closeSubpath();
    p.setPen(QPen(navy, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(bulb);
    p.drawPath(glass);
    p.setBrush(QColor(0x8a, 0x9b, 0xb0));
    p.drawRoundedRect(QRectF(cx - 12, cy + 18, 24, 8), 2, 2);
    p.drawRoundedRect(QRectF(cx - 11, cy + 26, 22, 7), 2, 2);
    p.setBrush(navy);
    p.drawRoundedRect(QRectF(cx - 6, cy + 33, 12, 5), 2, 2);

    // The filament: a Т.
    p.setPen(QPen(navy, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 13, cy - 28), QPointF(cx + 13, cy - 28));
    p.drawLine(QPointF(cx, cy - 28), QPointF(cx, cy + 12));

    // Highlight on the glass.
    p.setPen(QPen(QColor(0xff, 0xf8, 0xd8), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - 24, cy - 40, 30, 30), 110 * 16, 60 * 16);

    // Sparks.
    p.setPen(QPen(QColor(0xff, 0x9a, 0x1f), 3.5, Qt::SolidLine, Qt::RoundCap));
    for (const qreal a : {-150.0, -90.0, -30.0}) {
        const qreal r = a * std::numbers::pi / 180.0;
        p.drawLine(QPointF(cx + 34 * std::cos(r), cy - 18 + 34 * std::sin(r)),
                   QPointF(cx + 41 * std::cos(r), cy - 18 + 41 * std::sin(r)));
    }
    p.setPen(Qt::NoPen);
}

// The partner workshop's emblem: an orange cogwheel holding a green toggle
// switch in the "on" position.
void emblemWorkshop(QPainter& p, qreal cx, qreal cy)
{
    const QColor orange(0xf0, 0x8a, 0x24);
    const QColor dark(0x7a, 0x3a, 0x08);
    const QColor green(0x2e, 0xa8, 0x4f);

    QPainterPath cog;
    constexpr int Teeth = 12;
    for (int i = 0; i < Teeth * 4; ++i) {
        // Each tooth: rise, top, fall, root, a quarter of the pitch each.
        const qreal a = (i - 0.5) * 2.0 * std::numbers::pi / (Teeth * 4);
        const qreal r = (i % 4 == 1 || i % 4 == 2) ? 64.0 : 52.0;
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0)
            cog.moveTo(pt);
        else
            cog.lineTo(pt);
    }
    cog.closeSubpath();
    p.setPen(QPen(dark, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(orange);
    p.drawPath(cog);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cx, cy), 40, 40);

    // Toggle switch: a rounded track with the knob on the right.
    p.setBrush(green);
    p.drawRoundedRect(QRectF(cx - 28, cy - 14, 56, 28), 14, 14);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cx + 14, cy), 10.5, 10.5);
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 15, cy - 6), QPointF(cx - 15, cy + 6));
    p.setPen(Qt::NoPen);
}

QImage aboutBackground()
{
    QImage img = canvas(386, 227, White);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    emblemMakers(p, 96, 90);
    emblemWorkshop(p, 290, 90);
    centredText(p, QStringLiteral("ТРОВАЛЕН"), 96, 196, 24, 2.0, QColor(0x1c, 0x3f, 0x8c));
    centredText(p, QStringLiteral("ИСКРОВЕЙ"), 290, 196, 24, 2.0, QColor(0xb8, 0x5a, 0x0c));
    centredText(p, QStringLiteral("МАСТЕРСКАЯ"), 290, 216, 13, 3.0, QColor(0x7a, 0x3a, 0x08));
    return img;
}

bool loadFont()
{
    const int id
        = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    s_fontFamily = families.first();
    return true;
}

bool hasMaskColour(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xff000000) == ListMask)
                return true;
    return false;
}

// The circuit pictures go into image lists; catch a mask-coloured pixel here
// rather than as a hole in the running program.
void saveListPicture(const QImage& img, const QString& name)
{
    if (hasMaskColour(img)) {
        QTextStream(stderr) << "makepictures: " << name << " uses the image-list mask colour\n";
        s_failed = true;
    }
    save(img, name);
}

} // namespace

int main(int argc, char* argv[])
{
    // Nothing is shown on screen; the offscreen platform only gives fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: makepictures <output folder>\n";
        return 2;
    }
    s_outDir = args.at(1);
    if (!QDir().mkpath(s_outDir)) {
        QTextStream(stderr) << "makepictures: cannot create " << s_outDir << '\n';
        return 1;
    }
    if (!loadFont()) {
        QTextStream(stderr) << "makepictures: DejaVu Sans Bold not found (fonts-dejavu-core)\n";
        return 1;
    }

    saveListPicture(lamp(false), QStringLiteral("lamp-off.png"));
    saveListPicture(lamp(true), QStringLiteral("lamp-on.png"));
    saveListPicture(toggleSwitch(false), QStringLiteral("switch-open.png"));
    saveListPicture(toggleSwitch(true), QStringLiteral("switch-closed.png"));
    saveListPicture(pushButton(false), QStringLiteral("button-up.png"));
    saveListPicture(pushButton(true), QStringLiteral("button-down.png"));

    save(figure(false), QStringLiteral("figure-displeased.png"));
    save(figure(true), QStringLiteral("figure-smiling.png"));

    save(handInput(), QStringLiteral("hand-input.png"));
    save(handLink(), QStringLiteral("hand-link.png"));

    for (const int n : {16, 32}) {
        const QString size = QString::number(n);
        save(toIndexed(iconApp(n)), QStringLiteral("app-%1.png").arg(size));
        save(toIndexed(iconAnd(n)), QStringLiteral("and-%1.png").arg(size));
        save(toIndexed(iconOr(n)), QStringLiteral("or-%1.png").arg(size));
        save(toIndexed(iconNot(n)), QStringLiteral("not-%1.png").arg(size));
    }

    save(aboutBackground(), QStringLiteral("about-background.png"));
    return s_failed ? 1 : 0;
}
