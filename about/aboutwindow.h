#pragma once

#include "forms/form.h"

namespace about {

// The About window: a top-level dialog of its own, outside the frame.
class FrmAbout final : public forms::Form {
    Q_OBJECT
public:
    FrmAbout();
};

FrmAbout& frmAbout();

} // namespace about
