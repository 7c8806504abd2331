/*
 * Checks the shared move rules and FeedReturnRules against the fixture's drives. The shared rules
 * clean up distance, delay and acceleration text into steps, bar values and the text shown again,
 * and StopSteps gives the stopping distance. FeedReturnRules is run through Load, CleanUp, Store
 * and its family handlers. Each test builds its own AppState with MakeState and SetDrive, so
 * nothing carries over between tests.
 */
#include "dialogs/motion/moverules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dialogs/common/movevalues.h"
#include "dialogs/common/slidertext.h"
#include "dialogs/motion/feedreturnrules.h"
#include "model/numconv.h"
#include "model/units.h"
#include "motionfixture.h"

using namespace kav;
using namespace kav::motion;
using namespace kav::motiontest;

// Axis 0 has 20000 steps per rev, so "1.5" is 30000 steps and one step shows as 0.00005. Axis 1
// has units off, where "2.5" becomes 2 and "3.5" becomes 4, so halves go to the even step. Axis 2
// has zero steps per unit and must show plain steps. The ceiling of 16000000 steps, 800 rev on
// axis 0, holds even when the minimum passed in is larger.
TEST(MoveRules, DistanceIsClippedToOneStepAndSixteenMillion) {
  AppState st = MakeState();
  SetDrive(st, 1, {.units = false});
  SetDrive(st, 2, {.units = true, .spu = 0});  // damaged: no division
  struct Case {
    int axis;
    const char* typed;
    int32_t min;
    int32_t steps;
    const char* shown;
  };
  const Case cases[] = {
      {0, "0", 1, 1, "0.00005"},            // one step, FormatDist(1)
      {0, "99999999", 1, 16000000, "800.0"},
      {0, "1.5", 1, 30000, "1.5"},
      {0, "abc", 1, 1, "0.00005"},
      {0, "0.00003", 1, 1, "0.00005"},      // below one step
      {1, "2.5", 1, 2, "2"},
      {1, "3.5", 1, 4, "4"},
      {1, "-7", 1, 1, "1"},
      {1, "20000000", 1, 16000000, "16000000"},
      {0, "0.01", 250, 250, "0.0125"},      // raised to the minimum in whole steps
      {0, "1", 20000000, 16000000, "800.0"},  // the upper bound after the minimum
      {2, "12", 1, 12, "12.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The minimum applies in whole steps before the upper clip: 0.01 rev is 200 steps, raised to
    // 250 and shown as 250/20000 = 0.0125.
    const DistFix d = CleanUpDist(c.typed, st.Axes, c.axis, DistRange::Positive, c.min);
    EXPECT_EQ(d.steps, c.steps);
    EXPECT_EQ(d.text, c.shown);
  }
}

// The delay bar counts hundredths of a second from 1 to 30000. "1000" is clipped to 300.00, while
// "0" and unreadable text rise to 0.01.
TEST(MoveRules, ReturnDelayAndPlainNumbers) {
  struct Case {
    const char* typed;
    const char* shown;
    int bar;
  };
  const Case cases[] = {{"0", "0.01", 1}, {"1000", "300.00", 30000}, {"1.234", "1.23", 123},
                        {"x", "0.01", 1}, {"0.125", "0.13", 13}};
  for (const Case& c : cases) {
    const DelayFix d = CleanUpDelay(c.typed);
    EXPECT_EQ(d.text, c.shown) << c.typed;
    EXPECT_EQ(d.bar, c.bar) << c.typed;
  }
  EXPECT_EQ(PlainDecimal(0.5), "0.5");
  EXPECT_EQ(PlainDecimal(1), "1");
  EXPECT_EQ(PlainDecimal(0.013), "0.013");
  // NaN prints as "0".
  EXPECT_EQ(PlainDecimal(std::nan("")), "0");
}

// StopSteps(speed, decel, steps per rev) is speed²/(2·decel) rev in steps: 10 rev/s at 100 rev/s²
// is 0.5 rev, or 10000 steps. A result under one step, zero deceleration, zero steps per rev or
// NaN all give 1, and an overflowing result stops at the int32 maximum.
TEST(MoveRules, StopStepsIsAtLeastOneStepAndNeverDividesByZero) {
  EXPECT_EQ(StopSteps(10, 100, 20000), 10000);
  EXPECT_EQ(StopSteps(0.5, 10, 20000), 250);
  EXPECT_EQ(StopSteps(0.025, 3000, 20000), 1);
  EXPECT_EQ(StopSteps(10, 100, 0), 1);
  EXPECT_EQ(StopSteps(10, 0, 20000), 1);
  EXPECT_EQ(StopSteps(std::nan(""), 100, 20000), 1);
  EXPECT_EQ(StopSteps(100, 1, std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
}

// Each AccelText must parse back through LeadingNumber and UnitsToRevs to the same whole rev/s²
// after half-even rounding.
TEST(MoveRules, AccelerationTextReadsBackAsTheSameValue) {
  AppState st = MakeState();
  // 200 steps/rev and 20000 steps per unit: 1 rev/s² is 0.01 unit/s², which
  // the short format would show as an empty box.
  SetDrive(st, 0, {.sprCode = 0, .units = true, .spu = 20000});
  SetDrive(st, 1, {.units = true, .spu = 500});  // "####"
  for (int axis : {0, 1})
    for (int a : {1, 3, 7, 100, 2999, 3000}) {
      const QString t = AccelText(a, st.Axes, axis);
      EXPECT_FALSE(t.isEmpty()) << axis << " " << a;
      EXPECT_EQ(RoundHalfEven(UnitsToRevs(LeadingNumber(t), st.Axes, axis)), a) << axis << " " << t.toStdString();
    }
}

namespace {
// Holds the drive put on axis 3, the line, and the texts and speed bar Load should show. The unit
// caption is also the base of the speed and deceleration captions.
struct LoadCase {
  const char* name;
  Drive drive;
  ProgLine line;
  const char* dist;
  const char* speed;
  int speedBar;
  const char* accel;
  const char* retSpeed;
  const char* delay;
  const char* distUnit;
};
}  // namespace

// Load must show each field in axis 3's units, clamped to the sliders, and CleanUp plus Store must
// write values that format back to those same texts. Bar 120 shows as 3.0 and bar 101 as 2.525, so
// one bar step is 0.025 rev/s. A return speed of 500 is capped at 50 on the step drive and at 100
// on servo model 12.
TEST(FeedReturnRules, LoadShowsTheLineInTheAxisUnitsAndStoreWritesWhatIsShown) {
  ProgLine empty;
  ResetLineFields(empty);
  ProgLine odd = empty;
  odd.FeedSpeed = 2.5225f;   // off the slider's grid: shown as the slider holds it
  odd.ReturnSpeed = 500.0f;  // beyond the axis: at the slider's maximum
  odd.AccelRate = 0;         // below the minimum
  odd.DecelRate = 99999;
  odd.Duration = 0;          // raised to 1 in the line
  odd.FeedDist = 12345;
  odd.MMIVar = 77;           // no such variable: the first one
  odd.Direction = 5;
  const LoadCase cases[] = {
      {"units on", {}, empty, "1.0", "3.0000", 120, "100.0", "3.0000", "0.10", "rev"},
      {"units off", {.units = false, .unit = "in"}, empty, "20000", "3.000", 120, "100", "3.000", "0.10", "in"},
      {"off grid, step drive", {.units = false}, odd, "12345", "2.525", 101, "1", "50.000", "0.01", "rev"},
      {"off grid, servo", {.model = 12, .units = false}, odd, "12345", "2.525", 101, "1", "100.000", "0.01", "rev"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    AppState st = MakeState();
    SetDrive(st, 3, c.drive);
    ProgLine line = c.line;
    line.Axis = 3;
    FeedReturnRules rules;
    const MotionFields f = rules.Load(line, st);
    EXPECT_EQ(f.axis, 3);
    EXPECT_EQ(f.distText, c.dist);
    EXPECT_EQ(f.speedText, c.speed);
    EXPECT_EQ(f.speedBar, c.speedBar);
    EXPECT_EQ(f.accelText, c.accel);
    EXPECT_EQ(f.retSpeedText, c.retSpeed);
    EXPECT_EQ(f.retDelayText, c.delay);
    EXPECT_EQ(f.distUnit, c.distUnit);
    EXPECT_EQ(f.speedUnit, QString(c.distUnit) + "/sec");
    EXPECT_EQ(f.decelUnit, QString(c.distUnit) + "/sec/sec");
    // Load raises a Duration below 1 in the caller's line itself.
    EXPECT_GE(line.Duration, 1);

    ProgLine out = line;
    rules.Store(rules.CleanUp(f, st), out, st);
    EXPECT_EQ(FormatSpeed(out.FeedSpeed, st.Axes, 3), f.speedText);
    EXPECT_EQ(FormatSpeed(out.ReturnSpeed, st.Axes, 3), f.retSpeedText);
    EXPECT_EQ(DelayBarText(out.Duration), f.retDelayText);
    EXPECT_EQ(FormatDist(out.FeedDist, st.Axes, 3), f.distText);
    EXPECT_EQ(out.AccelRate, f.accelBar);
    EXPECT_LE(out.DecelRate, 3000);
    EXPECT_EQ(out.Axis, 3);
    // An MMIVar with no matching variable loads as index 0, but with the tick off Store leaves the
    // line's own number.
    EXPECT_EQ(f.distVar, c.line.MMIVar == 77 ? 0 : c.line.MMIVar);
    EXPECT_EQ(out.MMIVar, c.line.MMIVar);  // not ticked: the variable stays
    EXPECT_EQ(out.Direction, c.line.Direction == 0 ? 0 : 1);
  }
}

// On the four-axis hub, axis 5 falls back to 0. NaN and infinite speeds load at bar 1, and a speed
// variable of -1 loads as 0.
TEST(FeedReturnRules, ActivationFallbacksAndTheDurationRaise) {
  AppState st = MakeState();
  st.HubModel = 1;  // four axes
  ProgLine line;
  ResetLineFields(line);
  line.Axis = 5;
  line.Duration = -4;
  line.MMISpeedVar = -1;
  line.FeedSpeed = std::nanf("");
  line.ReturnSpeed = std::numeric_limits<float>::infinity();
  FeedReturnRules rules;
  const MotionFields f = rules.Load(line, st);
  EXPECT_EQ(f.speedBar, 1);  // not a number: the slider's minimum
  EXPECT_EQ(f.speedText, "0.0250");
  EXPECT_EQ(f.retSpeedBar, 1);
  EXPECT_EQ(f.axis, 0);
  EXPECT_EQ(line.Duration, 1);  // stays after Cancel
  EXPECT_EQ(f.speedVar, 0);
  EXPECT_EQ(f.retDelayBar, 1);
}

// Load shows Proceed when ProceedAtOnce is set, otherwise WaitThis when WaitThisMove is set,
// otherwise WaitAll. Store writes WaitAll as both flags off and WaitThis as WaitThisMove on, while
// Proceed keeps WaitThisMove as loaded.
TEST(FeedReturnRules, WaitOptionsAndPanelVariablesRoundTrip) {
  AppState st = MakeState();
  FeedReturnRules rules;
  struct Case {
    Flag proceed, waitThis;
    WaitOption shown;
    WaitOption chosen;
    Flag proceedOut, waitThisOut;
  };
  const Case cases[] = {
      {kTrue, kTrue, WaitOption::Proceed, WaitOption::Proceed, kTrue, kTrue},  // WaitThisMove kept
      {kFalse, kTrue, WaitOption::WaitThis, WaitOption::WaitAll, kFalse, kFalse},
      {kFalse, kFalse, WaitOption::WaitAll, WaitOption::WaitThis, kFalse, kTrue},
  };
  for (const Case& c : cases) {
    ProgLine line;
    ResetLineFields(line);
    line.ProceedAtOnce = c.proceed;
    line.WaitThisMove = c.waitThis;
    line.MMISpeedVar = 30;
    line.SpeedFromMMI = kTrue;
    MotionFields f = rules.Load(line, st);
    EXPECT_EQ(f.wait, c.shown);
    EXPECT_TRUE(f.speedFromMMI);
    f.wait = c.chosen;
    f.speedFromMMI = false;  // unticked: the variable stays
    f.speedVar = 12;
    f.distFromMMI = true;
    f.distVar = 7;
    rules.Store(f, line, st);
    EXPECT_EQ(line.ProceedAtOnce, c.proceedOut);
    EXPECT_EQ(line.WaitThisMove, c.waitThisOut);
    EXPECT_EQ(line.SpeedFromMMI, kFalse);
    EXPECT_EQ(line.MMISpeedVar, 30);
    EXPECT_EQ(line.DistFromMMI, kTrue);
    EXPECT_EQ(line.MMIVar, 7);
  }
}

TEST(FeedReturnRules, HandlersNormaliseAndAChangeOfAxisReadsTheTextsAgain) {
  AppState st = MakeState();
  SetDrive(st, 1, {.units = true, .spu = 10000});
  SetDrive(st, 2, {.model = 3, .sprCode = 16, .units = false});
  st.Axes.CustomSpr[2] = 200;  // slow drive: higher minimums
  FeedReturnRules rules;
  const MoveFamily& fam = rules.Family();
  ProgLine line;
  ResetLineFields(line);
  MotionFields f = rules.Load(line, st);

  // Enter: the speed is normalised, nothing else moves.
  f.speedText = "2.4975";
  f.distText = "1.5";
  f.retDelayText = "1000";
  // Enter keeps the typed speed text but sets bar 100 (2.5 rev/s). It also turns 1.5 rev into
  // 30000 steps and clips a 1000 s delay to 300.00.
  fam.OnEnter(f, st.Axes);
  EXPECT_EQ(f.speedText, "2.4975");
  EXPECT_EQ(f.speedBar, 100);  // OK stores 2.5
  EXPECT_EQ(f.dist, 30000);
  EXPECT_EQ(f.retDelayText, "300.00");
  EXPECT_EQ(f.retDelayBar, 30000);

  // Another axis: 1.5 stays in the box and means the new axis's units.
  fam.OnDrive(f, st.Axes, 1);
  EXPECT_EQ(f.distText, "1.5");
  EXPECT_EQ(f.dist, 15000);

  // The slow axis: its limits come first, and the values are held to them.
  f.accelText = "0";
  // Axis 2's 200 steps per rev raise the speed and acceleration minimums to bar 10. The limits are
  // set before the values are clamped, so "0" becomes 10.
  fam.OnDrive(f, st.Axes, 2);
  EXPECT_EQ(f.limits.speedMin, 10);
  EXPECT_EQ(f.limits.accelMin, 10);
  EXPECT_GE(f.speedBar, 10);
  EXPECT_EQ(f.accelBar, 10);
  EXPECT_EQ(f.accelText, "10");

  // Bar 4 rises to 10, which is 0.25 rev/s, shown with three decimals because units are off.
  fam.OnSpeedBar(f, st.Axes, 4);  // below the limit
  EXPECT_EQ(f.speedBar, 10);
  EXPECT_EQ(f.speedText, "0.250");
  // Bar 250 is 2.50 s.
  fam.OnRetDelayBar(f, 250);
  EXPECT_EQ(f.retDelayText, "2.50");
}
