#pragma once

#include <functional>

namespace forms {

// The exit status when Qt cannot start the platform that windows open on.
inline constexpr int NoWindowExitCode = 2;

// Qt's own texts (a child window's system menu, message-box buttons) in
// Russian, the language of the whole interface, whatever the user's locale.
// Without Qt's translation installed they stay in English and the program
// works on; returns whether it was found.
bool installQtTranslation();

// Runs the program: starts Qt (or, when it cannot, says why in one line and
// ends with NoWindowExitCode), maps the definitions' fonts, installs Qt's
// translation, calls `startUp`
// under the runtime's error guard and then handles events until the last
// window closes. An untrapped run-time error ends it with RuntimeErrorExitCode.
int run(int& argc, char** argv, const std::function<void()>& startUp);

} // namespace forms
