#pragma once

#include "forms/form.h"

namespace workbench {

// What the AND, OR and NOT windows share: a fixed child window of the frame,
// opening with its outer corner on the corner of the frame's client area.
class OperationWindow : public forms::Form {
    Q_OBJECT
protected:
    OperationWindow(const char* name, const char* caption, const char* icon);
};

} // namespace workbench
