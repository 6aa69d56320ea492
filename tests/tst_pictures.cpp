// Checks the pictures as the program has them built in: the same as the
// committed files, sizes and formats, the colours the windows rely on, where
// the circuit's wires meet the input pictures, and the pixel-exact icon
// glyphs.

#include "resources/pictures.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {

// These carry an alpha of ff, so they can be compared directly with what at() returns, which has
// its alpha forced to ff as well.
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb ListMask = 0xffc0c0c0;
constexpr QRgb IconField = 0xffd4ffff;
constexpr QRgb IconInk = 0xff202020;

// Adds the resource folder, so the tests can name a picture by its bare file name such as
// "app-16.png".
QImage picture(const QString& name) { return resources::picture(QStringLiteral(":/pictures/") + name); }

// Forces the alpha to ff, so a comparison looks at red, green and blue alone: a stored 00ffffff
// counts as White. Where transparency matters, use opaqueAt() or the raw pixel instead.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xff000000; }

bool opaqueAt(const QImage& img, int x, int y) { return qAlpha(img.pixel(x, y)) != 0; }

// Bounding box of the pixels of colour c, optionally only below row fromRow.
QRect boxOf(const QImage& img, QRgb c, int fromRow = 0)
{
    // Uniting a null rectangle with a pixel gives that pixel, so the box needs no special start
    // value. If nothing matches it stays null, which callers test either as equal to QRect() or as
    // not isValid().
    QRect box;
    // Row fromRow itself is searched, and the result stays in image coordinates. To leave a row
    // out, pass the one after it, as notGlyph() does with barRow + 1.
    for (int y = fromRow; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (at(img, x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Lengths of the runs of colour c along row y.
QList<int> runsOf(const QImage& img, int y, QRgb c)
{
    QList<int> runs;
    int run = 0;
    // Runs one step past the last column so that a run touching the right edge is closed and
    // recorded too. The width test must come before at(), which would otherwise read outside the
    // image. A five-pixel row of ink, ink, field, ink, ink gives {2, 2}.
    for (int x = 0; x <= img.width(); ++x) {
        if (x < img.width() && at(img, x, y) == c) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    return runs;
}

// Whether black pixels join a to b through edge-sharing neighbours, that is
// whether current can flow through the drawn contact.
bool blackJoins(const QImage& img, QPoint a, QPoint b)
{
    QSet<int> seen;
    // A depth-first flood fill from a. Each black pixel is expanded once, so the loop ends when
    // the connected area is used up or b is reached.
    QList<QPoint> todo{a};
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        // Neighbours are pushed unchecked, so the bounds are tested here, before the pixel is read
        // and before the key is built. Without that, -1,1 in a picture 49 wide would get key 48,
        // the same as pixel 48,0.
        if (!img.rect().contains(p) || at(img, p.x(), p.y()) != Black)
            continue;
        const int key = p.y() * img.width() + p.x();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        if (p == b)
            return true;
        // Diagonal neighbours are left out on purpose: two black pixels that touch only at a
        // corner do not conduct.
        todo.append({p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return false;
}

// Frame colour of an icon pixel, or 0 for a pixel inside the frame.  The
// horizontal rows own the corners.
QRgb frameColour(int n, int x, int y)
{
    // The distance to the nearest edge, 0 for the outermost pixels. In a 32-pixel icon 1,30 lies
    // on ring 1, whose rows and columns run from lo = 1 to hi = 30.
    const int ring = std::min({x, y, n - 1 - x, n - 1 - y});
    const int lo = ring, hi = n - 1 - ring;
    // The order of these names is the index order of the colour tables below, so change both
    // together.
    enum Side { Top, Right, Left, Bottom };
    // Top and bottom are tested first, which gives them the corners: 31,0 in a 32-pixel icon is
    // Top although it is also in the last column. What remains after three tests can only be the
    // right side.
    const Side side = y == lo ? Top : y == hi ? Bottom : x == lo ? Left : Right;
    if (n == 16) {
        // The small icon's frame is one pixel thick, the large one's two, hence the different ring
        // limits. Returning 0 cannot be mistaken for a frame colour, since those have an alpha of
        // ff.
        if (ring > 0)
            return 0;
        const QRgb c[] = {0xff6bc6ff, 0xff6bc6ff, 0xffb1ffff, 0xff8effff};
        return c[side];
    }
    if (ring > 1)
        return 0;
    const QRgb outer[] = {0xff25aaff, 0xff25aaff, 0xff25dbff, 0xff25dbff};
    const QRgb inner[] = {0xff8ed4ff, 0xff8ed4ff, 0xff6bffff, 0xff6bffff};
    return ring == 0 ? outer[side] : inner[side];
}

// How a picture's pixels are expected to be stored; formats() has one branch of checks for each
// value.
enum class Kind { Rgb24, Indexed, Argb, Vga16 };

} // namespace

// Lets QtTest carry a Kind in a data column and fetch it again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // QtTest finds these slots by name: a slot ending in _data fills the table, and the slot
    // without the suffix then runs once for each row. Renaming one of a pair means renaming the
    // other.
    void sameAsFiles_data();
    void sameAsFiles();
    void nothingCopied();
    void formats_data();
    void formats();
    void noMaskColour_data();
    void noMaskColour();
    void lamps_data();
    void lamps();
    void inputLeads_data();
    void inputLeads();
    void plungerMovesFiveDown();
    void figuresDifferOnlyInMouth();
    void iconFrameAndColours_data();
    void iconFrameAndColours();
    void wedgeGlyph_data();
    void wedgeGlyph();
    void orIsAndUpsideDown_data();
    void orIsAndUpsideDown();
    void notGlyph_data();
    void notGlyph();
    void handInputTip();
    void handLinkTip();
};

void TestPictures::sameAsFiles_data()
{
    QTest::addColumn<QString>("name");
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList();
    // Fails on an empty or shortened folder, which would otherwise just mean fewer rows. The 19
    // matches the rows of formats_data(), eleven single pictures and eight icons; further pictures
    // are allowed.
    QVERIFY(files.size() >= 19);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

// Built in as the committed file decodes: format, colour table and pixels.
void TestPictures::sameAsFiles()
{
    QFETCH(QString, name);
    // The reference copy goes through Qt's own image loading from the same resource path, while
    // picture() goes through the code under test.
    const QImage file(QStringLiteral(":/pictures/") + name);
    QVERIFY(!file.isNull());
    const QImage built = picture(name);
    // Format and colour table are compared separately before the images, so that a failure says
    // which of them differs.
    QCOMPARE(built.format(), file.format());
    QCOMPARE(built.colorTable(), file.colorTable());
    QCOMPARE(built, file);
}

// Every image of a picture shows the same stored pixels; an unknown name has none.
void TestPictures::nothingCopied()
{
    for (const char* name : {"figure-smiling.png", "app-16.png"}) {
        const QImage first = picture(QString::fromLatin1(name));
        QVERIFY(!first.isNull());
        // Equal addresses prove that both calls share one buffer. Since first is still alive, the
        // second image cannot merely have been given freed memory again. constBits() is needed
        // because bits() may detach and so make a copy.
        QCOMPARE(picture(QString::fromLatin1(name)).constBits(), first.constBits());
    }
    QVERIFY(picture(QStringLiteral("none.png")).isNull());
    // The file name exists but the folder prefix is missing: the lookup must go by the full path.
    QVERIFY(resources::picture(u"figure-smiling.png").isNull());
}

void TestPictures::formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Kind>("kind");
    const auto row = [](const char* name, int w, int h, Kind kind) {
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(w, h) << kind;
    };
    row("lamp-off.png", 33, 33, Kind::Rgb24);
    row("lamp-on.png", 33, 33, Kind::Rgb24);
    row("switch-open.png", 49, 41, Kind::Rgb24);
    row("switch-closed.png", 49, 41, Kind::Rgb24);
    row("button-up.png", 49, 41, Kind::Rgb24);
    row("button-down.png", 49, 41, Kind::Rgb24);
    row("figure-displeased.png", 202, 195, Kind::Rgb24);
    row("figure-smiling.png", 202, 195, Kind::Rgb24);
    row("about-background.png", 386, 227, Kind::Rgb24);
    row("hand-input.png", 32, 32, Kind::Argb);
    row("hand-link.png", 32, 32, Kind::Vga16);
    for (const char* icon : {"app", "and", "or", "not"}) {
        for (const int n : {16, 32}) {
            const QByteArray name = QByteArray(icon) + '-' + QByteArray::number(n) + ".png";
            row(name.constData(), n, n, Kind::Indexed);
        }
    }
}

void TestPictures::formats()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(Kind, kind);
    const QImage img = picture(name);
    QVERIFY2(!img.isNull(), qPrintable(name));
    QCOMPARE(img.size(), size);

    switch (kind) {
    case Kind::Rgb24:
        QVERIFY(!img.hasAlphaChannel());
        // Either layout will do, as both hold eight bits for each of red, green and blue and no
        // alpha.
        QVERIFY(img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_RGB888);
        break;
    case Kind::Indexed:
        QCOMPARE(img.format(), QImage::Format_Indexed8);
        QVERIFY(img.colorCount() <= 256);
        QVERIFY(!img.hasAlphaChannel());
        break;
    case Kind::Argb: {
        QVERIFY(img.hasAlphaChannel());
        // Collects raw pixel values, so the same colour with two different alphas counts twice
        // towards the limit of 256.
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colours.insert(img.pixel(x, y));
        QVERIFY(colours.size() <= 256);
        QVERIFY(!opaqueAt(img, 0, 0));
        break;
    }
    case Kind::Vga16: {
        static const QSet<QRgb> vga{0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                    0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                    0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
        QVERIFY(img.hasAlphaChannel());
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                // The colour stored under a fully transparent pixel does not matter. The rest must
                // be fully opaque and in the table, so a half-transparent edge pixel fails.
                if (qAlpha(c) == 0)
                    continue;
                QVERIFY2(qAlpha(c) == 255 && vga.contains(c),
                         qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(c, 8, 16, QLatin1Char('0'))));
            }
        }
        QVERIFY(!opaqueAt(img, 0, 0));
        break;
    }
    }
}

void TestPictures::noMaskColour_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"lamp-off.png", "lamp-on.png", "switch-open.png", "switch-closed.png", "button-up.png", "button-down.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The image lists draw this colour as a hole.
void TestPictures::noMaskColour()
{
    QFETCH(QString, name);
    const QImage img = picture(name);
    QVERIFY(!img.isNull());
    // boxOf() returns a null rectangle only when no pixel matched, so a single pixel of the mask
    // colour fails the test.
    QCOMPARE(boxOf(img, ListMask), QRect());
}

void TestPictures::lamps_data()
{
    QTest::addColumn<QString>("name");
    // symbol is the colour of the circle and the cross, inside that of the fill between them.
    // glows says whether any further colour is allowed.
    QTest::addColumn<QRgb>("symbol");
    QTest::addColumn<QRgb>("inside");
    QTest::addColumn<bool>("glows");
    QTest::newRow("dark") << QStringLiteral("lamp-off.png") << QRgb(0xff0000a2) << QRgb(0xffa8bdff) << false;
    QTest::newRow("lit") << QStringLiteral("lamp-on.png") << QRgb(0xffff0000) << QRgb(0xffffebab) << true;
}

void TestPictures::lamps()
{
    QFETCH(QString, name);
    QFETCH(QRgb, symbol);
    QFETCH(QRgb, inside);
    QFETCH(bool, glows);
    const QImage img = picture(name);
    QVERIFY(!img.isNull());

    // The circle touches all four edges; the cross runs through the centre.
    for (const QPoint p : {QPoint(16, 0), QPoint(16, 1), QPoint(0, 16), QPoint(32, 16), QPoint(16, 32), QPoint(16, 16),
                           QPoint(10, 10), QPoint(22, 22), QPoint(10, 22), QPoint(22, 10)})
        QCOMPARE(at(img, p.x(), p.y()), symbol);
    // Fill below, left and right of the centre. The matching point above, 16,8, is not asked for,
    // because glow may lie in that half.
    for (const QPoint p : {QPoint(16, 24), QPoint(8, 16), QPoint(24, 16)})
        QCOMPARE(at(img, p.x(), p.y()), inside);
    // The four corners and two points close to them, which still lie outside the circle: 2,2 is
    // almost 20 pixels from the centre at 16,16.
    for (const QPoint p : {QPoint(0, 0), QPoint(32, 0), QPoint(0, 32), QPoint(32, 32), QPoint(2, 2), QPoint(30, 30)})
        QCOMPARE(at(img, p.x(), p.y()), White);

    // Besides these three colours only the lit lamp's glow: lighter than the
    // inside, in the upper half, and less of it than of the inside colour.
    int insideCount = 0, glowCount = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = at(img, x, y);
            if (c == inside) {
                ++insideCount;
            } else if (c != White && c != symbol) {
                ++glowCount;
                // With glows false any fourth colour fails here, so the dark lamp must consist of
                // exactly the three. For the lit one, rows 0 to 15 may hold glow.
                QVERIFY2(glows && y < 16, qPrintable(QStringLiteral("stray colour at %1,%2").arg(x).arg(y)));
                // Lighter means that no channel is below that of the inside colour, not just that
                // the sum is higher.
                QVERIFY(qRed(c) >= qRed(inside) && qGreen(c) >= qGreen(inside) && qBlue(c) >= qBlue(inside));
            }
        }
    }
    QVERIFY(insideCount > glowCount);
    if (glows)
        QVERIFY(glowCount > 0);
}

