#pragma once

#include "operationwindow.h"

namespace workbench {

// The AND and OR windows: two switches, each flipping its level, and the
// output refreshed from both levels after every click. The two windows
// differ only in the test that gives the output.
class TwoInputWindow : public OperationWindow {
    Q_OBJECT
protected:
    explicit TwoInputWindow(const OperationDef& def);

    void Form_Load() override;

    // The output of the current levels. A level is true when it is not 0.
    virtual bool Output() const = 0;

    // 0 is false; -1, all sixteen bits set, is true.
    qint16 blnX1 = 0;
    qint16 blnX2 = 0;

private:
    void imgX1_Click();
    void imgX2_Click();
    void Flip(qint16& level, forms::Image& picture, const forms::ControlArray<forms::Label>& labels);
    void UpdateOutput();

    forms::Image* imgX1;
    forms::Image* imgX2;
    forms::ControlArray<forms::Label> lblX1;
    forms::ControlArray<forms::Label> lblX2;
};

} // namespace workbench
