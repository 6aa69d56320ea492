// The About window: its layout, closing and reopening, the link, and the
// browser launch down to the process that receives the address.

#include "about/aboutwindow.h"
#include "forms/shell.h"

#include "support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <vector>

using namespace forms;
using about::FrmAbout;
using about::frmAbout;

namespace {

// ---- the shell function, recorded ----------------------------------------

struct ShellCall {
    WId owner;
    std::optional<QByteArray> verb, file, parameters, directory;
    qint32 showCommand;
    qint32 result;
};

std::vector<ShellCall> s_calls;
ShellFunction s_desktop = nullptr; // the real one
bool s_forward = false;            // hand each call on to it

std::optional<QByteArray> text(const char* s) { return s ? std::optional<QByteArray>(QByteArray(s)) : std::nullopt; }

qint32 recorder(WId owner, const char* verb, const char* file, const char* parameters, const char* directory,
                qint32 show)
{
    const qint32 result = s_forward ? s_desktop(owner, verb, file, parameters, directory, show) : ShellStarted;
    s_calls.push_back({owner, text(verb), text(file), text(parameters), text(directory), show, result});
    return result;
}

// ---- a stand-in for the desktop's opener ---------------------------------

// While it lives, PATH holds only a folder with (unless `missing`) a script
// called xdg-open that writes its arguments one per line into `args` and its
// working directory into `cwd`, then exits with `status`. No browser can be
// found: BROWSER and DEFAULT_BROWSER are unset.
class StandInOpener {
public:
    explicit StandInOpener(int status, bool missing = false)
        : m_path(qgetenv("PATH")), m_browser(qgetenv("BROWSER")), m_default(qgetenv("DEFAULT_BROWSER"))
    {
        QVERIFY(m_dir.isValid());
        if (!missing) {
            QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            const QByteArray dir = m_dir.path().toLocal8Bit();
            script.write("#!/bin/sh\npwd -P > '" + dir + "/cwd'\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                         + dir + "/args.part'\n/bin/mv '" + dir + "/args.part' '" + dir + "/args'\nexit "
                         + QByteArray::number(status) + "\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        qputenv("PATH", m_dir.path().toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    ~StandInOpener()
    {
        qputenv("PATH", m_path);
        restore("BROWSER", m_browser);
        restore("DEFAULT_BROWSER", m_default);
    }

    QString path() const { return m_dir.path(); }
    bool started() const { return QFile::exists(m_dir.filePath(QStringLiteral("args"))); }
    QStringList arguments() const { return lines(QStringLiteral("args")); }
    QString workingDirectory() const { return lines(QStringLiteral("cwd")).value(0); }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QStringList lines(const QString& name) const
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString all = QString::fromLocal8Bit(f.readAll());
        all.chop(1); // the last newline
        return all.split(QLatin1Char('\n'));
    }

    QTemporaryDir m_dir;
    QByteArray m_path, m_browser, m_default;
};

// ---- helpers ---------------------------------------------------------------

const QString Address = QStringLiteral("https://trovalen.example/");

// Opens the window as the menu does and waits until it is active.
FrmAbout& shown()
{
    FrmAbout& about = frmAbout();
    about.Show();
    if (!QTest::qWaitForWindowActive(&about))
        QTest::qFail("the About window did not become active", __FILE__, __LINE__);
    return about;
}

void click(FrmAbout& about, QPoint at) { QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, at); }

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->objectName();
    return names;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void window();
    void layout_data();
    void layout();
    void drawing();

    void closes_data();
    void closes();
    void reopensAtItsPlace();

    void link_data();
    void link();
    void doubleClickOpensOnce();
    void runBrowser_data();
    void runBrowser();

