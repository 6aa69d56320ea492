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
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace forms {

namespace {

// While Qt starts, its messages are held back: if it cannot start the
// platform it would print several lines and abort; we print one line that
// says which platform failed and why, and leave.
QList<QPair<QtMsgType, QString>> s_held;
QtMessageHandler s_previous = nullptr;

// The platform Qt was asked for, and what it said while it tried.
QString startFailure(const QString& fatal)
{
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString line = asked.isEmpty() ? QStringLiteral("Qt's default platform")
                                   : QStringLiteral("the platform \"%1\" (QT_QPA_PLATFORM)").arg(asked);
    line += QStringLiteral(" did not start");
    QStringList reasons;
    for (const auto& [type, message] : std::as_const(s_held))
        if (type != QtDebugMsg)
            reasons << message;
    if (reasons.isEmpty())
        reasons << fatal;
    for (QString& reason : reasons) {
        reason = reason.simplified();
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
    }
    line += QStringLiteral(": ") + reasons.join(QStringLiteral("; "));
    // The X11 platform, Qt's usual default, needs a display to talk to.
    if (asked.isEmpty() || asked.contains(QLatin1String("xcb"))) {
        const QString display = qEnvironmentVariable("DISPLAY");
        line += display.isEmpty() ? QStringLiteral("; DISPLAY is not set")
                                  : QStringLiteral("; DISPLAY is \"%1\"").arg(display);
    }
    return line;
}

void holdStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "kvarelin: cannot open a window: %s\n", qUtf8Printable(startFailure(message)));
        std::fflush(stderr);
        std::_Exit(NoWindowExitCode);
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
