#pragma once

// The program's windows, each reached by its name. The first use of a name
// builds that window and runs its Load handler; see forms::instance().

namespace workbench {

class FrmMain;
class FrmAnd;
class FrmOr;
class FrmNot;

FrmMain& frmMain();
FrmAnd& frmAnd();
FrmOr& frmOr();
FrmNot& frmNot();

// Start-up: the main window, maximised, with its children inside.
void startUp();

} // namespace workbench