    void shellFunction_data();
    void shellFunction();
    void realOpener_data();
    void realOpener();
};

void TestAbout::initTestCase()
{
    installFontSubstitutes();
    // No test reaches the desktop unless it asks to, and then only a stand-in.
    s_desktop = setShellFunction(recorder);
}

void TestAbout::cleanupTestCase() { setShellFunction(nullptr); }

void TestAbout::cleanup()
{
    QVERIFY(testing::closeAllWindows());
    s_calls.clear();
    s_forward = false;
}

void TestAbout::window()
{
    FrmAbout& about = shown();
    QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
    QVERIFY(about.isWindow());
    QVERIFY(!about.parentWidget());
    QVERIFY(!about.windowHandle()->transientParent());
    QVERIFY(!about.isModal());
    QCOMPARE(about.size(), QSize(402, 325));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(about.windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_RGB32),
             QImage(":/pictures/app-32.png").convertToFormat(QImage::Format_RGB32));

    // Only the button takes the focus, and it has it.
    QCOMPARE(QApplication::focusWidget(), &about.control<CommandButton>("cmdOK"));
    for (QWidget* child : about.findChildren<QWidget*>())
        if (child->objectName() != QLatin1String("cmdOK"))
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));

    // Back to front; the labels and the line are no widgets, but drawn by
    // the window itself beneath its widgets. Of the labels only the link
    // has a widget: its hit area, stacked where the link was made.
    QStringList drawn;
    QStringList widgets;
    for (QObject* child : about.children()) {
        if (qobject_cast<GraphicalControl*>(child))
            drawn << child->objectName();
        else if (child->isWidgetType())
            widgets << child->objectName();
    }
    QCOMPARE(drawn, (QStringList{"lblDisclaimer", "Line1(1)", "Label1", "lblWebSite"}));
    QCOMPARE(widgets, (QStringList{"lblWebSite", "cmdOK"}));
}

void TestAbout::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<uint>("fore");
    QTest::addColumn<uint>("back");

    QTest::newRow("cmdOK") << "cmdOK" << QRect(303, 256, 84, 23) << "OK" << false << 0u << 0u;
    // Its lower edge lies 6 twips below the client area, less than half a
    // pixel: it ends on the client area's last row.
    QTest::newRow("lblWebSite") << "lblWebSite" << QRect(240, 300, 161, 25) << Address << true << 0x00FF0000u
                                << 0x00FFFFFFu;
    QTest::newRow("Label1") << "Label1" << QRect(16, 300, 249, 17) << QStringLiteral("Для школьников и абитуриентов.")
                            << false << uint(ButtonText) << 0x00FFFFFFu;
    QTest::newRow("lblDisclaimer")
        << "lblDisclaimer" << QRect(16, 252, 266, 39)
        << QStringLiteral(
               "Назначение программы - наглядная иллюстрация принципа выполнения основных логических операций.")
        << false << 0x00000000u << 0x00FFFFFFu;
}

void TestAbout::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(uint, fore);
    QFETCH(uint, back);

    FrmAbout& about = shown();
    auto* label = about.findChild<Label*>(name);
    auto* button = about.findChild<CommandButton*>(name);
    QVERIFY(label || button);
    const QRect geometry = label ? label->geometry() : button->geometry();
    const QFont font = label ? label->font() : button->font();
    QCOMPARE(geometry, place);
    QVERIFY(about.rect().contains(geometry));
    QCOMPARE(font.pixelSize(), 11); // 8.25 pt
    QCOMPARE(font.bold(), bold);
    if (label) {
        QCOMPARE(label->Caption(), caption);
        QCOMPARE(label->ForeColor(), fore);
        QCOMPARE(label->BackColor(), back);
    } else {
        QCOMPARE(button->text(), caption);
        QVERIFY(button->Default());
        QVERIFY(button->Cancel());
    }
}

