#include "notwindow.h"

namespace workbench {

FrmNot::FrmNot() : OperationWindow("frmNot", "Логическое отрицание (НЕ, NOT, Инверсия)", "not") {}

} // namespace workbench
