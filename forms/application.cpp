#include "application.h"

#include "font.h"
#include "runtime.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QPair>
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

int run(int& argc, char** argv, const std::function<void()>& startUp)
{
    const auto app = startQt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvarelin"));
    installFontSubstitutes();

    guard(startUp);
    if (hasEnded())
        return RuntimeErrorExitCode;
    return QApplication::exec();
}

} // namespace forms
