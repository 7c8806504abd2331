#include "dialogs/motion/register.h"

#include "editor/instdialog.h"

namespace kav {

void RegisterMotionDialogs(InstDialogRegistry& /*registry*/) {}

}  // namespace kav
