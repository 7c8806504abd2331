#pragma once
#include <QByteArray>
#include <cstdint>

namespace kav {

// Number encoders of the hub's line code. Every multi-byte field is sent high
// byte first. A value wider than its field keeps only its low 16 or 24 bits;
// the download checks refuse lines whose values do not fit before anything
// is sent (see FieldFits*), so the truncation never reaches the hub.

// v as two bytes; a value of 0 is sent as 00 01 (the hub reads 0 as "none").
QByteArray ToBytes2NZ(int64_t v);
// The same bytes and zero rule as ToBytes2NZ; used for accelerations.
QByteArray LongToBytes2NZ(int64_t v);
// Speed in rev/s times 40, rounded half to even, then as ToBytes2NZ.
QByteArray SpeedToBytes2(float revsPerSec);
// The speed's field value (rev/s x 40 rounded half to even) before the zero
// rule; used by the checks to see whether it fits.
int64_t SpeedFieldValue(float revsPerSec);
// Two bytes with no zero rule: 0 is 00 00.
QByteArray MmiToBytes2(int64_t v);
// Three bytes, no zero rule.
QByteArray ToBytes3(int64_t v);
QByteArray MmiToBytes3(int64_t v);

// One byte rotated by one bit: right moves bit 0 to bit 7, left undoes it.
uint8_t RotateRight(int b);
uint8_t RotateLeft(int b);

// Reading fields back from a slot.
int32_t FromBytes2(uint8_t hi, uint8_t lo);
int32_t FromBytes3(uint8_t b1, uint8_t b2, uint8_t b3);
float SpeedFromBytes2(uint8_t hi, uint8_t lo);

// Whether a value fits its field unchanged.
constexpr bool FieldFits1(int64_t v) { return v >= 0 && v <= 0xFF; }
constexpr bool FieldFits2(int64_t v) { return v >= 0 && v <= 0xFFFF; }
constexpr bool FieldFits3(int64_t v) { return v >= 0 && v <= 0xFFFFFF; }

}  // namespace kav
