#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

#include "linecode/encoders.h"

namespace kav {

// The bytes of one line code as the hub runs them.
using HubLineCode = QByteArray;

// Collects whether every value of a line fitted its field unchanged. The
// download checks compile the program with one of these to refuse a line
// before anything is sent; a plain download passes none.
struct FitReport {
  bool ok = true;
};

// Builds a line code field by field and notes values that do not fit.
class CodeWriter {
 public:
  explicit CodeWriter(FitReport* fit) : fit_(fit) {}

  void Require(bool fits) {
    if (!fits && fit_) fit_->ok = false;
  }
  void Byte(int64_t v) {
    Require(FieldFits1(v));
    code_.append(static_cast<char>(static_cast<uint8_t>(v & 0xFF)));
  }
  // ToBytes2NZ / LongToBytes2NZ (0 goes out as 00 01).
  void Two(int64_t v) {
    Require(FieldFits2(v));
    code_.append(ToBytes2NZ(v));
  }
  // MmiToBytes2 (no zero rule).
  void TwoPlain(int64_t v) {
    Require(FieldFits2(v));
    code_.append(MmiToBytes2(v));
  }
  void Three(int64_t v) {
    Require(FieldFits3(v));
    code_.append(ToBytes3(v));
  }
  // A speed in rev/s as rev/s x 40.
  void Speed(float revs) {
    Require(FieldFits2(SpeedFieldValue(revs)));
    code_.append(SpeedToBytes2(revs));
  }
  // A field that carries an operator-panel variable: [index, 0 ...].
  void Var(int64_t index, int width) {
    Byte(index);
    for (int i = 1; i < width; ++i) code_.append('\0');
  }
  void Raw(QByteArrayView bytes) { code_.append(bytes); }

  HubLineCode Take() { return std::move(code_); }

 private:
  FitReport* fit_;
  HubLineCode code_;
};

// The 32-byte slot of one line in an uploaded image; positions count from 1
// at the opcode byte. A shorter slot reads as padded with zeros, so a decoder
// never reads outside it.
class SlotReader {
 public:
  explicit SlotReader(QByteArrayView slot) {
    bytes_.fill(0);
    const qsizetype n = slot.size() < 32 ? slot.size() : 32;
    for (qsizetype i = 0; i < n; ++i) bytes_[i] = static_cast<uint8_t>(slot[i]);
  }
  uint8_t operator()(int pos) const { return pos >= 1 && pos <= 32 ? bytes_[pos - 1] : 0; }
  int32_t Two(int pos) const { return FromBytes2((*this)(pos), (*this)(pos + 1)); }
  int32_t Three(int pos) const { return FromBytes3((*this)(pos), (*this)(pos + 1), (*this)(pos + 2)); }
  float Speed(int pos) const { return SpeedFromBytes2((*this)(pos), (*this)(pos + 1)); }

 private:
  std::array<uint8_t, 32> bytes_{};
};

}  // namespace kav
