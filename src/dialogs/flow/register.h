#pragma once

namespace kav {
class InstDialogRegistry;
// Registers the flow, I/O and panel-prompt dialogs.
void RegisterFlowDialogs(InstDialogRegistry& registry);
}  // namespace kav
