#pragma once
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>

#include "link/byteport.h"
#include "model/messages.h"
#include "model/transfersession.h"

namespace kav {

inline constexpr double kAckTimeout = 1.0;  // acknowledgement or reply
inline constexpr char HubAck = 'Y';  // the hub's acknowledgement

// The texts the tool writes to the hub (HubCommand); the senders wait for the
// replies their own code names.
namespace HubCommand {
inline constexpr char Check[] = "C";        // reply: firmware code and model byte
inline constexpr char Stop[] = "S";
inline constexpr char Download[] = "F";     // then line codes, axis block, pool
inline constexpr char Checksum[] = "K";     // reply: two bytes, high first
inline constexpr char Upload[] = "U";       // reply: the 8194-byte image
inline constexpr char Router[] = "H";       // pass-through to the drives
inline constexpr char LeaveRouter[] = "0HM\r";
inline constexpr char AnnounceAnswer[] = "*0";
}  // namespace HubCommand

// A line for one drive in router mode: the axis number (1..8), the mnemonic
// with its argument, and a carriage return.
QByteArray DriveCommand(int axis, const QByteArray& mnemonic);

// 32-bit sum of the byte values (0-255) of the text; "" gives 0.
int32_t SumStr(const QByteArray& text);
// A checksum as the hub compares it: the sum modulo 65536.
inline uint16_t ImageChecksum(int32_t sum) { return static_cast<uint16_t>(sum & 0xFFFF); }

// The command and reply exchange with the hub on the one serial port. Every
// wait blocks on the port with the time left on a monotonic clock; none
// yields to the event loop.
//
// Timing rule of every wait: the time t1 is taken before each poll of the
// port, and the wait ends when the reply test passes or t1 - t0 is greater
// than the time-out. A wait that ended with t1 - t0 past the time-out has
// timed out even if that last poll brought the reply.
//
// A port whose device goes away ends every wait at once, as a failure; from
// then until the next session takes the link PortLost() is true, and the
// exchanges leave the telling to the link (one box for one event).
class HubExchange : public ReceiveEvents {
 public:
  HubExchange(BytePort& port, const MonoClock& clock);

  BytePort& Port() { return port_; }
  const MonoClock& Clock() const { return clock_; }

  // Writes the text unchanged; nothing is appended, nothing is read. A port
  // that is not open is never written to.
  void SendCommand(const QByteArray& text);
  void FlushInput();
  QByteArray ReadInput();
  int BytesWaiting();

  // True when one read returned exactly "Y" before the time-out; any other
  // read is dropped and the wait goes on.
  bool WaitAck(double timeout);
  // Appends every read until the reply holds at least n bytes.
  std::optional<QByteArray> WaitReply(int n, double timeout);

  enum class Count { Exactly, AtLeast };
  struct CountWait {
    bool timedOut = false;  // t1 - t0 of the last poll passed the time-out
    bool lost = false;      // the port went away: the wait ended there
    int lastCount = 0;      // the number of bytes waiting at the last poll
                            // (on a lost port: the last that could be read)
  };
  // Polls the number of waiting bytes until it is n (or at least n) or the
  // time-out passes; reads nothing. eachPoll, when given, runs after every
  // poll with the count (the upload draws its bar and yields there); then no
  // single block on the port lasts longer than maxBlockMs.
  CountWait PollCount(int n, Count mode, double timeout,
                      const std::function<void(int)>& eachPoll = {}, int maxBlockMs = 0);
  // Polls single reads (each replaces the one before, nothing is
  // accumulated) until one passes `accept` or more than `timeout` seconds
  // have passed since t0; the read that passed, or nothing on a time-out.
  std::optional<QByteArray> WaitRead(const std::function<bool(const QByteArray&)>& accept, double t0,
                                     double timeout);
  // PollCount, then the buffer with one read; nothing on a time-out or a
  // lost port.
  std::optional<QByteArray> WaitBuffered(int n, Count mode, double timeout);

  // Whether the port's device went away since the last session took the
  // link (with no session yet: ever). Waits then end at once, and the
  // exchange's own failure message is not shown.
  bool PortLost() const { return port_.Losses() != lossesTold_; }
  void SessionStarted() override { lossesTold_ = port_.Losses(); }

  void EnterRouterMode();
  void LeaveRouterMode();

  // Receive threshold: 0 no receive events; n > 0 the receive handler is
  // called when n or more bytes are waiting.
  int RThreshold() const override { return threshold_; }
  void SetRThreshold(int n) override { threshold_ = n; }
  // True while this exchange reads or polls the port: bytes that arrive then
  // are not handed to the receive handler.
  bool Waiting() const { return waiting_ > 0; }

 private:
  // Milliseconds to block so that, when nothing arrives, the next t1 lies
  // past the time-out.
  int BlockMs(double t0, double timeout) const;

  BytePort& port_;
  const MonoClock& clock_;
  int threshold_ = 0;
  int waiting_ = 0;
  int lossesTold_ = 0;  // the port's losses before the current session
};

// Shows an exchange's failure message, unless the port went away: the link
// has told the user that, and the failure follows from it.
void TellFailure(const HubExchange& ex, AppState& st, const QString& text, const QString& title, MsgIcon icon);

}  // namespace kav
