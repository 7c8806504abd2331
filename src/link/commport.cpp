/*
 * Chooses, opens and switches the serial port to the hub. comPort_ holds the 1-based number of the
 * port in use, 0 for none, and ShowPort keeps the 0-based PortIndex and the view in step with it.
 * StartComm scans for a port at start-up, SelectPort switches ports on the user's choice and falls
 * back to the old one, and PortLost clears the port when its device goes away.
 */
#include "link/commport.h"

#include "model/messages.h"
#include "model/numconv.h"

namespace kav {

namespace {
const QString kCommErrorTitle = QStringLiteral("Communication Error");
}

CommPort::CommPort(AppState& state, HubExchange& exchange, PortSettings& settings)
    : state_(state), exchange_(exchange), settings_(settings) {
  // Set up at construction, so a loss at any time afterwards clears the port.
  exchange_.Port().onLost = [this] { PortLost(); };
}

void CommPort::ShowPort(int p) {
  // Port 0 gives PortIndex -1: nothing selected.
  state_.PortIndex = p - 1;
  state_.View().PortSelectionChanged();
}

void CommPort::PortLost() {
  // The number is kept only for the message, since comPort_ is cleared next.
  const int lost = comPort_;
  comPort_ = 0;
  ShowPort(0);
  state_.Messages().Show("The connection to the Ombrix Hub on Comm " + IntText(lost) +
                            " was lost.  Reconnect the hub, then select its port again.",
                        kCommErrorTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

bool CommPort::OpenPort(int port) { return exchange_.Port().Open(settings_.DeviceName(port)); }

void CommPort::StartComm() {
  const double stored = settings_.StoredPort();
  // Values outside 1..kPortCount count as none; values inside are rounded half to even, so 2.5
  // gives 2.
  const int storedPort =
      (stored < 1 || stored > kPortCount) ? 0 : static_cast<int>(RoundHalfEven(stored));
  int p = storedPort == 0 ? 1 : storedPort;
  bool triedOne = false;
  for (;;) {
    if (OpenPort(p)) {
      exchange_.SetRThreshold(3);
      if (onStarted) onStarted();
      comPort_ = p;
      ShowPort(p);
      return;
    }
    const QString err = exchange_.Port().ErrorText();
    // With port 3 stored, the order is 3, 1, 2, 3, 4 and so on. triedOne stops the second try of 3
    // from falling back to 1 again.
    if (p == storedPort && p != 1 && !triedOne) {
      state_.Messages().Show(
          "Error opening the last comm port that was used by the Kavdesk (Comm " + IntText(p) +
              "):  " + err + ".  Will try Comm 1.",
          kCommErrorTitle, MsgButtons::Ok, MsgIcon::Exclamation);
      p = 1;
    } else if (p < kPortCount) {
      state_.Messages().Show("Error on Comm" + IntText(p) + ":  " + err + ".  Will try Comm" +
                                IntText(p + 1) + ".",
                            kCommErrorTitle, MsgButtons::Ok, MsgIcon::Exclamation);
      if (p == 1) triedOne = true;
      ++p;
    } else {
      state_.Messages().Show(
          "Could not find an open comm port.  You can still edit and save programs, but drive "
          "communication is not possible at this time.",
          QStringLiteral("No open port"), MsgButtons::Ok, MsgIcon::None);
      comPort_ = 0;
      ShowPort(0);
      return;
    }
  }
}

void CommPort::SelectPort(int index) {
  if (index < 0 || index >= kPortCount) return;
  const int n = index + 1;
  // Choosing the port already in use does nothing.
  if (n == comPort_) return;
  // A transfer that yields to the event loop owns the port until it ends.
  if (TransferSession::Busy(state_)) return;
  const int old = comPort_;
  comPort_ = n;
  // The old port is closed before the new one is opened; comPort_ already names the new one.
  exchange_.Port().Close();
  if (OpenPort(n)) {
    ShowPort(n);
    return;
  }
  // Only the port that is taken again shows as selected while the user
  // reads why the new one is not.
  ShowPort(old);
  state_.Messages().Show("COM port " + IntText(n) + " is not available.", QStringLiteral("COM Error"),
                        MsgButtons::Ok, MsgIcon::Exclamation);
  comPort_ = old;
  if (old != 0) OpenPort(old);  // a failure here is not reported
}

// Returns 0 whenever the port is not open, even when comPort_ still holds a number.
int CommPort::PortNumber() const { return PortOpen() ? comPort_ : 0; }

}  // namespace kav
