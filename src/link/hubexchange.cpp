#include "link/hubexchange.h"

#include <cmath>

namespace kav {

int32_t SumStr(const QByteArray& text) {
  int32_t sum = 0;
  for (char c : text) sum += static_cast<uint8_t>(c);
  return sum;
}

namespace {

// Marks the exchange as polling for the life of a wait.
class WaitScope {
 public:
  explicit WaitScope(int& counter) : counter_(counter) { ++counter_; }
  ~WaitScope() { --counter_; }
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;

 private:
  int& counter_;
};

}  // namespace

HubExchange::HubExchange(BytePort& port, const MonoClock& clock) : port_(port), clock_(clock) {}

void HubExchange::SendCommand(const QByteArray& text) {
  if (port_.IsOpen()) port_.Write(text);
}

void HubExchange::FlushInput() {
  WaitScope scope(waiting_);
  // The port keeps a bounded number of bytes waiting; after a flood the rest
  // is still coming in, so drop until nothing is left (a hub that never
  // stops sending is given up on after a few rounds).
  for (int round = 0; round < 16; ++round) {
    port_.ReadAll();
    if (port_.BytesWaiting() == 0) break;
  }
}

// A read takes in what the system holds and the port announces the arrival
// at once; the bytes belong to this read, not to the receive handler.
QByteArray HubExchange::ReadInput() {
  WaitScope scope(waiting_);
  return port_.ReadAll();
}

int HubExchange::BytesWaiting() {
  WaitScope scope(waiting_);
  return port_.BytesWaiting();
}

int HubExchange::BlockMs(double t0, double timeout) const {
  const double left = timeout - (clock_.Now() - t0);
  // One millisecond more than the time left, so that a quiet port brings the
  // clock strictly past the time-out.
  return left <= 0 ? 1 : static_cast<int>(std::ceil(left * 1000.0)) + 1;
}

bool HubExchange::WaitAck(double timeout) {
  WaitScope scope(waiting_);
  const double t0 = clock_.Now();
  double t1 = t0;
  bool acked = false;
  for (;;) {
    t1 = clock_.Now();
    const QByteArray got = ReadInput();
    if (PortLost()) return false;
    if (got.size() == 1 && got[0] == HubAck) {
      acked = true;
      break;
    }
    if (t1 - t0 > timeout) break;
    port_.WaitForBytes(BlockMs(t0, timeout));
  }
  return acked && !(t1 - t0 > timeout);
}

std::optional<QByteArray> HubExchange::WaitReply(int n, double timeout) {
  WaitScope scope(waiting_);
  const double t0 = clock_.Now();
  double t1 = t0;
  QByteArray reply;
  for (;;) {
    t1 = clock_.Now();
    reply += ReadInput();
    if (PortLost()) return std::nullopt;
    if (reply.size() >= n) break;
    if (t1 - t0 > timeout) break;
    port_.WaitForBytes(BlockMs(t0, timeout));
  }
  if (t1 - t0 > timeout) return std::nullopt;
  return reply;
}

HubExchange::CountWait HubExchange::PollCount(int n, Count mode, double timeout,
                                              const std::function<void(int)>& eachPoll,
                                              int maxBlockMs) {
  WaitScope scope(waiting_);
  const double t0 = clock_.Now();
  CountWait w;
  for (;;) {
    const double t1 = clock_.Now();
    const int count = BytesWaiting();
    if (PortLost()) {
      w.lost = true;
      break;
    }
    w.lastCount = count;
    w.timedOut = t1 - t0 > timeout;
    if (eachPoll) eachPoll(w.lastCount);
    const bool done = mode == Count::Exactly ? w.lastCount == n : w.lastCount >= n;
    if (done || w.timedOut) break;
    // Once more bytes are waiting than an exact count wants, only the clock
    // can end the wait.
    int ms = BlockMs(t0, timeout);
    if (maxBlockMs > 0 && ms > maxBlockMs) ms = maxBlockMs;
    port_.WaitForBytes(ms);
  }
  return w;
}

std::optional<QByteArray> HubExchange::WaitRead(const std::function<bool(const QByteArray&)>& accept, double t0,
                                                 double timeout) {
  WaitScope scope(waiting_);
  double t1 = t0;
  QByteArray read;
  for (;;) {
    t1 = clock_.Now();
    read = ReadInput();
    if (PortLost()) return std::nullopt;
    if (accept(read)) break;
    if (t1 - t0 > timeout) break;
    port_.WaitForBytes(BlockMs(t0, timeout));
  }
  if (t1 - t0 > timeout) return std::nullopt;
  return read;
}

std::optional<QByteArray> HubExchange::WaitBuffered(int n, Count mode, double timeout) {
  const CountWait w = PollCount(n, mode, timeout);
  if (w.timedOut || w.lost) return std::nullopt;
  return ReadInput();
}

void HubExchange::EnterRouterMode() { SendCommand(HubCommand::Router); }

void HubExchange::LeaveRouterMode() { SendCommand(HubCommand::LeaveRouter); }

void TellFailure(const HubExchange& ex, AppState& st, const QString& text, const QString& title, MsgIcon icon) {
  if (!ex.PortLost()) st.Messages().Show(text, title, MsgButtons::Ok, icon);
}

QByteArray DriveCommand(int axis, const QByteArray& mnemonic) {
  return QByteArray::number(axis) + mnemonic + '\r';
}

}  // namespace kav
