#pragma once

#include "forms/form.h"

namespace workbench {

// The maximised multiple-document frame with the menu that brings back each
// operation window and opens the About window.
class FrmMain final : public forms::MDIForm {
    Q_OBJECT
public:
    FrmMain();

protected:
    void MDIForm_Load() override;

private:
    void mnuShowAnd_Click();
    void mnuShowOr_Click();
    void mnuShowNot_Click();
    void mnuAbout_Click();
};

} // namespace workbench
