/*
 * Sends a compiled program to the hub and checks that it arrived. Send runs the whole exchange
 * through one Transfer, which carries the progress window (or a null one) and the yield callback
 * and turns each failure into a message. Every part (line codes, axis block, string pool with its
 * closing zero) adds its byte sum to one running total, which is compared with the hub's two-byte
 * checksum at the end. DownloadProg wraps Send: it turns receive events off for it and puts the
 * old string pool back when the transfer fails.
 */
#include "link/download.h"

#include "link/axisblock.h"
#include "model/messages.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/version.h"

namespace kav {

namespace {

// Bytes per string-pool write, and the number of axis-block bytes between acknowledgements.
constexpr int kPoolPiece = 32;

class Transfer {
 public:
  // Without a download window, the progress calls go to the owned NullProgress, so Send never has
  // to check for a window.
  Transfer(const HubExchange& ex, AppState& st, const TransferUi& ui)
      : ex_(ex), st_(st), box_(ui.downbox ? *ui.downbox : null_), yield_(ui.yield) {}

  void Yield() {
    if (yield_) yield_();
  }
  ProgressView& Box() { return box_; }

  // Abandons the download with a question-icon message.
  bool Abandon(const QString& text) { return Fail(text, MsgIcon::Question); }
  // Ends the download with its message (none when the port went away).
  bool Fail(const QString& text, MsgIcon icon) {
    TellFailure(ex_, st_, text, QString::fromLatin1(kAppTitle), icon);
    return false;
  }

 private:
  const HubExchange& ex_;
  AppState& st_;
  NullProgress null_;
  ProgressView& box_;
  std::function<void()> yield_;
};

bool Send(HubExchange& ex, AppState& st, const LineCodeFns& lc, Transfer& t, float firmware) {
  // Emptied first so that compiling the lines below rebuilds the pool; DownloadProg keeps the old
  // one in case of failure.
  st.StringPool.clear();
  st.PoolLen = 0;
  int32_t sum = 0;
  ex.FlushInput();
  t.Box().SetBar(10);
  t.Box().ShowBox();

  ex.SendCommand(HubCommand::Download);
  if (!ex.WaitAck(kAckTimeout))
    return t.Abandon(QStringLiteral(
        "The Ombrix Hub is not responding to the Download command.  Is it connected to the right "
        "port and turned on?"));

  for (int line = 0; line < kLineCount; ++line) {
    const QByteArray code = lc.compile(st, line);
    sum += SumStr(code);
    ex.SendCommand(code);
    if (!ex.WaitAck(kAckTimeout))
      return t.Abandon("The Ombrix Hub has stopped responding during transfer of program line " +
                       IntText(line + 1) + ". Is it connected and turned on?");
    t.Box().SetBar(line * 190 / 199 + 10);
    t.Box().Raise();
    t.Yield();
  }

  t.Box().SetBar(200);
  const QByteArray block = SysString(st);
  sum += SumStr(block);
  t.Box().SetBar(0);
  // One byte per write, and the hub acknowledges only after every 32nd byte, so a last stretch
  // shorter than 32 bytes is sent without waiting.
  for (int i = 1; i <= block.size(); ++i) {
    t.Box().SetBar(i * 200 / kAxisBlockSize);
    ex.SendCommand(block.mid(i - 1, 1));
    if (i % kPoolPiece == 0 && !ex.WaitAck(kAckTimeout))
      return t.Abandon(QStringLiteral("The Ombrix Hub has stopped responding during system info transfer."));
    t.Yield();
  }

  QByteArray pool = st.StringPool;
  pool.append('\0');
  sum += SumStr(pool);
  t.Box().SetBar(0);
  // Rounded up: a 65-byte pool is 3 pieces with a step of 66, so the bar ends at 198. An empty
  // pool still sends its single zero byte as one piece with a step of 200.
  const int pieces = (pool.size() + kPoolPiece - 1) / kPoolPiece;
  const int step = 200 / pieces;
  int bar = 0;
  int at = 0;
  while (at < pool.size()) {
    bar += step;
    t.Box().SetBar(bar);
    const QByteArray piece = pool.mid(at, kPoolPiece);
    at += piece.size();
    ex.SendCommand(piece);
    t.Yield();
    if (!ex.WaitAck(kAckTimeout))
      return t.Abandon(QStringLiteral("The Ombrix Hub has stopped responding during string pool transfer."));
  }
  // Everything has been sent: the pool is consumed.
  st.StringPool.clear();

  ex.SendCommand(HubCommand::Checksum);
  // Waits up to the time-out for exactly two bytes; any other count is treated as no checksum.
  ex.PollCount(2, HubExchange::Count::Exactly, kAckTimeout);
  const QByteArray reply = ex.BytesWaiting() == 2 ? ex.ReadInput() : QByteArray();
  if (reply.size() < 2)  // a port lost in between leaves nothing to read
    return t.Fail(QStringLiteral("The Ombrix Hub did not provide a checksum.  There may be a problem "
                                 "with the download."),
                  MsgIcon::None);
  // High byte first: 0x12 then 0x34 gives 4660, which is compared with the running sum modulo
  // 65536.
  const int hubSum = static_cast<uint8_t>(reply[0]) * 256 + static_cast<uint8_t>(reply[1]);
  if (hubSum != ImageChecksum(sum))
    return t.Fail(QStringLiteral(
                      "Your program did not download correctly.  Make sure the cable connections "
                      "are secure, less than 50 feet long, and that you are not working around "
                      "electrical noise, such as a welder, a high powered motor or big relays."),
                  MsgIcon::None);
  if (firmware >= 1.19f) ConfigDSPdrives(ex, st);
  return true;
}

}  // namespace

bool TakesDriveSetup(int model) {
  return IsTolmModel(model) || IsDspServo(model) || IsDrunModel(model) || IsQuonModel(model);
}

void ConfigDSPdrives(HubExchange& ex, AppState& st) {
  const ReceiveEventsOff off(ex, ReceiveEventsOff::After::Restore);
  ex.EnterRouterMode();
  for (int axis = 1; axis <= AxisCount(st); ++axis) {
    // DriveModel is indexed from 0, while the router line names the axis from 1.
    if (!TakesDriveSetup(st.Axes.DriveModel[axis - 1])) continue;
    for (const char* mnemonic : DspDriveSetup) ex.SendCommand(DriveCommand(axis, mnemonic));
  }
  // The replies the drives sent in router mode are dropped so that they never reach a later read.
  ex.LeaveRouterMode();
  ex.FlushInput();
}

bool DownloadProg(HubExchange& ex, AppState& st, const LineCodeFns& lc, const TransferUi& ui,
                  float firmware) {
  Transfer t(ex, st, ui);
  // The pool is built anew for the transfer; one that does not get through
  // leaves it as it was.
  const QByteArray pool = st.StringPool;
  const int poolLen = st.PoolLen;
  bool good = false;
  {
    // Scoped so that receive events are back on before the pool is restored, the window hidden and
    // the link freed.
    const ReceiveEventsOff off(ex, ReceiveEventsOff::After::On);
    good = Send(ex, st, lc, t, firmware);
  }
  if (!good) {
    st.StringPool = pool;
    st.PoolLen = poolLen;
  }
  t.Box().HideBox();
  TransferSession::TransferEnded(st);
  return good;
}

}  // namespace kav
