/*
 * Tests the unit helpers on an AxisConfig. Each test starts from Defaults(), changes single fields
 * of one axis and checks the result for a range of cases. The cases cover the steps-per-rev
 * lookup, speed and acceleration limits, clamping, text formatting, guards against zero or
 * negative divisors, and the parsing of version strings.
 */
#include "model/units.h"

#include <cmath>
#include <gtest/gtest.h>

#include "qtprint.h"

using namespace kav;

namespace {
// Applies InitHardware so that every test starts from the same drive settings before it overrides
// anything.
AxisConfig Defaults() {
  AxisConfig c;
  InitHardware(c);
  return c;
}
}  // namespace

TEST(Units, StepsPerRev) {
  AxisConfig c = Defaults();
  // SprCode 0 to 15 index this table. The checks below show that code 16 uses CustomSpr, and that
  // code 17 or axis 9 gives 0.
  const int table[16] = {200, 400, 1000, 2000, 5000, 10000, 12800, 18000, 20000, 21600, 25000, 25400, 25600, 36000, 50000, 50800};
  for (int code = 0; code < 16; ++code) {
    c.SprCode[0] = code;
    EXPECT_EQ(StepsPerRev(c, 0), table[code]);
  }
  c.SprCode[0] = 16;
  c.CustomSpr[0] = 4321;
  EXPECT_EQ(StepsPerRev(c, 0), 4321);
  c.SprCode[0] = 17;
  EXPECT_EQ(StepsPerRev(c, 0), 0);
  EXPECT_EQ(StepsPerRev(c, 9), 0);
}

TEST(Units, SpeedLimitsByModelAndResolution) {
  AxisConfig c = Defaults();
  c.DriveModel[0] = 10;
  c.SprCode[0] = 11;  // 25400
  EXPECT_FLOAT_EQ(MaxSpeed(c, 0), 100);
  c.SprCode[0] = 12;  // 25600
  EXPECT_FLOAT_EQ(MaxSpeed(c, 0), 50);
  // With model 10, a custom 25401 gets the same 50 limit as code 12 (25600). The limit therefore
  // follows the resolution value and not the code.
  c.SprCode[0] = 16;
  c.CustomSpr[0] = 25401;
  EXPECT_FLOAT_EQ(MaxSpeed(c, 0), 50);
  c.SprCode[0] = 0;
  for (int m = 36; m <= 43; ++m) {
    c.DriveModel[0] = m;
    EXPECT_FLOAT_EQ(MaxSpeed(c, 0), 50) << m;
  }
  c.DriveModel[0] = 3;
  struct K { int custom; float minSpeed; int minAccel; };
  // SprCode is still 0 here, yet with model 3 the minimums change with CustomSpr in each of the
  // three cases.
  for (const K& k : {K{399, 0.25f, 10}, K{400, 0.125f, 5}, K{2000, 0.025f, 1}}) {
    c.CustomSpr[0] = k.custom;
    EXPECT_FLOAT_EQ(MinSpeed(c, 0), k.minSpeed) << k.custom;
    EXPECT_EQ(MinAccel(c, 0), k.minAccel) << k.custom;
  }
}

TEST(Units, Clamps) {
  AxisConfig c = Defaults();
  float s = 0;
  LimitSpeed(s, c, 0);
  // With the defaults, axis 0 has a minimum speed of 0.025 and acceleration is kept within
  // 1..3000. LimitDist keeps distances within 1..16000000.
  EXPECT_FLOAT_EQ(s, 0.025f);
  s = 500;
  LimitSpeed(s, c, 0);
  EXPECT_FLOAT_EQ(s, MaxSpeed(c, 0));
  int32_t a = 5000;
  LimitAccel(a, c, 0);
  EXPECT_EQ(a, 3000);
  a = 0;
  LimitAccel(a, c, 0);
  EXPECT_EQ(a, 1);
  int32_t d = 0;
  LimitDist(d);
  EXPECT_EQ(d, 1);
  d = 20000000;
  LimitDist(d);
  EXPECT_EQ(d, 16000000);
}

