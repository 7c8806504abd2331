/*
 * Simulates a serial hub on a pseudo-terminal. The constructor opens the master side, keeps the
 * slave side open in raw mode and starts Run on its own thread, which polls the master and a wake
 * pipe. Each received byte goes through Take, whose mode_ state machine either hands it to
 * OnCommand when idle or collects line codes, the 256-byte axis block and the pool into image_,
 * while sum_ adds up every transfer byte for the "K" reply. All writes go through Reply under
 * writeMu_, optionally paced to wire time. Test-side calls share state with the thread under mu_
 * and wake it through the pipe; writeMu_ is always taken before mu_.
 */
#include "hubsim.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "linecode/codelength.h"

namespace kav::sim {

namespace {

// Keeps only the low 16 bits, big-endian, so 0x12345 gives the bytes 0x23, 0x45.
QByteArray Be2(uint32_t v) {
  QByteArray b;
  b.append(static_cast<char>((v >> 8) & 0xFF));
  b.append(static_cast<char>(v & 0xFF));
  return b;
}

// Bytes are summed as unsigned, so 0xFF counts as 255, not -1.
uint32_t Sum(const QByteArray& b) {
  uint32_t s = 0;
  for (char c : b) s += static_cast<uint8_t>(c);
  return s;
}

// Turns the firmware byte into the version number CodeLength takes: 29 gives 1.29.
float Firmware(int code) { return static_cast<float>(code / 100.0 + 1.0); }

}  // namespace

// The 200 line slots of 32 bytes fill offsets 0..6399, so the eight 32-byte axis records run from
// kBlockAt (6400) to 6655, just before kPoolAt; everything else stays zero.
QByteArray DefaultImage() {
  QByteArray img(kImageBody, '\0');
  for (int line = 0; line < 200; ++line) img[line * 32] = 11;  // empty line
  for (int axis = 0; axis < 8; ++axis) {
    char* r = img.data() + kBlockAt + axis * 32;
    r[0] = 1;          // 1.00 A
    r[2] = 2;          // 1000 steps/rev
    r[3] = '3';        // limits not used
    r[6] = 1;          // custom resolution "0" as 0, 1
    r[7] = 1;
    r[10] = 1;         // 1 step per unit
    std::memset(r + 12, ' ', 12);
    r[26] = 0;
  }
  return img;
}

// Appends the 16-bit byte sum: a body of 0x01, 0x02 gets 0x00, 0x03.
QByteArray HubSimulator::WithChecksum(const QByteArray& body) { return body + Be2(Sum(body) & 0xFFFF); }

// On any failure before master_ is set, master_ stays -1, Ok() reports false and no thread starts.
HubSimulator::HubSimulator(const Behaviour& b) : b_(b), image_(DefaultImage()) {
  int m = posix_openpt(O_RDWR | O_NOCTTY);
  if (m < 0 || grantpt(m) != 0 || unlockpt(m) != 0) {
    if (m >= 0) ::close(m);
    return;
  }
  path_ = QString::fromLocal8Bit(ptsname(m));
  // Holding the far end open keeps the line up between the program's opens;
  // raw mode so that no byte is changed on the way.
  slave_ = ::open(ptsname(m), O_RDWR | O_NOCTTY);
  termios t{};
  if (slave_ >= 0 && tcgetattr(slave_, &t) == 0) {
    cfmakeraw(&t);
    tcsetattr(slave_, TCSANOW, &t);
  }
  if (pipe(wake_) != 0) {
    ::close(m);
    return;
  }
  // Writes never block the hub for good: a full line is waited on in short
  // steps so that the hub can still be stopped.
  fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK);
  // master_ is set only once setup is done and right before the thread starts, since Run reads it
  // at once.
  master_ = m;
  thread_ = std::thread([this] { Run(); });
}

// stop_ is set before the wake byte so that Run's poll returns into a loop that ends; the join
// comes before CloseLine so the descriptors are not closed under the hub thread.
HubSimulator::~HubSimulator() {
  stop_ = true;
  if (wake_[1] >= 0) {
    const char c = 'x';
    (void)!::write(wake_[1], &c, 1);
  }
  if (thread_.joinable()) thread_.join();
  CloseLine();
  for (int fd : wake_)
    if (fd >= 0) ::close(fd);
}

Behaviour HubSimulator::Get() const {
  std::lock_guard lock(mu_);
  return b_;
}

// Take and OnCommand copy the behaviour once per byte, so a change applies from the next byte
// received.
void HubSimulator::Set(const Behaviour& b) {
  std::lock_guard lock(mu_);
  b_ = b;
}

QByteArray HubSimulator::Image() const {
  std::lock_guard lock(mu_);
  return image_;
}

