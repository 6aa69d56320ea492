#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <utility>

namespace forms {

// A property or method call on a window or control that fails raises this.
// Handlers never trap it: it unwinds to the runtime, which reports it and
// ends the program (see guard()).
class RuntimeError {
public:
    // What went wrong. The message begins with the number, so a user who
    // reports one names the fault; a number keeps its meaning for good.
    enum Number {
        IndexOutOfRange = 9, // a picture number outside its image list
        WrongKind = 13,      // a control asked for as another kind than it is
        NoSuchControl = 340, // a control, or an element of a control array, that the window lacks
        NoMdiFrame = 366,    // an MDI child shown while no main window is loaded
        BadPicture = 481,    // a picture missing from the resources, or the wrong size for its list
    };

    RuntimeError(Number number, QString description) : m_number(number), m_description(std::move(description)) {}

    Number number() const { return m_number; }
    // "Ошибка выполнения <number>: <description>", as the user sees it.
    QString text() const;

private:
    Number m_number;
    QString m_description;
};

// The exit status of a program ended by an untrapped run-time error.
inline constexpr int RuntimeErrorExitCode = 3;

// What happens to an untrapped error. The default shows it in a message box
// and ends the program with RuntimeErrorExitCode. Tests replace it.
using ErrorReporter = std::function<void(const RuntimeError&)>;
ErrorReporter setErrorReporter(ErrorReporter reporter);
void reportUntrapped(const RuntimeError& error);

// True once an untrapped error has ended the program: no handler runs after it.
bool hasEnded();
void resetEnded(); // for tests that provoke errors on purpose

// Runs program code called from Qt. Errors must never unwind through Qt.
template <typename F>
void guard(F&& code) noexcept
{
    if (hasEnded())
        return;
    try {
        std::forward<F>(code)();
    } catch (const RuntimeError& error) {
        reportUntrapped(error);
    }
}

// Connects a control's event to its handler method, under the guard.
template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection on(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)(Args...))
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler](Args... args) { guard([&] { (receiver->*handler)(args...); }); });
}

} // namespace forms