void TestPictures::inputLeads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("conducts");
    QTest::newRow("switch open") << QStringLiteral("switch-open.png") << false;
    QTest::newRow("switch closed") << QStringLiteral("switch-closed.png") << true;
    // The button works the opposite way to the switch: it conducts at rest, and pressing it breaks
    // the contact.
    QTest::newRow("button at rest") << QStringLiteral("button-up.png") << true;
    QTest::newRow("button pressed") << QStringLiteral("button-down.png") << false;
}

// The circuit's wires run on rows 23 and 24 into the first eight columns and
// out of the last one; the lead must be there and exactly two rows thick.
void TestPictures::inputLeads()
{
    QFETCH(QString, name);
    QFETCH(bool, conducts);
    const QImage img = picture(name);
    QVERIFY(!img.isNull());
    // Column 48 is the last one of a picture 49 pixels wide; the loop adds columns 0 to 7.
    QList<int> columns{48};
    for (int x = 0; x <= 7; ++x)
        columns.append(x);
    for (const int x : columns) {
        QCOMPARE(at(img, x, 23), Black);
        QCOMPARE(at(img, x, 24), Black);
        // White directly above and below is what limits the lead to two rows; the black tests
        // alone would also accept a thicker one.
        QCOMPARE(at(img, x, 22), White);
        QCOMPARE(at(img, x, 25), White);
    }
    // Follows the drawing from the left lead to the right one, so a gap or a merely diagonal touch
    // in the contact changes the result.
    QCOMPARE(blackJoins(img, QPoint(0, 23), QPoint(48, 23)), conducts);
}