void HubSimulator::SetImage(const QByteArray& body) {
  std::lock_guard lock(mu_);
  // Longer bodies are cut and shorter ones zero-padded, keeping image_ at kImageBody bytes.
  image_ = body.left(kImageBody);
  image_.append(QByteArray(kImageBody - image_.size(), '\0'));
}

QByteArray HubSimulator::Commands() const {
  std::lock_guard lock(mu_);
  return commands_;
}

QList<QByteArray> HubSimulator::RouterLines() const {
  std::lock_guard lock(mu_);
  return routerLines_;
}

int HubSimulator::LinesReceived() const {
  std::lock_guard lock(mu_);
  return linesReceived_;
}

bool HubSimulator::DownloadComplete() const {
  std::lock_guard lock(mu_);
  return downloadComplete_;
}

int HubSimulator::BytesSentLastUpload() const {
  std::lock_guard lock(mu_);
  return uploadSent_;
}

QByteArray HubSimulator::Msg(int code, int b2, int b3, int b4) {
  QByteArray m;
  for (int v : {code, b2, b3, b4}) m.append(static_cast<char>(v));
  return m;
}

namespace {
// A report after which the hub waits for a reset.
bool HasHaltReport(const QByteArray& bytes) {
  for (char c : bytes) {
    const int v = static_cast<uint8_t>(c);
    if (v == 252 || v == 251 || v == 239 || v == 238 || v == 212 || v == 211) return true;
  }
  return false;
}
}  // namespace

bool HubSimulator::Halted() const {
  std::lock_guard lock(mu_);
  return halted_;
}

int HubSimulator::ResetsSeen() const {
  std::lock_guard lock(mu_);
  return resets_;
}

// The bytes wait in pushed_ until the hub thread wakes; several pushes before that go out in one
// write, and the leftover wake bytes find pushed_ empty, which Reply ignores.
void HubSimulator::Push(const QByteArray& bytes) {
  {
    std::lock_guard lock(mu_);
    pushed_ += bytes;
    if (HasHaltReport(bytes)) {
      halted_ = true;
      resets_ = 0;
    }
  }
  ++pushesPending_;
  const char c = 'p';
  if (wake_[1] >= 0) (void)!::write(wake_[1], &c, 1);
}

// Loops over partial writes; on EAGAIN, EINTR or a zero-length write it waits up to 50 ms for room
// and retries, and it returns false on any other error or once stop_ is set.
bool HubSimulator::WriteAll(int fd, const char* data, qsizetype n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, static_cast<size_t>(n));
    if (w > 0) {
      data += w;
      n -= w;
      continue;
    }
    if (w < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (stop_) return false;
    pollfd out{fd, POLLOUT, 0};
    ::poll(&out, 1, 50);
  }
  return true;
}

