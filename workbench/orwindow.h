#pragma once

#include "operationwindow.h"

namespace workbench {

class FrmOr final : public OperationWindow {
    Q_OBJECT
public:
    FrmOr();
};

} // namespace workbench
