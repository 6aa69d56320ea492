#include "orwindow.h"

namespace workbench {

FrmOr::FrmOr() : OperationWindow("frmOr", "Логическое сложение (ИЛИ, OR, Дизъюнкция)", "or") {}

} // namespace workbench
