/*
 * Tests the normalisers that turn typed speed and acceleration text into limited, quantised
 * values, plus their display text and slider positions. It also tests SetBarLimits, which gives
 * each form's slider ranges. Each test starts from Defaults() and changes only axis 0's drive
 * model, resolution code, custom resolution, steps per unit or units flag. Two checks recur. The
 * slider value FixSpeed returns must lie within the speed range SetBarLimits gives for the same
 * config. Zero or negative resolutions and unit scales must still give finite values within the
 * limits.
 */
#include "model/normalisers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "qtprint.h"

#include "model/units.h"

using namespace kav;

namespace {
// Returns a fresh AxisConfig filled by InitHardware, so each test starts from the same defaults
// and changes only the fields it names.
AxisConfig Defaults() {
  AxisConfig c;
  InitHardware(c);
  return c;
}
}  // namespace

TEST(FixSpeedTest, TypedSpeedsAreLimitedQuantisedAndShown) {
  AxisConfig c = Defaults();  // axis 0: model 1, 20000 steps/rev, 20000 steps/unit
  c.UseUnits[0] = kFalse;
  struct K { const char* typed; double revs; const char* text; int bar; };
  // At 20000 steps/rev, 1.2345 rev/s is 24690 steps/s, cut to 24650, which is 1.2325. "0" and
  // "abc" both read as 0 and rise to the 0.025 rev/s minimum. "500" is cut to the 50 rev/s
  // maximum. In these cases the bar is rev/s × 40 rounded down, e.g. 1.2325 → 49 and 50 → 2000.
  for (const K& k : {K{"2.5", 2.5, "2.5000", 100}, K{"1.2345", 1.2325, "1.2325", 49},
                     K{"0", 0.025, "0.0250", 1}, K{"500", 50, "50.0000", 2000}, K{"abc", 0.025, "0.0250", 1}}) {
    SpeedFix f = FixSpeed(k.typed, c, 0);
    EXPECT_NEAR(f.revs, k.revs, 1e-9) << k.typed;
    EXPECT_EQ(f.text, k.text) << k.typed;
    EXPECT_EQ(f.bar, k.bar) << k.typed;
  }
  c.DriveModel[0] = 10;  // a servo at 20000 steps/rev runs to 100 rev/s
  EXPECT_EQ(FixSpeed("500", c, 0).revs, 100);
}

// With units on, the typed value is units per second and the text stays in those units. At 2000
// steps/unit and 20000 steps/rev, 25 units/s is 25 × 2000 / 20000 = 2.5 rev/s.
TEST(FixSpeedTest, UserUnits) {
  AxisConfig c = Defaults();
  SpeedFix f = FixSpeed("2.5", c, 0);  // 20000 steps/unit, 20000 steps/rev
  EXPECT_DOUBLE_EQ(f.revs, 2.5);
  EXPECT_EQ(f.text, "2.5000");
  c.StepsPerUnit[0] = 2000;  // 10 units per rev
  f = FixSpeed("25", c, 0);
  EXPECT_DOUBLE_EQ(f.revs, 2.5);
  EXPECT_EQ(f.text, "25.0000");
}

TEST(FixSpeedTest, BelowOneQuantumStaysInsideTheBarRange) {
  AxisConfig c = Defaults();
  c.UseUnits[0] = kFalse;
  c.SprCode[0] = 0;  // 200 steps/rev: one quantum is 0.25 rev/s
  SpeedFix f = FixSpeed("0.1", c, 0);
  BarLimits b = SetBarLimits("FeedLength", c, 0);
  EXPECT_DOUBLE_EQ(f.revs, 0.25);
  EXPECT_GE(f.bar, b.speedMin);
  EXPECT_LE(f.bar, b.speedMax);
  // Resolution code 16 takes CustomSpr as steps per rev, as the later cases with 1000 and 300
  // show.
  c.SprCode[0] = 16;
  c.CustomSpr[0] = 0;  // a broken resolution must not divide by zero
  f = FixSpeed("3", c, 0);
  EXPECT_DOUBLE_EQ(f.revs, 3);
}

