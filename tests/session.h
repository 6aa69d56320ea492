#pragma once

// For programs that drive the whole program rather than test it: the
// benchmarks and the window renderer.

#include "support.h"

#include "forms/application.h"
#include "forms/runtime.h"
#include "workbench/windows.h"

#include <QTimer>
#include <functional>

namespace testing {

// Starts the program through the runtime's own entry, on the offscreen
// platform unless QT_QPA_PLATFORM names another, and once its windows stand
// runs `session` under the runtime's error guard. Then every window closes
// and the process ends with the status the session returns; after an
// untrapped run-time error, with the runtime's.
inline int runSession(int& argc, char** argv, const std::function<int()>& session)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return forms::run(argc, argv, [&session] {
        workbench::startUp();
        QTimer::singleShot(0, [&session] {
            int status = 1;
            forms::guard([&] { status = session(); });
            if (forms::hasEnded())
                return;
            closeAllWindows();
            QCoreApplication::exit(status);
        });
    });
}

} // namespace testing
