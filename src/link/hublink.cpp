#include "link/hublink.h"

#include "link/download.h"
#include "link/upload.h"

namespace kav {

HubLink::HubLink(AppState& state, BytePort& port, PortSettings& settings, const MonoClock& clock,
                 LineCodeFns lineCode, LinkUi ui)
    : st_(state),
      settings_(settings),
      exchange_(port, clock),
      comm_(state, exchange_, settings),
      lc_(std::move(lineCode)),
      ui_(std::move(ui)) {
  port.onBytesArrived = [this] { BytesArrived(); };
  comm_.onStarted = [this] { st_.MMIActive = kFalse; };
  if (!ui_.announce.clearPanelActive) ui_.announce.clearPanelActive = [this] { st_.MMIActive = kFalse; };
}

void HubLink::StorePort() {
  // Without an open port the stored choice stays for the next start.
  const int port = comm_.PortNumber();
  if (port >= 1 && port <= 8) settings_.StorePort(port);
}

void HubLink::BytesArrived() {
  if (exchange_.Waiting() || exchange_.RThreshold() <= 0 || !OnComm) return;
  // The announcement may come after an exchange took the bytes: only what
  // is still waiting counts.
  if (Comm1().ArrivedCount() >= exchange_.RThreshold()) OnComm();
}

QByteArray HubLink::CheckDrive() { return kav::CheckDrive(exchange_, st_); }

QByteArray HubLink::SilentCheckDrive() { return kav::SilentCheckDrive(exchange_, st_); }

void HubLink::DispDrive(const QByteArray& message, bool tellUnknown) {
  kav::DispDrive(exchange_, st_, message, ui_.announce, tellUnknown);
}

bool HubLink::DownloadProg(float firmware) {
  return kav::DownloadProg(exchange_, st_, lc_, ui_.transfer, firmware);
}

void HubLink::Upload() {
  // The download and the upload yield to the event loop; neither may start
  // while the other runs.
  TransferSession session(st_, &exchange_, TransferSession::Lock::Window);
  if (!session.Open()) return;

  exchange_.SendCommand(HubCommand::Stop);
  if (SilentCheckDrive().isEmpty()) return;
  const QByteArray reply = CheckDrive();
  if (reply.isEmpty()) return;
  st_.HubFirmware = FirmwareFromCode(static_cast<uint8_t>(reply[0]));
  st_.DriveVersionText = FirmwareText(st_.HubFirmware);
  st_.View().FirmwareTextChanged();
  kav::UploadProg(exchange_, st_, lc_, ui_.transfer);
  st_.View().MarkConcurrent();
  // No closing check on a port known to be gone.
  if (!exchange_.PortLost()) CheckDrive();
}

}  // namespace kav