// 5000 is cut to the 3000 maximum and a decel of 0 rises to 1. With units off, 100.5 gives 100
// both as value and text.
TEST(FixAccelTest, LimitsAndRounding) {
  AxisConfig c = Defaults();
  c.UseUnits[0] = kFalse;
  AccelDecelFix f = FixAccelDecel("5000", "0", c, 0);
  EXPECT_EQ(f.accel.value, 3000);
  EXPECT_EQ(f.accel.text, "3000");
  EXPECT_EQ(f.decel.value, 1);
  EXPECT_EQ(FixAccel("100.5", c, 0).text, "100");
  EXPECT_EQ(FixAccel("100.5", c, 0).value, 100);
  // Model 3 at 300 steps/rev raises the acceleration minimum to 10.
  c.DriveModel[0] = 3;
  c.CustomSpr[0] = 300;
  EXPECT_EQ(FixAccel("0", c, 0).value, 10);
  c.UseUnits[0] = kTrue;
  c.DriveModel[0] = 1;
  c.StepsPerUnit[0] = 2000;  // 10 units per rev: 1000 units/s^2 is 100 rev/s^2
  // With units on, the text keeps the typed units with one decimal, while value and bar hold
  // rev/s².
  f = FixAccelDecel("1000", "1005", c, 0);
  EXPECT_EQ(f.accel.value, 100);
  EXPECT_EQ(f.accel.text, "1000.0");
  EXPECT_EQ(f.decel.value, 100);  // 100.5 rev/s^2 rounds to even
  EXPECT_EQ(f.decel.bar, 100);
}

// StartStop has only a speed bar, with no decel or return-speed limits. FeedSenseRet adds both,
// and FeedLength has decel but no return speed. At the defaults the speed bar runs 1..2000.
TEST(SetBarLimitsTest, WhichBarsEachFormHas) {
  AxisConfig c = Defaults();
  BarLimits s = SetBarLimits("StartStop", c, 0);
  EXPECT_FALSE(s.decelMin.has_value());
  EXPECT_FALSE(s.retSpeedMin.has_value());
  EXPECT_EQ(s.speedMin, 1);
  EXPECT_EQ(s.speedMax, 2000);
  BarLimits r = SetBarLimits("FeedSenseRet", c, 0);
  ASSERT_TRUE(r.retSpeedMax.has_value());
  EXPECT_EQ(*r.retSpeedMax, 2000);
  EXPECT_EQ(r.decelMin, 1);
  EXPECT_FALSE(SetBarLimits("FeedLength", c, 0).retSpeedMin.has_value());
}

// Each broken config is run with zero, an ordinary speed, the overflowing 1e308 and a negative
// value. Every speed must stay within MinSpeed..MaxSpeed and the bar range, with text that is
// neither empty nor nan or inf. Accel and decel must stay within MinAccel and 3000.
TEST(NormalisersBrokenConfig, ZeroOrNegativeResolutionAndUnitsGiveValuesInsideTheLimits) {
  // Such values can arrive from a file or the hub; nothing may divide by them.
  struct K { const char* what; int sprCode; int32_t custom; int32_t perUnit; };
  for (const K& k : {K{"unknown resolution code", 17, 8000, 20000}, K{"custom 0", 16, 0, 20000},
                     K{"custom negative", 16, -400, 20000}, K{"0 steps per unit", 8, 8000, 0},
                     K{"negative steps per unit", 8, 8000, -5}}) {
    AxisConfig c = Defaults();  // units on
    c.SprCode[0] = static_cast<int16_t>(k.sprCode);
    c.CustomSpr[0] = k.custom;
    c.StepsPerUnit[0] = k.perUnit;
    const BarLimits b = SetBarLimits("FeedLength", c, 0);
    for (const char* typed : {"0", "2.5", "1e308", "-7"}) {
      const SpeedFix s = FixSpeed(typed, c, 0);
      EXPECT_GE(s.revs, MinSpeed(c, 0) - 1e-6) << k.what << " " << typed;
      EXPECT_LE(s.revs, MaxSpeed(c, 0) + 1e-6) << k.what << " " << typed;
      EXPECT_GE(s.bar, b.speedMin) << k.what << " " << typed;
      EXPECT_LE(s.bar, b.speedMax) << k.what << " " << typed;
      EXPECT_FALSE(s.text.contains("nan") || s.text.contains("inf") || s.text.isEmpty()) << k.what << " " << typed;
      const AccelDecelFix a = FixAccelDecel(typed, typed, c, 0);
      EXPECT_GE(a.accel.value, MinAccel(c, 0)) << k.what << " " << typed;
      EXPECT_LE(a.decel.value, 3000) << k.what << " " << typed;
      EXPECT_FALSE(a.accel.text.contains("nan") || a.accel.text.contains("inf")) << k.what << " " << typed;
    }
  }
}

