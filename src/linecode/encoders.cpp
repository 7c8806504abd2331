#include "linecode/encoders.h"

#include <cmath>
#include <limits>

namespace kav {
namespace {

char B(int64_t v) { return static_cast<char>(static_cast<uint8_t>(v & 0xFF)); }

QByteArray Two(int64_t v) {
  QByteArray out;
  out.append(B(v >> 8));
  out.append(B(v));
  return out;
}

}  // namespace

QByteArray ToBytes2NZ(int64_t v) {
  // The zero rule looks at the whole value: 65536 keeps its low bits, 00 00.
  if (v == 0) return Two(1);
  return Two(v);
}

QByteArray LongToBytes2NZ(int64_t v) { return ToBytes2NZ(v); }

int64_t SpeedFieldValue(float revsPerSec) {
  const double scaled = static_cast<double>(revsPerSec) * 40.0;
  if (!std::isfinite(scaled)) return -1;  // never fits a field
  if (scaled > 1e15 || scaled < -1e15) return scaled > 0 ? std::numeric_limits<int32_t>::max() : -1;
  // nearbyint rounds in the current mode, which is to nearest, ties to even.
  return static_cast<int64_t>(std::nearbyint(scaled));
}

QByteArray SpeedToBytes2(float revsPerSec) { return ToBytes2NZ(SpeedFieldValue(revsPerSec)); }

QByteArray MmiToBytes2(int64_t v) { return Two(v); }

QByteArray ToBytes3(int64_t v) {
  QByteArray out;
  out.append(B(v >> 16));
  out.append(B(v >> 8));
  out.append(B(v));
  return out;
}

QByteArray MmiToBytes3(int64_t v) { return ToBytes3(v); }

uint8_t RotateRight(int b) {
  const int v = b & 0xFF;
  return static_cast<uint8_t>((v >> 1) | ((v & 1) << 7));
}

uint8_t RotateLeft(int b) {
  const int v = b & 0xFF;
  return static_cast<uint8_t>(((v << 1) & 0xFF) | (v >> 7));
}

int32_t FromBytes2(uint8_t hi, uint8_t lo) { return 256 * hi + lo; }

int32_t FromBytes3(uint8_t b1, uint8_t b2, uint8_t b3) { return 65536 * b1 + 256 * b2 + b3; }

float SpeedFromBytes2(uint8_t hi, uint8_t lo) {
  return static_cast<float>(FromBytes2(hi, lo) / 40.0);
}

}  // namespace kav
