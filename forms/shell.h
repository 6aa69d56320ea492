#pragma once

#include <QtGlobal>
#include <qwindowdefs.h>

namespace forms {

// What shellExecute returns. Above 32 the opener was started; what it does
// after that (open a browser, fail, exit) is not waited for.
inline constexpr qint32 ShellStarted = 33;
// At most 32: nothing was started.
inline constexpr qint32 ShellNoFile = 2;         // the file is null, empty or not an absolute address
inline constexpr qint32 ShellNoAssociation = 31; // a verb other than "Open", or nothing can open the address

// Asks the desktop to act on `file` with `verb`. The texts come in the
// local 8-bit encoding and are only read during the call. The one verb is "Open" (in any case; null means "Open"):
// `file` must be an absolute address, such as a web address, and goes to
// the desktop's default opener, xdg-open, as one argument of an argument
// list, never through a command shell. Without xdg-open nothing is started
// and nothing is said. `directory` is where xdg-open starts, null for the
// current directory.
// `parameters` and `showCommand` are for programs, not for documents, and
// `owner` would own any message: the shell shows none, so all three are
// accepted and not used. Returns without waiting for the opener.
qint32 shellExecute(WId owner, const char* verb, const char* file, const char* parameters, const char* directory,
                    qint32 showCommand);

// Tests put a recorder in the desktop's place; nullptr puts it back.
using ShellFunction = qint32 (*)(WId, const char*, const char*, const char*, const char*, qint32);
ShellFunction setShellFunction(ShellFunction function);

} // namespace forms
