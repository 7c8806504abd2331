#pragma once
#include <QByteArray>
#include <QSet>
#include <QString>
#include <map>
#include <optional>

#include "link/byteport.h"

namespace kav::test {

// A clock the fake port moves forward.
class FakeClock : public MonoClock {
 public:
  double Now() const override { return now; }
  double now = 100.0;
};

// A serial port on a script: bytes become readable at given times of the
// fake clock; waiting moves the clock to the next arrival or to the end of
// the wait. Writes are recorded.
class FakePort : public BytePort {
 public:
  explicit FakePort(FakeClock& clock) : clock_(clock) {}

  bool Open(const QString& device) override {
    opened += device + '\n';
    open_ = openable.contains(device);
    return open_;
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  QString ErrorText() const override { return QStringLiteral("No such device"); }
  void Write(const QByteArray& bytes) override {
    written += bytes;
    if (onWrite) onWrite(bytes);
  }
  QByteArray ReadAll() override {
    Deliver();
    QByteArray b = buffer_;
    buffer_.clear();
    return b;
  }
  int BytesWaiting() override {
    Deliver();
    return static_cast<int>(buffer_.size());
  }
  bool WaitForBytes(int ms) override {
    ++waits;
    const double end = clock_.now + ms / 1000.0;
    auto next = script_.begin();
    const bool arrives = next != script_.end() && next->first <= end;
    if (loseAt_ && *loseAt_ <= end && (!arrives || *loseAt_ < next->first)) {
      // The device goes away during the wait, which ends there.
      clock_.now = std::max(clock_.now, *loseAt_);
      Deliver();
      return false;
    }
    if (arrives) {
      clock_.now = std::max(clock_.now, next->first);
      Deliver();
      return true;
    }
    clock_.now = end;
    return false;
  }
  int Losses() const override { return losses_; }

  // Bytes that become readable `after` seconds from now.
  void Arrive(double after, const QByteArray& bytes) { script_.emplace(clock_.now + after, bytes); }
  // The device goes away `after` seconds from now: the port closes, what it
  // held is gone and nothing more arrives.
  void LoseAt(double after) { loseAt_ = clock_.now + after; }

  QSet<QString> openable;  // devices that open
  QString opened;          // every device tried, one a line
  QByteArray written;
  int waits = 0;
  std::function<void(const QByteArray&)> onWrite;

 private:
  void Deliver() {
    while (!script_.empty() && script_.begin()->first <= clock_.now &&
           !(loseAt_ && *loseAt_ <= script_.begin()->first)) {
      buffer_ += script_.begin()->second;
      script_.erase(script_.begin());
    }
    if (loseAt_ && *loseAt_ <= clock_.now) {
      loseAt_.reset();
      open_ = false;
      ++losses_;
      buffer_.clear();
      script_.clear();
    }
  }

  FakeClock& clock_;
  bool open_ = true;
  std::optional<double> loseAt_;
  int losses_ = 0;
  QByteArray buffer_;
  std::multimap<double, QByteArray> script_;
};

}  // namespace kav::test
