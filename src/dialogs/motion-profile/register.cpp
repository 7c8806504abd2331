#include "dialogs/motion-profile/register.h"

#include "editor/editing/instdialogregistry.h"

namespace kav {

void RegisterMotionProfileDialogs(InstDialogRegistry& /*registry*/) {}

}  // namespace kav