void TestPictures::plungerMovesFiveDown()
{
    const QImage up = picture(QStringLiteral("button-up.png"));
    const QImage down = picture(QStringLiteral("button-down.png"));
    QVERIFY(!up.isNull() && !down.isNull());
    // Above the leads and the contact bar only the plunger is drawn.
    const QRect plunger(12, 0, 25, 18);
    // Without this, two blank areas would pass the comparison below. The copy has its own
    // coordinates, so only the validity of the box is used.
    QVERIFY(boxOf(up.copy(plunger), Black).isValid());
    // Rows 0 to 17 of the released button must reappear as rows 5 to 22 of the pressed one, which
    // ends just above the lead on row 23.
    for (int y = plunger.top(); y <= plunger.bottom(); ++y)
        for (int x = plunger.left(); x <= plunger.right(); ++x)
            QVERIFY2(at(down, x, y + 5) == at(up, x, y), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    // The five rows the plunger has left must be blank, or part of it would have been stretched
    // rather than moved.
    for (int y = 0; y < 5; ++y)
        for (int x = plunger.left(); x <= plunger.right(); ++x)
            QCOMPARE(at(down, x, y), White);
}

void TestPictures::figuresDifferOnlyInMouth()
{
    const QImage frown = picture(QStringLiteral("figure-displeased.png"));
    const QImage smile = picture(QStringLiteral("figure-smiling.png"));
    QVERIFY(!frown.isNull());
    // Must come before the loop, which reads both pictures within the bounds of the first.
    QCOMPARE(smile.size(), frown.size());
    QRect changed;
    for (int y = 0; y < frown.height(); ++y)
        for (int x = 0; x < frown.width(); ++x)
            if (at(frown, x, y) != at(smile, x, y))
                changed |= QRect(x, y, 1, 1);
    // The pictures must differ somewhere; two identical ones would otherwise satisfy the size
    // limit below.
    QVERIFY(changed.isValid());
    // Limits the extent of the box around the differing pixels, not its position.
    QVERIFY2(changed.width() <= 59 && changed.height() <= 14,
             qPrintable(QStringLiteral("%1x%2").arg(changed.width()).arg(changed.height())));
    QCOMPARE(at(frown, 0, 0), White);
}

void TestPictures::iconFrameAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QRgb>("grey"); // the NOT icon's line along its bar
    for (const char* icon : {"app", "and", "or", "not"}) {
        for (const int n : {16, 32}) {
            const QByteArray name = QByteArray(icon) + '-' + QByteArray::number(n) + ".png";
            // 0 means that no grey is allowed. It cannot match a pixel by accident, since at()
            // returns values with an alpha of ff. The two greys are repeated in notGlyph_data()
            // and must agree with it.
            const QRgb grey = qstrcmp(icon, "not") != 0 ? 0 : n == 16 ? 0xffbfbfbf : 0xff7f7f7f;
            QTest::newRow(name.constData()) << QString::fromLatin1(name) << n << grey;
        }
    }
}

