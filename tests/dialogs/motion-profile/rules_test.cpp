// The feed dialogs' rules: the box clean-ups, loading a line (with its
// normalising) and storing the fields, for all three dialogs.
#include <gtest/gtest.h>

#include "dialogs/motion-profile/feedlengthrules.h"
#include "dialogs/motion-profile/feedposnrules.h"
#include "dialogs/motion-profile/feedsetoutrules.h"
#include "model/models.h"
#include "qtprint.h"

using namespace kav;

namespace {
// Axis 0: steps at 2000 steps/rev; axis 1: units of 1000 steps ("mm");
// axis 2: units of 20000 steps; axis 3: steps at 20000; axis 4: 21600.
AppState TestState() {
  AppState st;
  InitHardware(st.Axes);
  FillMMINames(st);
  for (int a = 0; a < 8; ++a) st.Axes.UseUnits[a] = kFalse;
  st.Axes.SprCode[0] = 3;
  st.Axes.SprCode[1] = 3;
  st.Axes.UseUnits[1] = kTrue;
  st.Axes.StepsPerUnit[1] = 1000;
  st.Axes.UnitName[1] = "mm";
  st.Axes.UseUnits[2] = kTrue;
  st.Axes.StepsPerUnit[2] = 20000;
  st.Axes.SprCode[3] = 8;
  st.Axes.SprCode[4] = 9;
  return st;
}
}  // namespace

TEST(FeedRules, DistanceCleanUps) {
  const AppState st = TestState();
  struct Case {
    const char* typed;
    int axis;
    bool position;
    int32_t steps;
    const char* text;
  };
  const Case cases[] = {
      {"", 0, false, 1, "1"},
      {"", 0, true, 0, "0"},
      {"abc", 1, false, 1, "0.001"},
      {"12abc", 0, false, 12, "12"},
      {"20000000", 0, false, 16000000, "16000000"},
      {"-20000000", 0, true, -16000000, "-16000000"},
      {"-5", 0, false, 1, "1"},
      {"0.00001", 2, false, 1, "0.00005"},
      {"2.5", 1, false, 2500, "2.5"},
      {"-2.5", 1, true, -2500, "-2.5"},
      {"1e9", 1, false, 16000000, "16000.0"},
  };
  for (const Case& c : cases) {
    const DistFix r = CleanUpDist(c.typed, st.Axes, c.axis, c.position ? DistRange::Signed : DistRange::Positive);
    EXPECT_EQ(r.steps, c.steps) << c.typed;
    EXPECT_EQ(r.text, c.text) << c.typed;
  }
  EXPECT_EQ(CleanUpDist2("5000", st.Axes, 0, 1200).steps, 1200);
  EXPECT_EQ(CleanUpDist2("5000", st.Axes, 0, 1200).text, "1200");
  EXPECT_EQ(CleanUpDist2("0", st.Axes, 0, 1200).steps, 1);
  EXPECT_EQ(CleanUpDist2("1.5", st.Axes, 1, 3000).text, "1.5");
}

TEST(FeedRules, SecondSpeedCleanUp) {
  AppState st = TestState();
  st.Axes.SprCode[5] = 0;  // 200 steps/rev
  st.Axes.SprCode[6] = 16;
  st.Axes.CustomSpr[6] = 0;  // no resolution
  struct Case {
    const char* typed;
    double speed1;
    int axis;
    float revs;
    const char* text;
  };
  const Case cases[] = {
      {"2.5012", 5, 3, 2.5f, "2.500"},     // 50,024 steps/s down to 50,000
      {"4", 2, 0, 2.0f, "2.000"},          // above the first speed: the first speed
      {"0.1", 1, 5, 0.25f, "0.250"},       // 20 steps/s keeps 50 steps/s, never 0
      {"0", 1, 0, 0.025f, "0.025"},        // raised to the axis's minimum
      {"1.234", 5, 6, 1.234f, "1.234"},    // no resolution: no quantisation
      {"3", 5, 1, 1.5f, "3.0000"},         // 3 mm/s at 2 mm/rev
  };
  for (const Case& c : cases) {
    const Speed2Clean r = CleanUpSpeed2(c.typed, c.speed1, st.Axes, c.axis);
    EXPECT_FLOAT_EQ(r.revs, c.revs) << c.typed;
    EXPECT_EQ(r.text, c.text) << c.typed;
  }
}