// Each case gives the expected steps per second after quantising. Speeds are cut down to a whole
// multiple of 50 steps/s, but where that would fall below the minimum speed the next multiple up
// is used instead.
TEST(QuantiseSpeedTest, WholeMultiplesOf50StepsNeverBelowTheMinimum) {
  struct K { int16_t model; int16_t sprCode; int32_t customSpr; double revs; double steps; };
  const K cases[] = {
      {1, 8, 0, 1.2345, 24650},  // 20000 steps/rev: cut down
      {1, 0, 0, 0.1, 50},        // 200 steps/rev: 20 steps/s keeps 50 steps/s, not 0
      {1, 2, 0, 0.025, 50},      // 1000 steps/rev: 25 steps/s
      {1, 0, 0, 0, 50},
      {1, 15, 0, 0.025, 1300},   // 50800 steps/rev: 1270 cut to 1250 would fall under the minimum
      {3, 16, 1000, 0.1, 150},   // minimum 0.125 rev/s: 100 steps/s is too slow
      {3, 16, 300, 0.25, 100},   // minimum 0.25 rev/s at 300 steps/rev
      {1, 8, 0, 500, 1000000},   // the maximum, 50 rev/s
      {1, 0, 0, 2.5, 500},
  };
  // Multiplying q by steps per rev gives steps/s for comparison. The same typed value through
  // FixSpeed with units off must return q exactly, with a bar inside FeedReturn's range.
  for (const K& k : cases) {
    AxisConfig c = Defaults();
    c.DriveModel[0] = k.model;
    c.SprCode[0] = k.sprCode;
    c.CustomSpr[0] = k.customSpr;
    const double spr = StepsPerRev(c, 0);
    const double q = QuantiseSpeed(k.revs, c, 0);
    EXPECT_NEAR(q * spr, k.steps, 1e-6) << k.model << "/" << spr << " " << k.revs;
    EXPECT_GE(q, MinSpeed(c, 0) - 1e-9);
    // FixSpeed shows the same value and its slider stays within the limits.
    c.UseUnits[0] = kFalse;
    const SpeedFix f = FixSpeed(QString::number(k.revs), c, 0);
    EXPECT_DOUBLE_EQ(f.revs, q);
    const BarLimits b = SetBarLimits("FeedReturn", c, 0);
    EXPECT_GE(f.bar, b.speedMin) << spr << " " << k.revs;
    EXPECT_LE(f.bar, b.speedMax);
  }
  AxisConfig c = Defaults();
  // NaN falls to the 0.025 rev/s minimum, which is 50 steps/s at the default 20000 steps/rev.
  EXPECT_NEAR(QuantiseSpeed(std::nan(""), c, 0), 0.025, 1e-9);
  c.SprCode[0] = 16;
  c.CustomSpr[0] = 0;  // no resolution: limits only, no division
  EXPECT_DOUBLE_EQ(QuantiseSpeed(3.3, c, 0), 3.3);
}
