#include "dialogs/motion/register.h"

#include "dialogs/motion/changecurrent.h"
#include "dialogs/motion/feedreturn.h"
#include "dialogs/motion/seekhome.h"
#include "dialogs/motion/sensorfeed.h"
#include "dialogs/motion/setposn.h"
#include "dialogs/motion/startstop.h"
#include "dialogs/common/instdialogregistry.h"

namespace kav {

namespace {
template <class Dialog>
void Add(InstDialogRegistry& registry, const char* name) {
  registry.Register(QString::fromLatin1(name),
                    [](AppState& st, QWidget* parent) { return std::make_unique<Dialog>(st, parent); });
}
}  // namespace

void RegisterMotionDialogs(InstDialogRegistry& registry) {
  Add<motion::FeedReturn>(registry, "FeedReturn");
  Add<motion::FeedSense>(registry, "FeedSense");
  Add<motion::FeedSenseRet>(registry, "FeedSenseRet");
  Add<motion::SeekHome>(registry, "SeekHome");
  Add<motion::StartStop>(registry, "StartStop");
  Add<motion::SetPosn>(registry, "SetPosn");
  Add<motion::ChangeCurrent>(registry, "ChangeCurrent");
}

}  // namespace kav
