#include "dialogs/motion-profile/register.h"

#include "editor/instdialog.h"

namespace kav {

void RegisterMotionProfileDialogs(InstDialogRegistry& /*registry*/) {}

}  // namespace kav
