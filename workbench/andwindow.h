#pragma once

#include "twoinputwindow.h"

namespace workbench {

// Conjunction: two switches in series, so the lamp lights only when both
// are closed.
class FrmAnd final : public TwoInputWindow {
    Q_OBJECT
public:
    FrmAnd();

protected:
    bool Output() const override;
};

} // namespace workbench
