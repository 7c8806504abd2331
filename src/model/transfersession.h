#pragma once
#include "model/appstate.h"

namespace kav {

// The serial port's receive threshold as the link exposes it: 0 no receive
// events; n > 0 the receive handler runs when n or more bytes are waiting.
class ReceiveEvents {
 public:
  virtual ~ReceiveEvents() = default;
  virtual int RThreshold() const = 0;
  virtual void SetRThreshold(int n) = 0;
  // A session has taken the link: a port lost before it was told before it,
  // and the session's exchanges wait and report as on any closed port.
  virtual void SessionStarted() {}
};

// Receive events off while an exchange polls. When the exchange ends,
// however it ends, the threshold is either put back as it was found
// (Restore) or left on with one event per byte (On), as the exchange
// promises its callers.
class ReceiveEventsOff {
 public:
  enum class After { Restore, On };
  ReceiveEventsOff(ReceiveEvents& rx, After after);
  ~ReceiveEventsOff();
  ReceiveEventsOff(const ReceiveEventsOff&) = delete;
  ReceiveEventsOff& operator=(const ReceiveEventsOff&) = delete;

 private:
  ReceiveEvents& rx_;
  After after_;
  int saved_;
};

// One piece of work that owns the link to the hub: a download, an upload,
// the checks before an execute, a drive scan or a reset. While it is open:
// - DownloadBusy is set, so no other session opens and the windows that
//   read it refuse to start hub work or edit the program; it is written
//   nowhere else;
// - with Lock::Window the main window holds still what would change the
//   program or talk to the hub (the transfers that yield to the event loop);
// - the receive threshold found at the start is put back at the end if the
//   work left receive events off; the exchanges inside switch them with
//   ReceiveEventsOff;
// - a port lost while it is open ends its exchanges at once and silently
//   (the link tells the user once).
// A session that finds the link busy is not open and does nothing.
class TransferSession {
 public:
  enum class Lock { None, Window };
  TransferSession(AppState& st, ReceiveEvents* rx, Lock lock);
  ~TransferSession();
  TransferSession(const TransferSession&) = delete;
  TransferSession& operator=(const TransferSession&) = delete;

  bool Open() const { return open_; }
  // Whether a session holds the link.
  static bool Busy(const AppState& st) { return IsSet(st.DownloadBusy); }
  // The program transfer frees the link as it ends, whether or not it
  // completed; the session around it then has nothing left to clear.
  static void TransferEnded(AppState& st);

 private:
  AppState& st_;
  ReceiveEvents* rx_;
  bool open_ = false;
  bool locked_ = false;
  int savedThreshold_ = 0;
};

}  // namespace kav
