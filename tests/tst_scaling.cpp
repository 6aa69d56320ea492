// At a scale factor of 2 (CTest sets QT_SCALE_FACTOR=2) every window is
// drawn at twice its size, and its pictures are doubled pixel for pixel,
// not smoothed.

#include "about/aboutwindow.h"
#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include "support.h"

#include <QApplication>
#include <QTest>

using namespace forms;
using namespace workbench;

namespace {

QImage doubled(const char* name)
{
    // Qt treats images of different formats as unequal, so the format is fixed before the
    // comparison.
    const QImage picture
        = QImage(QStringLiteral(":/pictures/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
    // Fast transformation copies the nearest pixel: each source pixel becomes a 2×2 block, with no
    // blended colours.
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage grab(QWidget* w)
{
    QImage img = testing::grab(w);
    img.setDevicePixelRatio(1); // compared in device pixels
    return img;
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void picturesAreCrisp_data();
    void picturesAreCrisp();
};

void TestScaling::initTestCase()
{
    // Checked before any window is built, since every size and offset below is doubled by a fixed
    // 2. If it fails, Qt Test skips the rows.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    workbench::startUp();
}

void TestScaling::cleanupTestCase() { QVERIFY(testing::closeAllWindows()); }

// Runs after initTestCase(), so the program has started before the windows are asked for. Nothing
// is clicked, so each row names the picture shown at rest.
void TestScaling::picturesAreCrisp_data()
{
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    // clang-format off
    QTest::newRow("AND lamp") << static_cast<QWidget*>(&frmAnd()) << "imgY" << "lamp-off.png";
    QTest::newRow("AND switch") << static_cast<QWidget*>(&frmAnd()) << "imgX1" << "switch-open.png";
    QTest::newRow("OR switch") << static_cast<QWidget*>(&frmOr()) << "imgX2" << "switch-open.png";
    QTest::newRow("NOT push-button") << static_cast<QWidget*>(&frmNot()) << "imgX" << "button-up.png";
    QTest::newRow("NOT figure") << static_cast<QWidget*>(&frmNot()) << "img1" << "figure-smiling.png";
    // clang-format on
}

void TestScaling::picturesAreCrisp()
{
    QFETCH(QWidget*, window);
    QFETCH(QString, control);
    QFETCH(QString, picture);
    const QImage img = grab(window);
    QCOMPARE(img.size(), QSize(484, 419) * 2);
    const auto* image = window->findChild<Image*>(control);
    QVERIFY(image);
    const int border = image->width() > 100 ? 1 : 0;
    // The border is added before doubling: with a border of 1 the picture starts 2 device pixels
    // inside the control. The size comes from the picture, not the control, which keeps the far
    // border out of the copy too.
    const QRect at(image->mapTo(window, QPoint(border, border)) * 2, image->picture().size() * 2);
    QCOMPARE(img.copy(at), doubled(qPrintable(picture)));
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