void TestPictures::iconFrameAndColours()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QRgb, grey);
    const QImage img = picture(name);
    // Also catches a picture that was not found, because a null image has size 0 by 0.
    QCOMPARE(img.size(), QSize(size, size));
    int ink = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = at(img, x, y);
            const QRgb frame = frameColour(size, x, y);
            const QString where = QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(c, 8, 16, QLatin1Char('0'));
            // A result of 0 from frameColour() marks the inside of the icon, where only field, ink
            // and the permitted grey may occur.
            if (frame != 0)
                QVERIFY2(c == frame, qPrintable(where));
            else
                QVERIFY2(c == IconField || c == IconInk || (grey != 0 && c == grey), qPrintable(where));
            ink += c == IconInk;
        }
    }
    // An icon with a correct frame but an empty field would pass the loop, so some ink is
    // required.
    QVERIFY(ink > 0);
}

void TestPictures::wedgeGlyph_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("extent");
    QTest::addColumn<QRect>("flat"); // the flat apex (AND) or point (OR)
    QTest::addColumn<int>("stroke");
    // A QRect made from two points includes both: columns 7 to 25 and rows 6 to 26 are 19 by 21
    // pixels, and the flat part from 14 to 18 is 5 wide.
    QTest::newRow("and 32") << QStringLiteral("and-32.png") << QRect(QPoint(7, 6), QPoint(25, 26))
                            << QRect(QPoint(14, 6), QPoint(18, 7)) << 3;
    QTest::newRow("and 16") << QStringLiteral("and-16.png") << QRect(QPoint(3, 3), QPoint(11, 12))
                            << QRect(QPoint(6, 3), QPoint(8, 4)) << 2;
    QTest::newRow("or 32") << QStringLiteral("or-32.png") << QRect(QPoint(7, 6), QPoint(25, 26))
                           << QRect(QPoint(14, 25), QPoint(18, 26)) << 3;
    QTest::newRow("or 16") << QStringLiteral("or-16.png") << QRect(QPoint(3, 3), QPoint(11, 12))
                           << QRect(QPoint(6, 11), QPoint(8, 12)) << 2;
}

