/*
 * Reports a run-time error that reached guard() and marks the program as ended. reportUntrapped
 * sets the flag, then calls the current reporter, by default showAndEnd.
 */
#include "runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace forms {

namespace {

bool s_ended = false;

void showAndEnd(const RuntimeError& error)
{
    std::fprintf(stderr, "kvarelin: %s\n", qUtf8Printable(error.text()));
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QStringLiteral("Кварелин"), error.text());
    QCoreApplication::exit(RuntimeErrorExitCode);
}

ErrorReporter& reporter()
{
    static ErrorReporter r = showAndEnd;
    return r;
}

} // namespace

QString RuntimeError::text() const
{
    return QStringLiteral("Ошибка выполнения %1: %2").arg(int(m_number)).arg(m_description);
}

ErrorReporter setErrorReporter(ErrorReporter r)
{
    ErrorReporter previous = std::move(reporter());
    reporter() = r ? std::move(r) : ErrorReporter(showAndEnd);
    return previous;
}

void reportUntrapped(const RuntimeError& error)
{
    // Set before the reporter runs: its message box spins an event loop, and guard() must already
    // refuse handlers called from there.
    s_ended = true;
    reporter()(error);
}

bool hasEnded() { return s_ended; }

void resetEnded() { s_ended = false; }

} // namespace forms