TEST(FeedRules, LoadedBarsStayInRangeAndAgreeWithTheirTexts) {
  const AppState st = TestState();
  ProgLine line;
  line.FeedSpeed = 1.03f;
  line.AccelRate = 5000;
  line.DecelRate = 0;
  MoveFields b = LoadMoveBars(line, "FeedLength", st.Axes, 4);
  EXPECT_EQ(b.speedBar, 41);
  EXPECT_EQ(b.speedText, "1.030");  // in range: the stored speed; the bar's handler may rewrite it
  EXPECT_EQ(b.accelBar, 3000);
  EXPECT_EQ(b.accelText, "3000");
  EXPECT_EQ(b.decelBar, 1);
  EXPECT_EQ(b.decelText, "1");
  line.FeedSpeed = 120;  // above the axis's 50 rev/s
  b = LoadMoveBars(line, "FeedLength", st.Axes, 4);
  EXPECT_EQ(b.speedBar, 2000);
  EXPECT_EQ(b.speedText, "50.000");
  line.FeedSpeed = std::nanf("");
  b = LoadMoveBars(line, "FeedLength", st.Axes, 4);
  EXPECT_EQ(b.speedBar, 1);
  EXPECT_EQ(b.speedText, "0.025");
}

TEST(FeedRules, FeedLengthLoadAndStore) {
  AppState st = TestState();
  const FeedLengthRules rules;
  ProgLine line;
  line.InstType = kFeedLengthSpeedChange;
  line.Axis = 9;         // beyond the hub's axes: the first axis
  line.MMIDist2Var = 77; // outside the 50 variables: the first
  line.Dist2FromMMI = kTrue;
  line.FeedDist = 2000;
  line.FeedDist2 = 500;
  line.FeedSpeed = 2;
  line.FeedSpeed2 = 1;
  line.AccelRate = 10;
  line.DecelRate = 10;
  line.ProceedAtOnce = kTrue;
  line.WaitThisMove = kTrue;
  line.MMIVar = 3;
  FeedLengthRules::Fields f = rules.Load(line, st);
  EXPECT_EQ(f.move.axis, 0);
  EXPECT_EQ(f.move.dist2Var, 0);
  EXPECT_TRUE(f.move.dist2FromMMI);
  EXPECT_TRUE(f.changeSpeed);
  EXPECT_EQ(f.move.wait, WaitOption::Proceed);
  EXPECT_EQ(f.move.distText, "2000");
  EXPECT_EQ(f.speed2Text, "1.000");

  // Unticked "At": type 0, the second distance, speed and variables still written.
  f.changeSpeed = false;
  f.move.distText = "800";  // the distance lowered below the second distance
  f.move.dist2Text = "900";
  f = rules.CleanUp(f, st);
  EXPECT_EQ(f.move.dist2, 800);
  ProgLine out = line;
  out.MMIVar = 3;
  EXPECT_EQ(rules.Type(f), kFeedLength);
  rules.Store(f, out, st);
  EXPECT_EQ(out.FeedDist, 800);
  EXPECT_EQ(out.FeedDist2, 800);
  EXPECT_FLOAT_EQ(out.FeedSpeed2, 1.0f);
  EXPECT_EQ(out.Dist2FromMMI, kTrue);
  EXPECT_EQ(out.MMIDist2Var, 0);
  EXPECT_EQ(out.Axis, 0);
  EXPECT_EQ(out.MMIVar, 3);  // an unticked box leaves its variable
  EXPECT_EQ(out.WaitThisMove, kTrue);  // "proceed" keeps it

  f.move.wait = WaitOption::WaitAll;
  rules.Store(f, out, st);
  EXPECT_EQ(out.ProceedAtOnce, kFalse);
  EXPECT_EQ(out.WaitThisMove, kFalse);
  f.move.wait = WaitOption::WaitThis;
  rules.Store(f, out, st);
  EXPECT_EQ(LoadWaitOption(out), WaitOption::WaitThis);
}

TEST(FeedRules, FeedPosnSignedPosition) {
  AppState st = TestState();
  const FeedPosnRules rules;
  ProgLine line;
  line.Axis = 1;  // mm
  line.FeedDist = 2500;
  line.Direction = 1;
  FeedPosnFields f = rules.Load(line, st);
  EXPECT_EQ(f.dist, -2500);
  EXPECT_EQ(f.distText, "-2.5");
  line.Direction = 2;  // any other non-zero direction opens as positive
  EXPECT_EQ(rules.Load(line, st).distText, "2.5");

  struct Case {
    const char* typed;
    int32_t feedDist;
    int16_t direction;
  };
  // The direction follows the position as cleaned up, not the last value.
  const Case cases[] = {{"-2.5", 2500, 1}, {"0", 0, 0}, {"", 0, 0}, {"-20000000", 16000000, 1}, {"3", 3000, 0}};
  for (const Case& c : cases) {
    f = rules.Load(line, st);
    f.distText = c.typed;
    ProgLine out = line;
    rules.Store(rules.CleanUp(f, st), out, st);
    EXPECT_EQ(out.FeedDist, c.feedDist) << c.typed;
    EXPECT_EQ(out.Direction, c.direction) << c.typed;
    EXPECT_EQ(out.Axis, 1);
  }
}

