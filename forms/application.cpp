#include "application.h"

#include "font.h"
#include "runtime.h"

#include <QApplication>
#include <QByteArray>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QPointer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace forms {

namespace {

// While Qt starts, its messages are held back: if it cannot reach a display
// it would print several lines and abort; we print one line and leave.
QList<QPair<QtMsgType, QString>> s_held;
QtMessageHandler s_previous = nullptr;

void holdStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("kvarelin: cannot open a window: no display is available (is DISPLAY set?)\n", stderr);
        std::fflush(stderr);
        std::_Exit(NoDisplayExitCode);
    }
    s_held.append({type, message});
}

std::unique_ptr<QApplication> startQt(int& argc, char** argv)
{
    s_previous = qInstallMessageHandler(holdStartUpMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(s_previous);
    const QMessageLogContext context;
    for (const auto& [type, message] : std::as_const(s_held)) {
        if (s_previous)
            s_previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
    s_held.clear();
    return app;
}

} // namespace

bool installQtTranslation()
{
    // Owned by the application, so that it goes with it.
    static QPointer<QTranslator> s_translator;
    if (s_translator)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    s_translator = translator;
    return true;
}

int run(int& argc, char** argv, const std::function<void()>& startUp)
{
    const auto app = startQt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvarelin"));
    installFontSubstitutes();
    if (!installQtTranslation())
        std::fputs("kvarelin: Qt's Russian translation (qtbase_ru) is not installed: Qt's own texts stay in English\n",
                   stderr);

    guard(startUp);
    if (hasEnded())
        return RuntimeErrorExitCode;
    return QApplication::exec();
}

} // namespace forms
