#include "dialogs/motion/register.h"

#include "editor/editing/instdialogregistry.h"

namespace kav {

void RegisterMotionDialogs(InstDialogRegistry& /*registry*/) {}

}  // namespace kav