void TestAbout::drawing()
{
    FrmAbout& about = shown();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage img = testing::grab(&about);
    const QImage picture = QImage(":/pictures/about-background.png").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(386, 227));

    // The picture at its own size at the client area's corner, white beside and below it.
    QCOMPARE(img.copy(0, 0, 386, 227), picture);
    const QRgb white = qRgb(255, 255, 255);
    QCOMPARE(img.pixel(386, 100), white);
    QCOMPARE(img.pixel(100, 227), white);

    // The grey line on row 240 from x 8 to 392.
    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    QCOMPARE(img.pixel(8, 240), grey);
    QCOMPARE(img.pixel(200, 240), grey);
    QCOMPARE(img.pixel(392, 240), grey);
    QCOMPARE(img.pixel(200, 239), white);
    QCOMPARE(img.pixel(200, 241), white);
    QCOMPARE(img.pixel(7, 240), white);
    QCOMPARE(img.pixel(393, 240), white);

    // Where the link lies over Label1 only the link is drawn: white, or its blue text.
    int ink = 0;
    for (int y = 300; y <= 316; ++y) {
        for (int x = 240; x <= 264; ++x) {
            const QRgb c = img.pixel(x, y);
            if (c == white)
                continue;
            ++ink;
            QVERIFY2(qRed(c) == qGreen(c) && qBlue(c) == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(ink > 0);

    // The statement of purpose is wider than its label: it wraps onto the lines below.
    const QRect disclaimer = about.control<Label>("lblDisclaimer").geometry();
    int inkBelowFirstLine = 0;
    for (int y = disclaimer.top() + about.fontMetrics().height(); y <= disclaimer.bottom(); ++y)
        for (int x = disclaimer.left(); x <= disclaimer.right(); ++x)
            inkBelowFirstLine += img.pixel(x, y) != white;
    QVERIFY(inkBelowFirstLine > 0);
}

void TestAbout::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click on OK") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("keypad Enter") << "keypad";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Space") << "space";
    QTest::newRow("close box") << "close";
}