TEST(FeedRules, FeedSetOutOutputsAndPulseWidth) {
  AppState st = TestState();
  st.Axes.DriveModel[0] = 1;   // three outputs
  st.Axes.DriveModel[1] = 11;  // Ixo edition
  st.Axes.DriveModel[2] = 36;  // Drun W plus: one button, four outputs allowed
  st.Axes.DriveModel[3] = 10;  // Corva W: buttons Y1..Y3
  st.Axes.DriveModel[4] = 38;  // Drun: four outputs
  const FeedSetOutRules rules;

  struct Buttons {
    int axis;
    size_t count;
    int w, h;
    const char* first;
  };
  for (const Buttons& b : {Buttons{0, 3, 1635, 615, "1"}, Buttons{1, 7, 2115, 915, "1"},
                           Buttons{2, 1, 900, 615, "1"}, Buttons{3, 3, 1635, 615, "Y1"},
                           Buttons{4, 4, 2115, 615, "1"}}) {
    const OutputButtons ob = OutputButtonsFor(st, b.axis);
    EXPECT_EQ(ob.shown.size(), b.count) << b.axis;
    EXPECT_EQ(ob.frameWidth, b.w) << b.axis;
    EXPECT_EQ(ob.frameHeight, b.h) << b.axis;
    EXPECT_EQ(ob.captions[0], b.first) << b.axis;
  }

  // Activation corrects the line itself.
  ProgLine line;
  line.InstType = kFeedSetOutput;
  line.IOnum = 129;
  line.IOcond = 7;
  line.Duration = 0;
  FeedSetOutFields f = rules.Load(line, st);
  EXPECT_EQ(line.IOnum, 0);
  EXPECT_EQ(f.ioNum, 0);
  EXPECT_EQ(f.condition, kOutHigh);
  EXPECT_EQ(line.Duration, 1);
  EXPECT_EQ(f.pwText, "2");
  line.Axis = 1;
  line.IOnum = 129;
  EXPECT_EQ(rules.Load(line, st).ioNum, 129);
  line.IOnum = 100;
  EXPECT_EQ(rules.Load(line, st).ioNum, 0);

  // On a Drun W plus a hidden button's number 2 stays.
  line.Axis = 2;
  line.IOnum = 2;
  f = rules.Load(line, st);
  EXPECT_EQ(f.ioNum, 2);
  ProgLine out = line;
  rules.Store(rules.CleanUp(f, st), out, st);
  EXPECT_EQ(out.IOnum, 2);
  // A three-output drive stores output 4 as output 1.
  f.move.axis = 0;
  f.ioNum = 3;
  rules.Store(f, out, st);
  EXPECT_EQ(out.IOnum, 0);

  // Pulse widths: the box and the stored units.
  struct Pw {
    const char* typed;
    const char* cleaned;
  };
  for (const Pw& p : {Pw{"1", "2"}, Pw{"600", "500"}, Pw{"x", "2"}, Pw{"2.5", "2"}, Pw{"3.5", "4"}, Pw{"7", "7"}})
    EXPECT_EQ(CleanUpPulseWidth(p.typed), p.cleaned) << p.typed;
  struct Units {
    const char* pw;
    int32_t duration;
  };
  for (const Units& u : {Units{"5", 2}, Units{"7", 4}, Units{"500", 250}, Units{"600", 250}, Units{"0", 1}, Units{"-9", 1}})
    EXPECT_EQ(DurationFromPulse(u.pw), u.duration) << u.pw;
  line.Duration = 2;
  EXPECT_EQ(rules.Load(line, st).pwText, "4");

  EXPECT_EQ(LevelOfCondition(kOutLowPulse), kOutLow);
  EXPECT_EQ(LevelOfCondition(kOutHighPulse), kOutHigh);
  EXPECT_EQ(LevelOfCondition(kOutLow), kOutLow);
}

TEST(FeedRules, FeedSetOutStoresTheOutputChoiceAndLeavesTheSecondSpeed) {
  AppState st = TestState();
  const FeedSetOutRules rules;
  ProgLine line;
  line.FeedSpeed2 = 7.5f;
  line.MMISpeed2Var = 12;
  line.FeedDist = 1000;
  line.FeedDist2 = 400;
  FeedSetOutFields f = rules.Load(line, st);
  f.atDist = true;
  f.condition = kOutLow;
  f.move.dist2Text = "4000";
  ProgLine out = line;
  rules.Store(rules.CleanUp(f, st), out, st);
  EXPECT_EQ(out.Speed2FromMMI, kTrue);
  EXPECT_EQ(out.IOcond, kOutLow);
  EXPECT_EQ(out.FeedDist2, 1000);
  EXPECT_FLOAT_EQ(out.FeedSpeed2, 7.5f);
  EXPECT_EQ(out.MMISpeed2Var, 12);
  EXPECT_EQ(rules.Type(f), kFeedSetOutput);
}
