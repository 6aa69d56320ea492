// The look, pinned: every window in each of its states, drawn offscreen with
// the fonts and font settings of references.conf (see
// testing::pinRenderEnvironment), must match its reference
// render in tests/references/ pixel for pixel. On a mismatch the actual
// render and a picture of the difference go into the build folder
// (references-failed/), and the failure names the window, the state and the
// box that holds every pixel that differs.
//
// A change that means to move pixels writes the references anew:
//   cmake --build build --target update-references

#include "renders.h"
#include "support.h"

#include "forms/font.h"
#include "workbench/windows.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QTest>

using testing::Render;

namespace {

const QDir References(QStringLiteral(KVARELIN_REFERENCES_DIR));
const QDir Failed(QStringLiteral(KVARELIN_FAILED_RENDERS_DIR));

// The box of the pixels that differ between two images of one size, and how many there are.
QRect differences(const QImage& actual, const QImage& expected, int& count)
{
    QRect box;
    count = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if (a[x] != e[x]) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    return box;
}

// The reference, faded, with every pixel that differs in full red; where
// the sizes differ, the part that only one of them covers is red too.
QImage differencePicture(const QImage& actual, const QImage& expected)
{
    QImage picture(actual.size().expandedTo(expected.size()), QImage::Format_RGB32);
    const QRgb red = qRgb(255, 0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inBoth = actual.rect().contains(x, y) && expected.rect().contains(x, y);
            if (!inBoth || actual.pixel(x, y) != expected.pixel(x, y)) {
                picture.setPixel(x, y, red);
                continue;
            }
            const QRgb c = expected.pixel(x, y);
            picture.setPixel(x, y, qRgb(191 + qRed(c) / 4, 191 + qGreen(c) / 4, 191 + qBlue(c) / 4));
        }
    }
    return picture;
}

QString box(const QRect& r)
{
    return QStringLiteral("x %1..%2, y %3..%4 (%5×%6 pixels)")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom())
        .arg(r.width())
        .arg(r.height());
}

QString size(const QImage& image) { return QStringLiteral("%1×%2").arg(image.width()).arg(image.height()); }

} // namespace

class TestReferences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void matches_data();
    void matches();
    void everyReferenceHasItsState();

private:
    QList<Render> m_renders;
};

void TestReferences::initTestCase()
{
    forms::installFontSubstitutes();
    // Without the pinned fonts every render would differ; say so once.
    const QString family = QFontInfo(forms::toQFont(forms::DefaultFont)).family();
    QVERIFY2(family == QLatin1String("Liberation Sans"),
             qPrintable(QStringLiteral("the windows' font is drawn in %1, not in Liberation Sans: the reference "
                                       "renders need the packages fonts-liberation2 and fonts-dejavu-core")
                            .arg(family)));
    QVERIFY(QDir(Failed).removeRecursively());
    workbench::startUp();
    m_renders = testing::renderEveryWindow();
    QVERIFY(testing::closeAllWindows());
}

void TestReferences::matches_data()
{
    QTest::addColumn<int>("render");
    for (int i = 0; i < m_renders.size(); ++i)
        QTest::newRow(qPrintable(m_renders[i].name)) << i;
}

void TestReferences::matches()
{
    QFETCH(int, render);
    const Render& r = m_renders[render];
    const QString what = QStringLiteral("%1, %2").arg(r.window, r.state);
    const QString file = r.name + QStringLiteral(".png");
    const QImage expected = QImage(References.filePath(file)).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        QFAIL(
            qPrintable(QStringLiteral("%1: no reference %2; cmake --build <build> --target update-references writes it")
                           .arg(what, References.filePath(file))));

    int count = 0;
    const bool sameSize = r.image.size() == expected.size();
    const QRect differing = sameSize ? differences(r.image, expected, count) : QRect();
    if (sameSize && count == 0)
        return;

    QVERIFY(Failed.mkpath(QStringLiteral(".")));
    const QString actualFile = Failed.filePath(file);
    const QString differenceFile = Failed.filePath(r.name + QStringLiteral("-difference.png"));
    QVERIFY(r.image.save(actualFile));
    QVERIFY(differencePicture(r.image, expected).save(differenceFile));
    const QString how = sameSize
        ? QStringLiteral("%1 pixels differ, in %2").arg(count).arg(box(differing))
        : QStringLiteral("drawn %1 where the reference is %2").arg(size(r.image), size(expected));
    QFAIL(qPrintable(QStringLiteral("%1: %2\n   actual: %3\n   difference (in red): %4\n   reference: %5")
                         .arg(what, how, actualFile, differenceFile, References.filePath(file))));
}

// A reference that no state draws any more is left over from an older look.
void TestReferences::everyReferenceHasItsState()
{
    QStringList names;
    for (const Render& r : m_renders)
        names << r.name + QStringLiteral(".png");
    for (const QString& file : References.entryList({QStringLiteral("*.png")}, QDir::Files))
        QVERIFY2(names.contains(file), qPrintable(References.filePath(file) + QStringLiteral(" belongs to no state")));
}

int main(int argc, char* argv[])
{
    testing::pinRenderEnvironment();
    QApplication app(argc, argv);
    TestReferences test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_references.moc"
