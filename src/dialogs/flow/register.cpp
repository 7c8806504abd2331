#include "dialogs/flow/register.h"

#include "editor/instdialog.h"

namespace kav {

void RegisterFlowDialogs(InstDialogRegistry& /*registry*/) {}

}  // namespace kav
