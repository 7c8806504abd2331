#include "link/ui/programlink.h"

#include "linecode/downloadcommand.h"
#include "link/standardlinecode.h"
#include "link/ui/linkhooks.h"

namespace kav {

ProgramLink::ProgramLink(AppState& state, QWidget* mainWindow)
    : st_(state),
      store_(PortSettings::OpenDefaultStore()),
      settings_(std::make_unique<PortSettings>(*store_)),
      link_(std::make_unique<HubLink>(state, port_, *settings_, clock_, StandardLineCode(),
                                      MakeQtLinkUi(mainWindow))),
      runtime_(std::make_unique<RunTime>(state, *link_)) {}

ProgramLink::~ProgramLink() = default;

void ProgramLink::BindHooks(MainWindowHooks& hooks) {
  BindLinkHooks(hooks, *link_);
  auto command = std::make_shared<DownloadCommand>(st_, *link_, st_.Messages());
  hooks.buttons[kDownloadButton] = [command] { command->Run(); };
  runtime_->BindHooks(hooks);
}

}  // namespace kav
