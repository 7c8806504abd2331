#pragma once
#include <QByteArray>
#include <functional>
#include <memory>

#include "link/byteport.h"
#include "link/commport.h"
#include "link/hubcheck.h"
#include "link/hubexchange.h"
#include "link/linecodefns.h"
#include "link/portsettings.h"
#include "link/progress.h"
#include "linecode/hubservices.h"
#include "model/appstate.h"

namespace kav {

// What the link asks of the windows around it.
struct LinkUi {
  TransferUi transfer;
  AnnounceHooks announce;
};

// The serial link to the hub (the port Comm1 of the main window, LongForm)
// as the rest of the program sees it: the port
// with its start-up and port buttons, the hub checks, the download for the
// Download button (HubServices), the Upload button and the receive events.
class HubLink : public HubServices {
 public:
  HubLink(AppState& state, BytePort& port, PortSettings& settings, const MonoClock& clock,
          LineCodeFns lineCode, LinkUi ui);

  // Start-up and the port buttons (OptCom).
  void StartComm() { comm_.StartComm(); }
  void SelectPort(int index) { comm_.SelectPort(index); }
  int PortNumber() const { return comm_.PortNumber(); }
  // Writes the port in use to the settings store (the main window closes).
  void StorePort();

  // HubServices.
  bool PortOpen() const override { return comm_.PortOpen(); }
  void SendCommand(const QByteArray& cmd) override { exchange_.SendCommand(cmd); }
  QByteArray CheckDrive() override;
  bool DownloadProg(float firmware) override;
  ReceiveEvents* Events() override { return &exchange_; }

  QByteArray SilentCheckDrive();
  void DispDrive(const QByteArray& message, bool tellUnknown = true);

  // The Upload button: stops the hub, checks it quietly and then fully,
  // shows its firmware, uploads the program, marks the concurrent lines and
  // checks the hub once more. Runs in its own TransferSession; refused while
  // another one holds the link.
  void Upload();

  // The receive event (OnComm): called from the event loop when the
  // threshold is on and that many bytes are waiting, never while an exchange
  // polls the port.
  std::function<void()> OnComm;
  // The main window's serial port.
  BytePort& Comm1() { return exchange_.Port(); }
  HubExchange& Exchange() { return exchange_; }
  CommPort& Comm() { return comm_; }
  LinkUi& Ui() { return ui_; }

 private:
  void BytesArrived();

  AppState& st_;
  PortSettings& settings_;
  HubExchange exchange_;
  CommPort comm_;
  LineCodeFns lc_;
  LinkUi ui_;
};

}  // namespace kav