void TestPictures::wedgeGlyph()
{
    QFETCH(QString, name);
    QFETCH(QRect, extent);
    QFETCH(QRect, flat);
    QFETCH(int, stroke);
    const QImage img = picture(name);
    QVERIFY(!img.isNull());
    QCOMPARE(boxOf(img, IconInk), extent);
    for (int y = extent.top(); y <= extent.bottom(); ++y) {
        const QList<int> runs = runsOf(img, y, IconInk);
        if (y >= flat.top() && y <= flat.bottom()) {
            // In the flat rows the strokes have merged into one run. Its width together with its
            // first column fixes its position.
            QCOMPARE(runs, QList<int>{flat.width()});
            QCOMPARE(at(img, flat.left(), y), IconInk);
        } else {
            // Elsewhere there must be exactly two separate strokes of full width, {3, 3} in a
            // large icon, so a crossbar or a thinned stroke fails.
            QVERIFY2(runs == QList<int>({stroke, stroke}), qPrintable(QString::number(y)));
        }
    }
}

void TestPictures::orIsAndUpsideDown_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("rowSum"); // top + bottom row of the glyph
    // Row y mirrors to rowSum - y. With 32, rows 6 and 26 change places and row 16 stays; with 15,
    // rows 3 and 12 do. The glyph is mirrored about its own middle, so for the large icon the sum
    // is not the 31 of a whole-image flip.
    QTest::newRow("32") << 32 << 6 + 26;
    QTest::newRow("16") << 16 << 3 + 12;
}

