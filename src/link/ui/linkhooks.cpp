#include "link/ui/linkhooks.h"

#include <QApplication>

#include "link/ui/progressbox.h"

namespace kav {

void BindLinkHooks(MainWindowHooks& hooks, HubLink& link) {
  hooks.startComm = [&link] { link.StartComm(); };
  hooks.sendHubCommand = [&link](const QByteArray& cmd) { link.SendCommand(cmd); };
  hooks.portNumber = [&link] { return link.PortNumber(); };
  hooks.storePort = [&link] { link.StorePort(); };
  hooks.selectPort = [&link](int index) { link.SelectPort(index); };
  hooks.buttons[kUploadButton] = [&link] { link.Upload(); };
}

LinkUi MakeQtLinkUi(QWidget* parent) {
  LinkUi ui;
  ui.transfer.downbox = ProgressBox::MakeDownbox(parent);
  ui.transfer.upbox = ProgressBox::MakeUpbox(parent);
  ui.transfer.yield = [] { QCoreApplication::processEvents(); };
  ui.announce.beep = [] { QApplication::beep(); };
  return ui;
}

}  // namespace kav
