/*
 * Fills the instruction-dialog registry with the motion-profile, motion and flow dialog groups, in
 * that order.
 */
#include "dialogs/registerdialogs.h"

#include "dialogs/flow/register.h"
#include "dialogs/motion-profile/register.h"
#include "dialogs/motion/register.h"

namespace kav {

void RegisterInstDialogs(InstDialogRegistry& registry) {
  RegisterMotionProfileDialogs(registry);
  RegisterMotionDialogs(registry);
  RegisterFlowDialogs(registry);
}

}  // namespace kav
