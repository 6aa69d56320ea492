// Every label's text fits its box in the font that stands in for the
// definitions' Windows font: no wrapped word, no clipped glyph. CTest runs
// this twice: with the fonts of the machine, and with a font set that lacks
// the preferred substitute (the family expected then is in
// EXPECTED_FONT_FAMILY).

#include "workbench/andwindow.h"
#include "workbench/mainwindow.h"
#include "workbench/notwindow.h"
#include "workbench/orwindow.h"
#include "workbench/windows.h"

#include "support.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

using namespace forms;
using namespace workbench;

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void labelsFit_data();
    void labelsFit();
};

void TestFonts::initTestCase()
{
    installFontSubstitutes();
    workbench::startUp();
}

void TestFonts::cleanupTestCase() { QVERIFY(testing::closeAllWindows()); }

void TestFonts::labelsFit_data()
{
    QTest::addColumn<Label*>("label");
    for (Form* w : std::initializer_list<Form*>{&frmAnd(), &frmOr(), &frmNot()})
        for (Label* label : w->findChildren<Label*>())
            QTest::newRow(qPrintable(w->objectName() + QLatin1Char('.') + label->objectName())) << label;
}

void TestFonts::labelsFit()
{
    QFETCH(Label*, label);
    const QFontInfo info(label->font());
    const QString expected = qEnvironmentVariable("EXPECTED_FONT_FAMILY");
    if (!expected.isEmpty())
        QCOMPARE(info.family(), expected);
    QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic), qPrintable(info.family()));

    const QFontMetrics fm(label->font());
    const QString text = label->Caption();
    // One line, as wide as the box at most, and every glyph inside it.
    QVERIFY2(
        fm.horizontalAdvance(text) <= label->geometry().width(),
        qPrintable(QStringLiteral("%1 px wide in %2").arg(fm.horizontalAdvance(text)).arg(label->geometry().width())));
    const QRect ink = fm.tightBoundingRect(text).translated(0, fm.ascent());
    QVERIFY2(
        ink.top() >= 0 && ink.bottom() < label->geometry().height(),
        qPrintable(
            QStringLiteral("ink rows %1..%2 in %3").arg(ink.top()).arg(ink.bottom()).arg(label->geometry().height())));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
