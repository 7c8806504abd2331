#pragma once

namespace kav {
class InstDialogRegistry;
// Registers the move-profile feed dialogs.
void RegisterMotionProfileDialogs(InstDialogRegistry& registry);
}  // namespace kav
