#pragma once

namespace kav {
class InstDialogRegistry;
// Registers every instruction dialog of the program.
void RegisterInstDialogs(InstDialogRegistry& registry);
}  // namespace kav