void TestAbout::closes()
{
    QFETCH(QString, how);
    QPointer<FrmAbout> about = &shown();
    QWindow* window = about->windowHandle();
    auto& ok = about->control<CommandButton>("cmdOK");
    // The pointer away from the button: the keys act wherever it is.
    QTest::mouseMove(window, QPoint(60, 60));

    if (how == QLatin1String("click"))
        QTest::mouseClick(window, Qt::LeftButton, {}, ok.geometry().center());
    else if (how == QLatin1String("enter"))
        QTest::keyClick(window, Qt::Key_Return);
    else if (how == QLatin1String("keypad"))
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    else if (how == QLatin1String("esc"))
        QTest::keyClick(window, Qt::Key_Escape);
    else if (how == QLatin1String("space"))
        QTest::keyClick(window, Qt::Key_Space);
    else
        window->close(); // the way the close box, Close in the system menu and Alt+F4 come in

    QVERIFY(about.isNull() || !about->isVisible()); // it may be gone already
    QVERIFY(about.isNull() || about->isUnloaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(s_calls.empty());
}

void TestAbout::reopensAtItsPlace()
{
    const QPoint screen = QGuiApplication::primaryScreen()->geometry().topLeft();
    QPointer<FrmAbout> first = &shown();
    QCOMPARE(first->geometry(), QRect(screen + QPoint(156, 129), QSize(402, 325)));
    first->move(first->pos() + QPoint(120, 90));
    QTRY_VERIFY(first->geometry().topLeft() != screen + QPoint(156, 129));
    QTest::keyClick(first->windowHandle(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    FrmAbout& second = shown();
    QCOMPARE(second.geometry(), QRect(screen + QPoint(156, 129), QSize(402, 325)));
    auto* ok = &second.control<CommandButton>("cmdOK");
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(second.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

void TestAbout::link_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("onLink");
    // The strip where the link lies over Label1: x 3600 to 3975, y 4506 to 4755 twips.
    QTest::newRow("strip, top left") << QPoint(240, 300) << true;
    QTest::newRow("strip, middle") << QPoint(252, 308) << true;
    QTest::newRow("strip, bottom right") << QPoint(264, 316) << true;
    QTest::newRow("link, below Label1") << QPoint(300, 318) << true;
    QTest::newRow("link, last row of the window") << QPoint(380, 324) << true;
    QTest::newRow("Label1, left part") << QPoint(20, 305) << false;
    QTest::newRow("Label1, beside the strip") << QPoint(239, 308) << false;
}

void TestAbout::link()
{
    QFETCH(QPoint, at);
    QFETCH(bool, onLink);
    FrmAbout& about = shown();
    // A label that nothing listens to has no widget: the window lies under the pointer.
    QVERIFY(about.control<Label>(onLink ? "lblWebSite" : "Label1").geometry().contains(at));
    QWidget* under = about.childAt(at);
    if (onLink) {
        QVERIFY(under);
        QCOMPARE(under->objectName(), QStringLiteral("lblWebSite"));
        QCOMPARE(under->geometry(), about.control<Label>("lblWebSite").geometry());
    } else {
        QCOMPARE(under, nullptr);
        under = &about;
    }

    const QCursor cursor = under->cursor();
    if (onLink) {
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
        QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(":/pictures/hand-link.png").convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(under->toolTip(), QStringLiteral("Сайт Тровален"));
    } else {
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
        QVERIFY(under->toolTip().isEmpty());
    }

    const QRect before = about.geometry();
    const QImage look = testing::grab(&about);
    // Each click opens the address again.
    click(about, at);
    click(about, at);
    QCOMPARE(int(s_calls.size()), onLink ? 2 : 0);
    for (const ShellCall& call : s_calls)
        QCOMPARE(call.file, std::optional<QByteArray>(Address.toLocal8Bit()));

    // The window stays open and as it was.
    QCOMPARE(&frmAbout(), &about);
    QVERIFY(about.isVisible());
    QCOMPARE(about.geometry(), before);
    QCOMPARE(testing::grab(&about), look);
    QCOMPARE(QApplication::focusWidget(), &about.control<CommandButton>("cmdOK"));
}

void TestAbout::doubleClickOpensOnce()
{
    FrmAbout& about = shown();
    QTest::mouseDClick(about.windowHandle(), Qt::LeftButton, {}, QPoint(252, 308));
    QCOMPARE(int(s_calls.size()), 1);
    QVERIFY(about.isVisible());
}

void TestAbout::runBrowser_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<qint16>("style");
    QTest::addColumn<qint32>("show");
    QTest::newRow("normal") << Address << qint16(1) << 1;
    QTest::newRow("-1") << Address << qint16(-1) << -1;
    QTest::newRow("largest") << Address << qint16(32767) << 32767;
    QTest::newRow("smallest") << Address << qint16(-32768) << -32768;
    QTest::newRow("non-ASCII address") << QStringLiteral("https://trovalen.example/о-программе") << qint16(1) << 1;
}

void TestAbout::runBrowser()
{
    QFETCH(QString, address);
    QFETCH(qint16, style);
    QFETCH(qint32, show);
    FrmAbout& about = shown();

    about.RunBrowser(address, style);
    QCOMPARE(int(s_calls.size()), 1);
    const ShellCall call = s_calls.front(); // a copy: the next call may move the vector
    QCOMPARE(call.owner, about.winId());
    QCOMPARE(call.verb, std::optional<QByteArray>("Open"));
    QCOMPARE(call.file, std::optional<QByteArray>(address.toLocal8Bit()));
    QVERIFY(!call.parameters);
    QVERIFY(!call.directory);
    QCOMPARE(call.showCommand, show);

    // Nothing carries over to the next call.
    about.RunBrowser(address, style);
    QCOMPARE(int(s_calls.size()), 2);
    QCOMPARE(s_calls.back().file, call.file);
    QCOMPARE(s_calls.back().showCommand, show);
}

void TestAbout::shellFunction_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("inFolder"); // the opener starts in the stand-in's folder
    QTest::addColumn<qint32>("result");
    QTest::addColumn<QStringList>("arguments"); // empty: the opener does not start

    const QByteArray address = Address.toLocal8Bit();
    const QStringList one{Address};
    QTest::newRow("Open") << QByteArray("Open") << address << false << ShellStarted << one;
    QTest::newRow("open") << QByteArray("open") << address << false << ShellStarted << one;
    QTest::newRow("OPEN") << QByteArray("OPEN") << address << false << ShellStarted << one;
    QTest::newRow("null verb") << QByteArray() << address << false << ShellStarted << one;
    QTest::newRow("in a folder") << QByteArray("Open") << address << true << ShellStarted << one;
    QTest::newRow("non-ASCII address") << QByteArray("Open")
                                       << QStringLiteral("https://trovalen.example/о").toLocal8Bit() << false
                                       << ShellStarted << QStringList{"https://trovalen.example/%D0%BE"};
    // No command shell ever reads the address: it arrives as one argument.
    QTest::newRow("shell syntax") << QByteArray("Open")
                                  << QByteArray("https://trovalen.example/a b;$(touch x)`touch y`|z&'q'\"") << false
                                  << ShellStarted
                                  << QStringList{
                                         "https://trovalen.example/a%20b;$(touch%20x)%60touch%20y%60%7Cz&'q'%22"};

    QTest::newRow("other verb") << QByteArray("print") << address << false << ShellNoAssociation << QStringList();
    QTest::newRow("null file") << QByteArray("Open") << QByteArray() << false << ShellNoFile << QStringList();
    QTest::newRow("empty file") << QByteArray("Open") << QByteArray("") << false << ShellNoFile << QStringList();
    QTest::newRow("no scheme") << QByteArray("Open") << QByteArray("trovalen.example") << false << ShellNoFile
                               << QStringList();
    QTest::newRow("an option") << QByteArray("Open") << QByteArray("--help") << false << ShellNoFile << QStringList();
}

void TestAbout::shellFunction()
{
    QFETCH(QByteArray, verb);
    QFETCH(QByteArray, file);
    QFETCH(bool, inFolder);
    QFETCH(qint32, result);
    QFETCH(QStringList, arguments);

    StandInOpener opener(0);
    const QByteArray folder = opener.path().toLocal8Bit();
    QCOMPARE(s_desktop(0, verb.isNull() ? nullptr : verb.constData(), file.isNull() ? nullptr : file.constData(),
                       nullptr, inFolder ? folder.constData() : nullptr, 1),
             result);
    if (arguments.isEmpty()) {
        QTest::qWait(300);
        QVERIFY(!opener.started());
        return;
    }
    QTRY_VERIFY(opener.started());
    QCOMPARE(opener.arguments(), arguments);
    QCOMPARE(opener.workingDirectory(), inFolder ? QDir(opener.path()).canonicalPath() : QDir::currentPath());
}

void TestAbout::realOpener_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("status");
    QTest::newRow("stand-in opener") << false << 0;
    QTest::newRow("failing opener") << false << 1;
    QTest::newRow("no opener, no browser") << true << 0;
}

// The link through the real shell function: a process receives the address,
// and whatever becomes of it, the program shows and prints nothing of its own.
void TestAbout::realOpener()
{
    QFETCH(bool, missing);
    QFETCH(int, status);

    StandInOpener opener(status, missing);
    FrmAbout& about = shown();
    const QRect before = about.geometry();
    const QImage look = testing::grab(&about);

    s_forward = true;
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    click(about, QPoint(252, 308));
    QCOMPARE(int(s_calls.size()), 1);
    if (!missing) {
        QVERIFY(s_calls.front().result > 32);
        QTRY_VERIFY(opener.started());
        QCOMPARE(opener.arguments(), QStringList{Address});
    } else {
        QVERIFY(s_calls.front().result <= 32);
    }
    QTest::qWait(300); // time for the opener to end and for anything to appear

    QCOMPARE(visibleWindows(), QStringList{"frmAbout"});
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(about.isVisible());
    QCOMPARE(about.geometry(), before);
    QCOMPARE(testing::grab(&about), look);
    QCOMPARE(QApplication::focusWidget(), &about.control<CommandButton>("cmdOK"));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
