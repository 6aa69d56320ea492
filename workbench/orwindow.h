#pragma once

#include "twoinputwindow.h"

namespace workbench {

// Disjunction: two switches in parallel branches, so the lamp lights as soon
// as either is closed.
class FrmOr final : public TwoInputWindow {
    Q_OBJECT
public:
    FrmOr();

protected:
    bool Output() const override;
};

} // namespace workbench
