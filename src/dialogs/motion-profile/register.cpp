/*
 * Registers three instruction names, each with a factory that builds the matching feed dialog from
 * the application state and a parent widget. Each call of a factory creates a new dialog, which
 * the caller receives as a unique_ptr.
 */
#include "dialogs/motion-profile/register.h"

#include "dialogs/motion-profile/feedlengthdialog.h"
#include "dialogs/motion-profile/feedposndialog.h"
#include "dialogs/motion-profile/feedsetoutdialog.h"
#include "dialogs/common/instdialogregistry.h"

namespace kav {

void RegisterMotionProfileDialogs(InstDialogRegistry& registry) {
  registry.Register(QStringLiteral("FeedLength"),
                    [](AppState& st, QWidget* parent) { return std::make_unique<FeedLengthDialog>(st, parent); });
  registry.Register(QStringLiteral("FeedPosn"),
                    [](AppState& st, QWidget* parent) { return std::make_unique<FeedPosnDialog>(st, parent); });
  registry.Register(QStringLiteral("FeedSetOut"),
                    [](AppState& st, QWidget* parent) { return std::make_unique<FeedSetOutDialog>(st, parent); });
}

}  // namespace kav
