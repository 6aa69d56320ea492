#pragma once

#include "operationwindow.h"

namespace workbench {

class FrmNot final : public OperationWindow {
    Q_OBJECT
public:
    FrmNot();
};

} // namespace workbench