TEST(Units, Formats) {
  AxisConfig c = Defaults();
  c.UseUnits[0] = kFalse;
  EXPECT_EQ(FormatDist(20000, c, 0), "20000");
  // Both halves shown round to the even neighbour: 100.5 gives 100 and 101.5 gives 102.
  EXPECT_EQ(FormatAccel(100.5, c, 0), "100");
  EXPECT_EQ(FormatAccel(101.5, c, 0), "102");
  EXPECT_EQ(FormatSpeed(2.5, c, 0), "2.500");
  c.UseUnits[0] = kTrue;
  c.StepsPerUnit[0] = 2000;
  // 20000 steps at 2000 steps per unit gives 10 units, shown with one decimal.
  EXPECT_EQ(FormatDist(20000, c, 0), "10.0");
  EXPECT_EQ(UnitsFormatStr(c, 0), "###0.0");
  c.StepsPerUnit[0] = 20000;
  EXPECT_EQ(FormatSpeed(2.5, c, 0), "2.5000");
  EXPECT_EQ(UnitsFormatStr(c, 0), "###0.0#");
  c.StepsPerUnit[0] = 500;  // 40 units per rev at 20000 steps/rev
  EXPECT_EQ(UnitsFormatStr(c, 0), "####");
  EXPECT_EQ(FormatAccel(0.01, c, 0), "");  // 0.4 user units
  EXPECT_EQ(FormatAccel(1, c, 0), "40");
}

TEST(Units, ZeroResolutionOrUnitsNeverDivideByZero) {
  AxisConfig c = Defaults();
  c.SprCode[0] = 16;
  c.CustomSpr[0] = 0;
  c.StepsPerUnit[1] = 0;
  c.StepsPerUnit[2] = -5;
  for (int axis : {0, 1, 2}) {
    for (double v : {0.0, 2.5, -3.0}) {
      EXPECT_TRUE(std::isfinite(UnitsToRevs(v, c, axis)));
      EXPECT_TRUE(std::isfinite(RevsToUnits(v, c, axis)));
      EXPECT_TRUE(std::isfinite(StepsToUserUnits(v, c, axis)));
    }
    // When resolution or units are zero or negative, the value comes back unchanged instead of
    // being divided.
    EXPECT_EQ(UnitsToRevs(2.5, c, axis), 2.5);
    EXPECT_FALSE(FormatDist(20000, c, axis).contains("nan"));
    EXPECT_FALSE(FormatSpeed(3, c, axis).contains("inf"));
    EXPECT_FALSE(FormatAccel(100, c, axis).isEmpty());
  }
}

TEST(Units, SmallUtilities) {
  EXPECT_DOUBLE_EQ(Trunc4(0.99999), 0.9999);
  EXPECT_DOUBLE_EQ(Trunc4(1.23456), 1.2345);
  // Negative input moves down, to -1.2346, not toward zero.
  EXPECT_DOUBLE_EQ(Trunc4(-1.23456), -1.2346);
  EXPECT_EQ(ClampTextVal("12abc", 1, 10), 10);
  EXPECT_EQ(ClampTextVal("abc", 1, 10), 1);
  EXPECT_EQ(ClampTextVal("7", 1, 10), 7);
}

TEST(Units, VersionNumbers) {
  struct V { const char* text; float num; };
  // Each dotted part after the first adds two decimal digits, so 1.21.6 gives 1.2106. A two-digit
  // first part scales the result, so 12.5 gives 1205.
  for (const V& v : {V{"1.29", 1.29f}, {"1.21.6", 1.2106f}, {"1.29.1", 1.2901f}, {"1.21.12", 1.2112f},
                     {"2", 2.0f}, {"1.5", 1.5f}, {"12.5", 1205.0f}, {"12.25", 1225.0f}, {"1.13", 1.13f}}) {
    auto n = VersionNumber(QString::fromLatin1(v.text));
    ASSERT_TRUE(n.has_value()) << v.text;
    EXPECT_FLOAT_EQ(*n, v.num) << v.text;
  }
  EXPECT_FALSE(VersionNumber("abc").has_value());
  EXPECT_FALSE(VersionNumber("").has_value());
  EXPECT_FALSE(VersionNumber("1.2.3.4").has_value());
}
