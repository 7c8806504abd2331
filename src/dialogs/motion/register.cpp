/*
 * Registers each motion dialog type with the instance dialog registry under a fixed name. Each
 * entry is a factory that builds the dialog on the given AppState and parent.
 */
#include "dialogs/motion/register.h"

#include "dialogs/motion/changecurrentdialog.h"
#include "dialogs/motion/feedreturndialog.h"
#include "dialogs/motion/seekhomedialog.h"
#include "dialogs/motion/sensorfeeddialog.h"
#include "dialogs/motion/setposndialog.h"
#include "dialogs/motion/startstopdialog.h"
#include "dialogs/common/instdialogregistry.h"

namespace kav {

namespace {
// The Latin-1 name becomes the registry key. The capture-less lambda returns a newly built Dialog,
// owned by a unique_ptr, on each call.
template <class Dialog>
void Add(InstDialogRegistry& registry, const char* name) {
  registry.Register(QString::fromLatin1(name),
                    [](AppState& st, QWidget* parent) { return std::make_unique<Dialog>(st, parent); });
}
}  // namespace

// Seven dialogs are registered, each under a name distinct from the others.
void RegisterMotionDialogs(InstDialogRegistry& registry) {
  Add<motion::FeedReturnDialog>(registry, "FeedReturn");
  Add<motion::FeedSenseDialog>(registry, "FeedSense");
  Add<motion::FeedSenseRetDialog>(registry, "FeedSenseRet");
  Add<motion::SeekHomeDialog>(registry, "SeekHome");
  Add<motion::StartStopDialog>(registry, "StartStop");
  Add<motion::SetPosnDialog>(registry, "SetPosn");
  Add<motion::ChangeCurrentDialog>(registry, "ChangeCurrent");
}

}  // namespace kav
