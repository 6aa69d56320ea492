#pragma once

class QWidget;

namespace forms {

// Keeps a top-level window off the task bar. On X11 this is the window's
// _NET_WM_STATE_SKIP_TASKBAR state, which must be set before the window is
// first mapped; Qt offers no way to ask for it. Elsewhere it does nothing.
void skipTaskbar(QWidget* window);

} // namespace forms
