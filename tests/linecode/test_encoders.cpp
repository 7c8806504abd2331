// Number encoders of the line code and the code lengths the hub relies on.
#include <gtest/gtest.h>

#include <limits>

#include "linecode/codelength.h"
#include "linecode/encoders.h"

namespace kav {
namespace {

// Reads compact hex with no spaces, unlike the spaced Hex of the shared test helpers.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// The "zero rule" maps 0 to 0001. It is applied to the whole value before the low 16 bits are
// kept, so 65536 gives 0000. Speeds are scaled by 40 and rounded half to even: 0.0625 × 40 = 2.5 →
// 2 and 0.1875 × 40 = 7.5 → 8.
TEST(Encoders, TwoAndThreeByteFields) {
  struct Case {
    const char* name;
    QByteArray got;
    const char* want;
  } cases[] = {
      {"ToBytes2NZ 0 keeps the zero rule", ToBytes2NZ(0), "0001"},
      {"LongToBytes2NZ 0", LongToBytes2NZ(0), "0001"},
      {"ToBytes2NZ 150", ToBytes2NZ(150), "0096"},
      {"ToBytes2NZ 65535", ToBytes2NZ(65535), "ffff"},
      {"ToBytes2NZ 65536 keeps low bits, zero rule on the whole value", ToBytes2NZ(65536), "0000"},
      {"MmiToBytes2 0 has no zero rule", MmiToBytes2(0), "0000"},
      {"MmiToBytes2 9999", MmiToBytes2(9999), "270f"},
      {"ToBytes3 0", ToBytes3(0), "000000"},
      {"ToBytes3 16,000,000", ToBytes3(16000000), "f42400"},
      {"ToBytes3 20000", ToBytes3(20000), "004e20"},
      {"MmiToBytes3 0", MmiToBytes3(0), "000000"},
      {"SpeedToBytes2 0.0625 (2.5 to even)", SpeedToBytes2(0.0625f), "0002"},
      {"SpeedToBytes2 0.1875 (7.5 to even)", SpeedToBytes2(0.1875f), "0008"},
      {"SpeedToBytes2 100", SpeedToBytes2(100.0f), "0fa0"},
      {"SpeedToBytes2 2.5", SpeedToBytes2(2.5f), "0064"},
      {"SpeedToBytes2 0 keeps the zero rule", SpeedToBytes2(0.0f), "0001"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.toHex(), Hex(c.want).toHex()) << c.name;
}

// A one-bit rotation within a byte: 1 → 128 and 3 → 129. The loop proves the two rotations undo
// each other for all 256 values.
TEST(Encoders, RotationsAreInverse) {
  EXPECT_EQ(RotateRight(1), 128);
  EXPECT_EQ(RotateRight(3), 129);
  EXPECT_EQ(RotateRight(2), 1);
  EXPECT_EQ(RotateLeft(129), 3);
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(RotateLeft(RotateRight(b)), b) << b;
    EXPECT_EQ(RotateRight(RotateLeft(b)), b) << b;
  }
}

// Fields are read high byte first: 0x18D4 = 6356. A speed field is divided by 40, so 00 01 reads
// as 0.025. An encoded zero reads back as 1, because the decoders do not undo the zero rule.
TEST(Encoders, DecodersReadFieldsBackWithoutUndoingTheZeroRule) {
  EXPECT_EQ(FromBytes2(0x18, 0xD4), 6356);
  EXPECT_EQ(FromBytes3(0xF4, 0x24, 0x00), 16000000);
  EXPECT_FLOAT_EQ(SpeedFromBytes2(0x0F, 0xA0), 100.0f);
  const QByteArray zero = ToBytes2NZ(0);
  EXPECT_EQ(FromBytes2(zero[0], zero[1]), 1);
  EXPECT_FLOAT_EQ(SpeedFromBytes2(0, 1), 0.025f);
}

// SpeedFieldValue is the speed times 40, so −1 gives −40. NaN and infinity give negative values,
// which the fit checks reject, and 2000 × 40 = 80000 is too wide for two bytes.
TEST(Encoders, FieldFitRejectsNegativeAndWideValues) {
  EXPECT_TRUE(FieldFits1(255));
  EXPECT_FALSE(FieldFits1(256));
  EXPECT_FALSE(FieldFits1(-1));
  EXPECT_TRUE(FieldFits2(65535));
  EXPECT_FALSE(FieldFits2(65536));
  EXPECT_TRUE(FieldFits3(16777215));
  EXPECT_FALSE(FieldFits3(16777216));
  EXPECT_EQ(SpeedFieldValue(-1.0f), -40);
  EXPECT_LT(SpeedFieldValue(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_LT(SpeedFieldValue(std::numeric_limits<float>::infinity()), 0);
  EXPECT_FALSE(FieldFits2(SpeedFieldValue(2000.0f)));
}

// The length comes from the type byte, with its top two flag bits ignored (00 and C0 both give
// 12), and from the firmware for the multi-input layouts. It is −1 for an unknown type and 0 when
// more bytes are needed. Texts end at 255 or at a fixed size: 1 + 27 = 28 for a comment, and 1 + 4
// + 11 = 16 for panel-knob text.
TEST(CodeLength, FixedAndVariableLengths) {
  struct Case {
    const char* name;
    const char* bytes;
    float firmware;
    int want;
  } cases[] = {
      {"feed to length", "00", 1.2f, 12},
      {"feed to length with both wait flags", "c0", 1.2f, 12},
      {"go to", "46", 1.2f, 2},
      {"multi-input if, old layout at 1.08", "14", 1.08f, 6},
      {"multi-input if, new layout at 1.09", "14", 1.09f, 8},
      {"multi-input wait, old", "17", 0.0f, 5},
      {"multi-input wait, new", "17", 1.2f, 7},
      {"menu", "1a", 1.2f, 13},
      {"plain follow knob", "12", 1.2f, 5},
      {"type code 40 is unknown", "28", 1.2f, -1},
      {"comment, need more bytes", "0d4142", 1.2f, 0},
      {"comment ended by 255", "0d4142ff", 1.2f, 4},
      {"comment of 27 characters", "0d414141414141414141414141414141414141414141414141414141", 1.2f, 28},
      {"prompt needs its kind", "0e", 1.2f, 0},
      {"distance prompt", "0e00", 1.2f, 17},
      {"text prompt", "0e03", 1.2f, 5},
      {"jog prompt", "0e04", 1.2f, 15},
      {"yes/no prompt", "0e05", 1.2f, 6},
      {"prompt of unknown kind", "0e09", 1.2f, -1},
      {"panel knob, short text", "520000000041ff", 1.2f, 7},
      {"panel knob, 11 inline bytes", "52000000004142434445464748494a4b", 1.2f, 16},
      {"panel knob, waiting for text", "5200000000414243", 1.2f, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodeLength(QByteArray::fromHex(c.bytes), c.firmware), c.want) << c.name;
}

}  // namespace
}  // namespace kav