void TestPictures::orIsAndUpsideDown()
{
    QFETCH(int, size);
    QFETCH(int, rowSum);
    const QImage andIcon = picture(QStringLiteral("and-%1.png").arg(size));
    const QImage orIcon = picture(QStringLiteral("or-%1.png").arg(size));
    QVERIFY(!andIcon.isNull() && !orIcon.isNull());
    // Leaves out the frame, two pixels thick in the large icon and one in the small, because its
    // sides are coloured differently and do not mirror.
    const int inset = size == 32 ? 2 : 1;
    for (int y = inset; y < size - inset; ++y) {
        for (int x = inset; x < size - inset; ++x) {
            const int mirrored = rowSum - y;
            const bool andInk = mirrored >= 0 && mirrored < size && at(andIcon, x, mirrored) == IconInk;
            // Compares ink with ink in both directions, so a surplus pixel fails as well as a
            // missing one.
            QCOMPARE(at(orIcon, x, y) == IconInk, andInk);
        }
    }
}

void TestPictures::notGlyph_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("barRow");
    QTest::addColumn<int>("greyRow");
    QTest::addColumn<QRgb>("grey");
    QTest::addColumn<QRect>("cross");
    // The grey line lies below the bar in the small icon, row 3 under row 2, but above it in the
    // large one, row 5 over row 6.
    QTest::newRow("16") << QStringLiteral("not-16.png") << 2 << 3 << QRgb(0xffbfbfbf)
                        << QRect(QPoint(3, 5), QPoint(11, 13));
    QTest::newRow("32") << QStringLiteral("not-32.png") << 6 << 5 << QRgb(0xff7f7f7f)
                        << QRect(QPoint(6, 9), QPoint(24, 26));
}

void TestPictures::notGlyph()
{
    QFETCH(QString, name);
    QFETCH(int, barRow);
    QFETCH(int, greyRow);
    QFETCH(QRgb, grey);
    QFETCH(QRect, cross);
    const QImage img = picture(name);
    QVERIFY(!img.isNull());
    // The bar spans the same columns as the cross, so its left edge and width are taken from
    // there.
    const QRect bar(cross.left(), barRow, cross.width(), 1);
    QCOMPARE(boxOf(img, IconInk), bar | cross);
    // One run of full width that starts at the left edge leaves the bar neither gaps nor overhang.
    QCOMPARE(runsOf(img, barRow, IconInk), QList<int>{cross.width()});
    QCOMPARE(at(img, cross.left(), barRow), IconInk);
    // The box keeps the grey to this single row and these columns; the run check after it rules
    // out gaps.
    QCOMPARE(boxOf(img, grey), QRect(cross.left(), greyRow, cross.width(), 1));
    QCOMPARE(runsOf(img, greyRow, grey), QList<int>{cross.width()});
    // Searching from the row under the bar must find the cross alone. In the large icon this also
    // proves rows 7 and 8 free of ink, as the cross begins at row 9.
    QCOMPARE(boxOf(img, IconInk, barRow + 1), cross);
}

// The finger's tip: the topmost opaque pixels are columns 14 and 15 of row 5.
void TestPictures::handInputTip()
{
    const QImage img = picture(QStringLiteral("hand-input.png"));
    QVERIFY(!img.isNull());
    // Nothing opaque may lie above row 5, otherwise the columns gathered next would not be the
    // topmost pixels.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 32; ++x)
            QVERIFY(!opaqueAt(img, x, y));
    QList<int> tip;
    for (int x = 0; x < 32; ++x)
        if (opaqueAt(img, x, 5))
            tip.append(x);
    QCOMPARE(tip, QList<int>({14, 15}));
    QVERIFY(boxOf(img, 0xffffe2b1).isValid()); // skin
}

// The web link's pointer has its hot spot at 12,1: that must be the finger's tip.
void TestPictures::handLinkTip()
{
    const QImage img = picture(QStringLiteral("hand-link.png"));
    QVERIFY(!img.isNull());
    // With row 0 empty, the opaque pixel at 12,1 is in the topmost row of the hand. The one below
    // it shows that it belongs to a finger and is no lone dot.
    for (int x = 0; x < 32; ++x)
        QVERIFY(!opaqueAt(img, x, 0));
    QVERIFY(opaqueAt(img, 12, 1));
    QVERIFY(opaqueAt(img, 12, 2));
    QVERIFY(boxOf(img, White).isValid());
}

// Starts the tests with a QCoreApplication, so no display is needed. QImage works that way, but a
// test using QPixmap would need a GUI application.
QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
