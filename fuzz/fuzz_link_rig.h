#pragma once
// Shared by the fuzz targets of the hub link: reading the fuzz input in
// pieces, a message service that answers from the input, and the check that
// aborts the run.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "model/messages.h"

namespace kav::fuzz {

inline void Require(bool ok) {
  if (!ok) std::abort();
}

// The fuzz input read from the front: single bytes, then pieces with a
// length byte in front. Past the end every byte reads 0 and every piece is
// empty.
class InputReader {
 public:
  InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  QByteArray Piece() {
    const size_t n = Byte();
    return Take(n);
  }
  QByteArray Take(size_t n) {
    n = std::min(n, size_ - pos_);
    const QByteArray out(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
    pos_ += n;
    return out;
  }
  QByteArray Rest() { return Take(size_ - pos_); }
  bool AtEnd() const { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Counts the boxes and answers Yes or No by the bits of a pattern, one bit
// a box; whileOpen runs inside every Show, as the event loop of a real box
// would.
class FuzzMessages : public MessageService {
 public:
  using MessageService::Show;
  MsgResult Show(const Message& m) override {
    const bool yes = ((answers >> (shown % 8)) & 1) == 0;
    ++shown;
    if (whileOpen) whileOpen();
    if (m.buttons == MsgButtons::YesNo) return yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::Ok;
  }
  uint8_t answers = 0;
  int shown = 0;
  std::function<void()> whileOpen;
};

}  // namespace kav::fuzz