// The hub thread closes the line at the top of its loop; this waits in 1 ms steps until master_ is
// -1, and returns at once if the thread is not running or is stopping.
void HubSimulator::Close() {
  closeRequested_ = true;
  const char c = 'c';
  if (wake_[1] >= 0) (void)!::write(wake_[1], &c, 1);
  while (master_ >= 0 && thread_.joinable() && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::chrono::steady_clock::time_point HubSimulator::ClosedAt() const {
  std::lock_guard lock(mu_);
  return closedAt_;
}

// writeMu_ keeps a Reply from writing to a descriptor while it is being closed; Mode::Dead then
// makes Take drop every later byte.
void HubSimulator::CloseLine() {
  std::lock_guard lock(writeMu_);
  if (master_ >= 0) {
    ::close(master_);
    std::lock_guard state(mu_);
    closedAt_ = Clock::now();
  }
  master_ = -1;
  if (slave_ >= 0) ::close(slave_);
  slave_ = -1;
  mode_ = Mode::Dead;
}

void HubSimulator::Reply(const QByteArray& bytes) {
  std::lock_guard lock(writeMu_);
  const int fd = master_;
  if (fd < 0 || bytes.isEmpty()) return;
  if (!Get().paced) {
    WriteAll(fd, bytes.constData(), bytes.size());
    return;
  }
  // A reply starts once the command that caused it has come in whole, and
  // each byte takes its wire time.
  Clock::time_point at = std::max({Clock::now(), rxFree_, txFree_});
  // A byte is there once its last bit has arrived.
  for (char c : bytes) {
    // Each byte is written when its last bit would have left: a 3-byte reply starting at t goes
    // out at t+0.52, t+1.04 and t+1.56 ms.
    at += kByteTime;
    std::this_thread::sleep_until(at);
    if (!WriteAll(fd, &c, 1)) return;
  }
  // The next reply queues behind this one instead of overlapping it.
  txFree_ = at;
}

void HubSimulator::Ack() {
  if (Get().ackWithStray)
    Reply(QByteArray("Y\x01", 2));
  else
    Reply("Y");
}

void HubSimulator::SendImage() {
  const Behaviour b = Get();
  QByteArray out = WithChecksum(Image());
  // The checksum is recomputed so that imageChecksumDelta can skew it; only the low 16 bits are
  // kept.
  const uint32_t sum = (Sum(out.left(kImageBody)) + static_cast<uint32_t>(b.imageChecksumDelta)) & 0xFFFF;
  out.replace(kImageBody, 2, Be2(sum));
  // The stray byte is added before uploadLimit applies, so it counts toward the limit.
  if (b.strayBeforeImage) out.prepend('\x07');
  if (b.uploadLimit >= 0) out = out.left(b.uploadLimit);
  int sent = 0;
  // With uploadLimit 100 and closeAfterUploadBytes 500, 100 bytes are sent and 100 is recorded.
  if (b.closeAfterUploadBytes >= 0) {
    Reply(out.left(b.closeAfterUploadBytes));
    sent = static_cast<int>(std::min<qsizetype>(out.size(), b.closeAfterUploadBytes));
    CloseLine();
  } else {
    Reply(out);
    sent = static_cast<int>(out.size());
  }
  std::lock_guard lock(mu_);
  uploadSent_ = sent;
}

// Every command byte is logged before closeOnCommand or garbage can cut the answer short;
// closeOnCommand 0 never matches.
void HubSimulator::OnCommand(uint8_t c) {
  const Behaviour b = Get();
  {
    std::lock_guard lock(mu_);
    commands_.append(static_cast<char>(c));
  }
  if (b.closeOnCommand != 0 && c == static_cast<uint8_t>(b.closeOnCommand)) {
    CloseLine();
    return;
  }
  if (b.garbage) {
    Reply(QByteArray("\xA5\x5A\x13", 3));
    return;
  }
  switch (c) {
    case 'C': {
      QByteArray r;
      r.append(static_cast<char>(b.firmwareCode));
      r.append(static_cast<char>(b.modelByte));
      r.append('\x33');
      Reply(r.left(b.checkReplyLength));
      break;
    }
    // sum_ restarts here, so "K" covers only this transfer. The locked block ends before Ack
    // because Reply calls Get, which locks the non-recursive mu_ again.
    case 'F': {
      std::lock_guard lock(mu_);
      linesReceived_ = 0;
      downloadComplete_ = false;
      mode_ = Mode::Lines;
      current_.clear();
      sum_ = 0;
      if (b.noAckForF) return;
    }
      Ack();
      break;
    case 'K': {
      // checksumDelta skews the sum; lengths above 2 add 0x01 bytes and lengths below 2 cut the
      // reply short.
      QByteArray r = Be2((sum_ + static_cast<uint32_t>(b.checksumDelta)) & 0xFFFF);
      if (b.checksumReplyLength > 2) r.append(QByteArray(b.checksumReplyLength - 2, '\x01'));
      Reply(r.left(b.checksumReplyLength));
      break;
    }
    case 'U':
      SendImage();
      break;
    case 'H':
      mode_ = Mode::Router;
      current_.clear();
      break;
    case 'S': {
      std::lock_guard lock(mu_);
      halted_ = false;
      break;
    }
    case 'D': {
      QByteArray r = b.driveScan.isEmpty() ? QByteArray(16, '\0') : b.driveScan;
      if (b.driveScanLength >= 0) r = r.left(b.driveScanLength);
      Reply(r);
      break;
    }
    // During a halt, each "R" within resetAcks gets "Y" and the tenth clears the halt; with
    // resetAcks 3, the fourth "R" gets no answer and the halt stays.
    case 'R': {
      bool reset = false;
      {
        std::lock_guard lock(mu_);
        if (halted_) {
          reset = resets_ < b.resetAcks;
          if (!reset) return;
          if (++resets_ >= 10) halted_ = false;  // the tool's reset sends ten
        }
      }
      if (reset) {
        Reply("Y");
        break;
      }
      QByteArray r = b.revisions;
      if (b.revisionsLength >= 0) r = r.left(b.revisionsLength);
      Reply(r);
      break;
    }
    // execReply 0 sends nothing and also skips the halt check below.
    case 'E': {
      if (b.execReply == 0) break;
      if (b.execGlued) {
        Reply(QByteArray(1, b.execReply) + b.afterExec);
      } else {
        Reply(QByteArray(1, b.execReply));
        if (!b.afterExec.isEmpty()) {
          Reply(b.afterExec);
        }
      }
      if (HasHaltReport(b.afterExec)) {
        std::lock_guard lock(mu_);
        halted_ = true;
        resets_ = 0;
      }
      break;
    }
    default:
      break;
  }
}

// Runs only on the hub thread, which is why mode_, current_, count_, piece_ and sum_ go unlocked.
void HubSimulator::Take(uint8_t byte) {
  const Behaviour b = Get();
  if (b.silent) return;
  switch (mode_) {
    case Mode::Dead:
      return;
    case Mode::Idle:
      OnCommand(byte);
      return;
    case Mode::Router:
      if (b.routerEcho) Reply(QByteArray(1, static_cast<char>(byte)));
      if (byte == '\n' && current_.isEmpty()) return;  // the LF of a CR LF line end
      current_.append(static_cast<char>(byte));
      if (byte == '\r') {
        const QByteArray line = current_.chopped(1);
        current_.clear();
        {
          std::lock_guard lock(mu_);
          routerLines_.append(line);
        }
        if (line == "0HM") mode_ = Mode::Idle;
        // "3MV" chops to port 3; "12MV" parses as 12, outside 1..8, and gets no reply.
        if (line.endsWith("MV")) {
          bool ok = false;
          const int port = line.chopped(2).toInt(&ok);
          if (ok && port >= 1 && port <= 8 && !b.mvReplies[port].isEmpty()) Reply(b.mvReplies[port]);
        }
      }
      return;
    case Mode::Lines: {
      current_.append(static_cast<char>(byte));
      sum_ += byte;
      // Bytes collect until CodeLength gives a nonzero length that the buffer reaches; only the
      // first 32 bytes of a code are kept, zero-padded.
      const int len = CodeLength(QByteArrayView(current_), Firmware(b.firmwareCode));
      if (len == 0 || current_.size() < len) return;
      int line = 0;
      {
        std::lock_guard lock(mu_);
        line = linesReceived_;
        QByteArray slot = current_.left(32);
        slot.append(QByteArray(32 - slot.size(), '\0'));
        image_.replace(line * 32, 32, slot);
        ++linesReceived_;
      }
      current_.clear();
      // The line closes before the acknowledgement, so this line is never acknowledged.
      if (line == b.closeAtLine) {
        CloseLine();
        return;
      }
      if (b.noAckAtLine >= 0 && line >= b.noAckAtLine) return;
      Ack();
      // The line with index 199 is the 200th, which ends the line phase; the next 256 bytes are
      // the axis block.
      if (line == 199) {
        mode_ = Mode::Block;
        count_ = 0;
      }
      return;
    }
    case Mode::Block: {
      sum_ += byte;
      {
        std::lock_guard lock(mu_);
        image_[kBlockAt + count_] = static_cast<char>(byte);
      }
      ++count_;
      if (count_ % 32 == 0 && !b.noAckAxisBlock) Ack();
      if (count_ == 256) {
        mode_ = Mode::Pool;
        count_ = 0;
        piece_ = 0;
      }
      return;
    }
    case Mode::Pool: {
      sum_ += byte;
      {
        std::lock_guard lock(mu_);
        // Bytes past kPoolArea still count toward sum_ and the acknowledgements but are not
        // stored.
        if (count_ < kPoolArea) image_[kPoolAt + count_] = static_cast<char>(byte);
      }
      ++count_;
      ++piece_;
      if (byte == 0) {
        mode_ = Mode::Idle;
        std::lock_guard lock(mu_);
        downloadComplete_ = true;
      }
      // A 40-byte pool gets one "Y" after byte 32 and one after its closing zero at byte 40.
      if ((byte == 0 || piece_ == 32) && !b.noAckPool) Ack();
      if (piece_ == 32) piece_ = 0;
      return;
    }
  }
}

void HubSimulator::Run() {
  uint8_t buf[512];
  while (!stop_) {
    if (closeRequested_) {
      CloseLine();
      closeRequested_ = false;
    }
    const int fd = master_;
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {fd, POLLIN, 0}};
    const int nfds = fd >= 0 ? 2 : 1;
    if (::poll(fds, nfds, -1) < 0) continue;
    // Wake bytes are served before line data: one byte is drained and everything pushed so far is
    // written.
    if (fds[0].revents & POLLIN) {
      char c;
      (void)!::read(wake_[0], &c, 1);
      QByteArray out;
      {
        std::lock_guard lock(mu_);
        out.swap(pushed_);
      }
      Reply(out);
      pushesPending_ = 0;
      continue;
    }
    if (nfds < 2) continue;
    if (fds[1].revents & (POLLERR | POLLNVAL)) break;
    if (fds[1].revents & POLLHUP && !(fds[1].revents & POLLIN)) {
      // The program has the line closed and our own far end is gone.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    if (!(fds[1].revents & POLLIN)) continue;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    const bool paced = Get().paced;
    for (ssize_t i = 0; i < n && !stop_; ++i) {
      // rxFree_ is when the last received byte has fully arrived: ten bytes read at once put it
      // 5.2 ms past now, and Reply waits for that.
      if (paced) rxFree_ = std::max(rxFree_, Clock::now()) + kByteTime;
      Take(buf[i]);
    }
  }
}

}  // namespace kav::sim
