#include "dialogs/flow/register.h"

#include "editor/editing/instdialogregistry.h"

namespace kav {

void RegisterFlowDialogs(InstDialogRegistry& /*registry*/) {}

}  // namespace kav
