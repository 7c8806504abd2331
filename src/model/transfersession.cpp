/*
 * Ties the hub link and the receive threshold to object lifetimes. ReceiveEventsOff sets the
 * threshold to 0 until it is destroyed. TransferSession marks the link busy and can hold the
 * window, and its destructor undoes both.
 */
#include "model/transfersession.h"

namespace kav {

ReceiveEventsOff::ReceiveEventsOff(ReceiveEvents& rx, After after)
    : rx_(rx), after_(after), saved_(rx.RThreshold()) {
  rx_.SetRThreshold(0);
}

ReceiveEventsOff::~ReceiveEventsOff() { rx_.SetRThreshold(after_ == After::On ? 1 : saved_); }

TransferSession::TransferSession(AppState& st, ReceiveEvents* rx, Lock lock) : st_(st), rx_(rx) {
  // A session that finds the link busy stays closed, and its destructor then changes nothing.
  if (Busy(st_)) return;
  open_ = true;
  st_.DownloadBusy = kTrue;
  if (rx_) {
    savedThreshold_ = rx_->RThreshold();
    rx_->SessionStarted();
  }
  if (lock == Lock::Window) {
    locked_ = true;
    st_.View().HoldForTransfer(true);
  }
}

TransferSession::~TransferSession() {
  if (!open_) return;
  // The saved threshold is restored only when it was left at 0; a threshold an exchange turned on
  // is kept.
  if (rx_ && rx_->RThreshold() == 0) rx_->SetRThreshold(savedThreshold_);
  if (locked_) st_.View().HoldForTransfer(false);
  st_.DownloadBusy = kFalse;
}

void TransferSession::TransferEnded(AppState& st) { st.DownloadBusy = kFalse; }

}  // namespace kav
