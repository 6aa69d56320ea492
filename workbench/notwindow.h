#pragma once

#include "operationwindow.h"

namespace workbench {

// Negation: a push-button whose contact opens while it is held down, so the
// lamp is lit at rest and dark while a mouse button is held on it. The
// window keeps no level: its controls are its state.
class FrmNot final : public OperationWindow {
    Q_OBJECT
public:
    FrmNot();

private:
    void imgX_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void imgX_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    // Both handlers make the same eleven assignments, with X = `x`.
    void ShowInput(bool x);

    forms::Image* imgX;
    forms::ControlArray<forms::Label> lblX;
};

} // namespace workbench
