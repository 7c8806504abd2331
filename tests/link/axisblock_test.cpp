/*
 * Checks the 256-byte axis block that SysString builds from AppState and that ReadAxisBlock and
 * AxisBlockValid read back. The block holds one fixed-size record per axis for eight axes, and the
 * B and Bytes helpers address it by axis and byte offset. The fixture starts from InitHardware
 * defaults with a known firmware value, so each test changes only the fields it checks. Covered
 * here are the byte layout, currents and family codes per drive model and firmware, speed-ratio
 * rounding, round trips of names, limits and flags, and the refusal of out-of-range bytes.
 */
#include <gtest/gtest.h>

#include "link/axisblock.h"
#include "link/hubcheck.h"

namespace kav {
namespace {

// Casts to unsigned so bytes above 127 compare as their value and not as negative chars.
uint8_t B(const QByteArray& block, int axis, int byte) {
  return static_cast<uint8_t>(block[axis * kAxisRecordSize + byte]);
}

// Takes n bytes starting at offset `from` inside the given axis record; mid returns fewer if the
// block ends first.
QByteArray Bytes(const QByteArray& block, int axis, int from, int n) {
  return block.mid(axis * kAxisRecordSize + from, n);
}

struct AxisBlock : ::testing::Test {
  AppState st;
  void SetUp() override {
    InitHardware(st.Axes);
    // Firmware decides how byte 7 of each record is filled (see FamilyCodeFollowsFirmware), so it
    // is fixed here rather than left at 0.
    st.HubFirmware = FirmwareFromCode(29);
  }
};

TEST_F(AxisBlock, DefaultBlockLayout) {
  const QByteArray b = SysString(st);
  // The size never depends on the contents: eight records of kAxisRecordSize bytes.
  ASSERT_EQ(b.size(), 256);
  // Byte 31 of the first record carries ProgUsesMMI: 0 while it is off, 1 once it is set.
  EXPECT_EQ(B(b, 0, 31), 0);
  st.ProgUsesMMI = kTrue;
  EXPECT_EQ(B(SysString(st), 0, 31), 1);
  // Axis 1 of the defaults: 1.00 A, resolution code 8, limits closed ("5").
  EXPECT_EQ(Bytes(b, 0, 0, 4), QByteArray("\x01\x00\x08" "5", 4));
  // Bytes 5-6 hold CustomSpr high byte first.
  EXPECT_EQ(Bytes(b, 0, 5, 2), QByteArray("\x1F\x40"));  // custom 8000
  // Bytes 8-10 hold steps per unit as a three-byte big-endian number.
  EXPECT_EQ(Bytes(b, 0, 8, 3), QByteArray("\x00\x4E\x20", 3));  // 20000 steps per unit
  // Byte 11 is the unit-name length, then 4 bytes of unit name and 8 of axis name, each padded
  // with spaces.
  EXPECT_EQ(Bytes(b, 0, 11, 13), QByteArray("\x03rev Axis 1  "));
  // 20000 steps per unit x 40 / 20000 steps per revolution.
  EXPECT_EQ(Bytes(b, 0, 24, 3), QByteArray("\x00\x00\x28", 3));
}

TEST_F(AxisBlock, CurrentsPerDriveFamily) {
  st.Axes.DriveModel[0] = 44;  // Quon
  st.Axes.IdleCurrent[0] = 1.0f;
  st.Axes.AccelCurrent[0] = 5.0f;
  st.Axes.DriveModel[1] = 26;  // Tolm
  st.Axes.MotorCurrent[1] = 3.0f;
  st.Axes.DriveModel[2] = 10;  // DSP servo
  st.Axes.ServoContCurrent[2] = 2.5f;
  st.Axes.DriveModel[3] = 36;  // Drun
  st.Axes.MotorCurrent[3] = 2.999f;
  const QByteArray b = SysString(st);
  // For model 44 bytes 27-30 carry idle and acceleration current as whole amps and hundredths (1,
  // 0, 5, 0), and building the block copies the idle current into ServoPeakCurrent.
  EXPECT_EQ(Bytes(b, 0, 27, 4), QByteArray("\x01\x00\x05\x00", 4));
  EXPECT_EQ(st.Axes.ServoPeakCurrent[0], 1.0f);
  // For model 26 the 3.0 A motor current leads to a ServoPeakCurrent of 1.5, sent as 1 and 50
  // hundredths.
  EXPECT_EQ(Bytes(b, 1, 27, 4), QByteArray("\x01\x32\x00\x00", 4));
  EXPECT_EQ(st.Axes.ServoPeakCurrent[1], 1.5f);
  // For the servo model the first two bytes carry the 2.5 A continuous current as 2 and 50 in
  // place of the motor current.
  EXPECT_EQ(Bytes(b, 2, 0, 3), QByteArray("\x02\x32\x10"));
  EXPECT_EQ(Bytes(b, 3, 0, 2), QByteArray("\x02\x64"));  // 2.999 A as 2 and 100
  AppState back;
  // Reading back turns 2 and 100 hundredths into 3.0, so the rounded-up form loses nothing.
  ReadAxisBlock(b, back);
  EXPECT_FLOAT_EQ(back.Axes.MotorCurrent[3], 3.0f);
}

// Byte 7 is 1 for every axis, whatever its model, under firmware code 9 and with no firmware known
// (0); from code 10 it depends on the model.
TEST_F(AxisBlock, FamilyCodeFollowsFirmware) {
  const int models[8] = {10, 26, 44, 0, 24, 36, 48, 9};
  for (int i = 0; i < 8; ++i) st.Axes.DriveModel[i] = models[i];
  st.HubFirmware = FirmwareFromCode(9);
  QByteArray b = SysString(st);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(B(b, i, 7), 1) << i;
  st.HubFirmware = 0;
  b = SysString(st);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(B(b, i, 7), 1) << i;
  st.HubFirmware = FirmwareFromCode(10);
  b = SysString(st);
  const int want[8] = {3, 1, 5, 0, 0, 1, 3, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(B(b, i, 7), want[i]) << i;
}

TEST_F(AxisBlock, SpeedRatioRoundsHalfToEven) {
  // SprCode 16 uses CustomSpr as steps per revolution: 3 x 40 / 80 = 1.5 gives 2 and 1 x 40 / 80 =
  // 0.5 gives 0, so ties go to the even neighbour.
  struct Case { int spu; int sprCode; int custom; int ratio; };
  const Case cases[] = {
      {1000, 3, 0, 20},     // 1000 x 40 / 2000
      {1, 16, 80, 0},       // 0.5 -> 0
      {3, 16, 80, 2},       // 1.5 -> 2
      {5, 16, 0, 0},        // no steps per revolution: ratio 0, block still whole
      {16777215, 0, 0, 3355443},
  };
  for (const Case& c : cases) {
    st.Axes.StepsPerUnit[0] = c.spu;
    st.Axes.SprCode[0] = static_cast<int16_t>(c.sprCode);
    st.Axes.CustomSpr[0] = c.custom;
    st.Axes.DriveModel[0] = 1;
    const QByteArray b = SysString(st);
    ASSERT_EQ(b.size(), 256);
    // The ratio sits big-endian in bytes 24-26 and is rebuilt here as a 24-bit number.
    const int got = B(b, 0, 24) * 65536 + B(b, 0, 25) * 256 + B(b, 0, 26);
    EXPECT_EQ(got, c.ratio) << c.spu << "/" << c.custom;
  }
}

TEST_F(AxisBlock, NamesLimitsAndFlagsComeBack) {
  st.Axes.UnitName[1] = "in";
  st.Axes.AxisName[1] = "Feeder";
  st.Axes.UnitName[2] = "metres";      // cut to 4
  st.Axes.AxisName[2] = "Long axis name";  // cut to 8
  st.Axes.UseUnits[3] = kFalse;
  st.Axes.LimitMode[4] = 1;
  st.Axes.LimitMode[5] = 2;
  st.Axes.SprCode[6] = 16;
  st.Axes.CustomSpr[6] = 0;  // sent as 0, 1
  st.Axes.DriveModel[6] = 1;
  st.Axes.UnitsSame = kTrue;
  st.Axes.LimitsSame = kFalse;
  st.Axes.SysFlag3 = kTrue;
  st.LimitListIndex = 1;
  st.LimitBranchLine = 3;  // the box was typed in but not left yet
  st.LimitBranchText = QStringLiteral("12");
  const QByteArray b = SysString(st);
  // Unit name "in" has length 2 and is padded to 4; the axis name is padded to 8.
  EXPECT_EQ(Bytes(b, 1, 11, 13), QByteArray("\x02in  Feeder  "));
  // The length byte counts the cut unit name, 4, not the 6 characters given.
  EXPECT_EQ(Bytes(b, 2, 11, 13), QByteArray("\x04metrLong axi"));
  // LimitMode 1 and 2 go out as the characters '6' and '3' in byte 3; the default mode gives '5'.
  EXPECT_EQ(B(b, 4, 3), '6');
  EXPECT_EQ(B(b, 5, 3), '3');
  // Byte 31 of the third record packs the flags: UnitsSame and SysFlag3 set with LimitsSame clear
  // give 5, while ByteThreeGivesTwoFlags reads 3 as UnitsSame and LimitsSame.
  EXPECT_EQ(B(b, 2, 31), 5);
  // LimitListIndex travels in byte 31 of the fourth record.
  EXPECT_EQ(B(b, 3, 31), 1);
  // The typed text "12" wins over LimitBranchLine 3 and goes out zero-based as 11 in the fifth
  // record.
  EXPECT_EQ(B(b, 4, 31), 11);
  ASSERT_TRUE(AxisBlockValid(b, nullptr));

  AppState back;
  // These fields are given values first so the checks at the end show that ReadAxisBlock leaves
  // what the block does not carry.
  back.Axes.IdleCode[1] = 3;
  back.Axes.DriveRevision[1] = 1.6f;
  ReadAxisBlock(b, back);
  EXPECT_EQ(back.Axes.UnitName[1], QStringLiteral("in"));
  EXPECT_EQ(back.Axes.AxisName[1], QStringLiteral("Feeder"));
  EXPECT_EQ(back.Axes.UnitName[2], QStringLiteral("metr"));
  EXPECT_EQ(back.Axes.AxisName[2], QStringLiteral("Long axi"));
  EXPECT_EQ(back.Axes.UseUnits[3], kTrue);  // an upload always sets it
  EXPECT_EQ(back.Axes.LimitMode[0], 0);
  EXPECT_EQ(back.Axes.LimitMode[4], 1);
  EXPECT_EQ(back.Axes.LimitMode[5], 2);
  // A custom resolution of 0 under code 16 was sent as 1, so 1 comes back.
  EXPECT_EQ(back.Axes.CustomSpr[6], 1);
  // Axis 1 was left at its defaults, and 20000 steps per unit comes back from bytes 8-10.
  EXPECT_EQ(back.Axes.StepsPerUnit[0], 20000);
  EXPECT_EQ(back.Axes.DriveModel, st.Axes.DriveModel);
  EXPECT_EQ(back.Axes.SprCode, st.Axes.SprCode);
  EXPECT_EQ(back.Axes.UnitsSame, kTrue);
  EXPECT_EQ(back.Axes.LimitsSame, kFalse);
  EXPECT_EQ(back.Axes.SysFlag3, kTrue);
  EXPECT_EQ(back.LimitListIndex, 1);
  // The stored 11 comes back one-based as 12, and the text is rebuilt to match.
  EXPECT_EQ(back.LimitBranchLine, 12);
  EXPECT_EQ(back.LimitBranchText, QStringLiteral("12"));
  // Not carried by the block: kept.
  EXPECT_EQ(back.Axes.IdleCode[1], 3);
  EXPECT_EQ(back.Axes.DriveRevision[1], 1.6f);
}

TEST(AxisBlockFlags, ByteThreeGivesTwoFlags) {
  QByteArray b(256, '\0');
  // Sets the last byte of each steps-per-unit field to 1, so no axis reads back zero steps per
  // unit from this otherwise empty block.
  for (int i = 0; i < 8; ++i) b[i * 32 + 10] = 1;
  b[2 * 32 + 31] = 3;
  AppState st;
  // Starts true so that the clear bit in the value 3 is shown to overwrite it.
  st.Axes.SysFlag3 = kTrue;
  ReadAxisBlock(b, st);
  EXPECT_EQ(st.Axes.UnitsSame, kTrue);
  EXPECT_EQ(st.Axes.LimitsSame, kTrue);
  EXPECT_EQ(st.Axes.SysFlag3, kFalse);
}

TEST_F(AxisBlock, ValuesOutOfRangeAreRefused) {
  struct Case { const char* name; int axis; int byte; int value; };
  const Case cases[] = {
      {"resolution code", 1, 2, 17},
      {"custom resolution 0", 1, 5, 0},  // with code 16 below
      {"drive model", 2, 4, 51},
      {"steps per unit 0", 3, 10, 0},
      {"unit name length", 4, 11, 5},
      {"hundredths", 5, 1, 101},
      {"limit setting", 3, 31, 3},
      {"limit branch line", 4, 31, 200},
  };
  const QByteArray good = SysString(st);
  ASSERT_TRUE(AxisBlockValid(good, nullptr));
  for (const Case& c : cases) {
    QByteArray b = good;
    // Each case damages one byte in a copy of a valid block.
    b[c.axis * 32 + c.byte] = static_cast<char>(c.value);
    if (QByteArray(c.name) == "custom resolution 0") {
      // A custom resolution of 0 is only refused when code 16 selects it, so the code is set to 16
      // and both custom bytes are zeroed.
      b[c.axis * 32 + 2] = 16;
      b[c.axis * 32 + 6] = 0;
    }
    // Steps per unit spans bytes 8-10; the case zeroes byte 10, and this clears the other two.
    if (QByteArray(c.name) == "steps per unit 0") b[c.axis * 32 + 9] = b[c.axis * 32 + 8] = 0;
    QString why;
    EXPECT_FALSE(AxisBlockValid(b, &why)) << c.name;
    // A refusal must also give a reason.
    EXPECT_FALSE(why.isEmpty()) << c.name;
  }
  // A block one byte short of 256 is refused as well.
  EXPECT_FALSE(AxisBlockValid(good.left(255), nullptr));
}

TEST_F(AxisBlock, UnusedCustomResolutionOfZeroKeepsTheEarlierValue) {
  QByteArray b = SysString(st);
  // With a table resolution code in axis 3, a custom value of 0 passes validation and is not
  // stored, so the earlier 4000 stays; axis 2's custom value is still copied.
  b[2 * 32 + 5] = b[2 * 32 + 6] = 0;  // axis 3 uses a table resolution
  ASSERT_TRUE(AxisBlockValid(b, nullptr));
  AppState back;
  InitHardware(back.Axes);
  back.Axes.CustomSpr[2] = 4000;
  ReadAxisBlock(b, back);
  EXPECT_EQ(back.Axes.CustomSpr[2], 4000);
  EXPECT_EQ(back.Axes.CustomSpr[1], st.Axes.CustomSpr[1]);
}

}  // namespace
}  // namespace kav
