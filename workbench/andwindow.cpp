#include "andwindow.h"

namespace workbench {

FrmAnd::FrmAnd() : OperationWindow("frmAnd", "Логическое умножение (И, AND, Конъюнкция)", "and") {}

} // namespace workbench
