#pragma once

namespace kav {
class InstDialogRegistry;
// Registers the sensor, homing and motion dialogs.
void RegisterMotionDialogs(InstDialogRegistry& registry);
}  // namespace kav
