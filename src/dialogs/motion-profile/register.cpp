#include "dialogs/motion-profile/register.h"

#include "dialogs/motion-profile/feedlength.h"
#include "dialogs/motion-profile/feedposn.h"
#include "dialogs/motion-profile/feedsetout.h"
#include "dialogs/common/instdialogregistry.h"

namespace kav {

void RegisterMotionProfileDialogs(InstDialogRegistry& registry) {
  registry.Register(QStringLiteral("FeedLength"),
                    [](AppState& st, QWidget* parent) { return std::make_unique<FeedLength>(st, parent); });
  registry.Register(QStringLiteral("FeedPosn"),
                    [](AppState& st, QWidget* parent) { return std::make_unique<FeedPosn>(st, parent); });
  registry.Register(QStringLiteral("FeedSetOut"),
                    [](AppState& st, QWidget* parent) { return std::make_unique<FeedSetOut>(st, parent); });
}

}  // namespace kav
