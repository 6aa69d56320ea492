#pragma once

#include "operationwindow.h"

namespace workbench {

class FrmAnd final : public OperationWindow {
    Q_OBJECT
public:
    FrmAnd();
};

} // namespace workbench
