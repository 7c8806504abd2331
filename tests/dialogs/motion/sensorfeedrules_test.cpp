#include "dialogs/motion/sensorfeedrules.h"

#include <gtest/gtest.h>

#include "model/units.h"
#include "motionfixture.h"
#include "scriptedmessages.h"

using namespace kav;
using namespace kav::motion;
using namespace kav::motiontest;

namespace {
ProgLine SensorLine(int type) {
  ProgLine l;
  ResetLineFields(l);
  l.InstType = static_cast<int16_t>(type);
  return l;
}
}  // namespace

TEST(FeedSenseRules, MinimumDistancePastTheSensor) {
  AppState st = MakeState();
  FeedSenseRules rules;
  ProgLine line = SensorLine(kFeedSensor);
  line.FeedSpeed = 10;
  line.DecelRate = 100;
  line.FeedDist = 2000;
  auto f = rules.Load(line, st);
  // 10 rev/s at 100 rev/s² and 20000 steps/rev: 10000 steps, 0.5 units.
  EXPECT_EQ(f.minSteps, 10000);
  EXPECT_EQ(f.decelDist, "0.5");
  EXPECT_EQ(f.move.distText, "0.5");  // opens showing the raised distance
  EXPECT_EQ(line.FeedDist, 2000);     // the line is written only by OK

  f.move.distText = "0.2";
  rules.CleanUpDist(f, st.Axes);
  EXPECT_EQ(f.move.dist, 10000);
  EXPECT_EQ(f.move.distText, "0.5");

  // Lowering the deceleration raises the distance at once, in plain form.
  f.move.distText = "0.6";
  rules.CleanUpDist(f, st.Axes);
  rules.OnDecelBar(f, st.Axes, 40);  // 25000 steps
  EXPECT_EQ(f.move.dist, 25000);
  EXPECT_EQ(f.move.distText, "1.25");

  // The slowest speed and the fastest stop: one step, not 0.
  rules.OnSpeedBar(f, st.Axes, 1);
  rules.OnDecelBar(f, st.Axes, 3000);
  EXPECT_EQ(f.minSteps, 1);
}

TEST(FeedSenseRetRules, MinimumIsComparedInStepsNotInTheLabelsText) {
  AppState st = MakeState();
  SetDrive(st, 1, {.units = false});
  FeedSenseRetRules rules;
  ProgLine line = SensorLine(kFeedSensorReturn);
  line.FeedSpeed = 0.5f;
  line.DecelRate = 10;
  auto f = rules.Load(line, st);
  EXPECT_EQ(f.minSteps, 250);
  EXPECT_EQ(f.decelDist, "0.013");  // the label rounds to three decimals
  f.move.distText = "0.01";
  rules.CleanUpDist(f, st.Axes);
  EXPECT_EQ(f.move.dist, 250);  // raised to the minimum itself, not to 260
  EXPECT_EQ(f.move.distText, "0.0125");

  // Units off: fixed captions, the minimum in steps.
  line.Axis = 1;
  f = rules.Load(line, st);
  EXPECT_EQ(f.move.distUnit, "Steps beyond sensor");
  EXPECT_EQ(f.move.speedUnit, "Rev/sec");
  EXPECT_EQ(f.move.retUnit, "Rev/sec");
  EXPECT_EQ(f.move.accelUnit, "Rev/sec/sec");
  EXPECT_EQ(f.decelDist, "250");
}

TEST(FeedSenseRules, SafetyBranchTypeTargetAndDistance) {
  AppState st = MakeState();
  FeedSenseRules rules;
  struct Case {
    int type;
    int16_t gotoLine;
    int curLine;
    const char* shownTarget;
    const char* typedTarget;
    int16_t storedGoto;
  };
  const Case cases[] = {
      {kFeedSensorSafety, 4, 9, "5", "0", 0},
      {kFeedSensorSafety, kNoTarget, 9, "1", "250", 199},  // "no target" never stored
      {kFeedSensorSafety, kNoTarget, 0, "2", nullptr, 1},  // on line 1: line 2
      {kFeedSensor, -3, 5, "1", "abc", 0},
      {kFeedSensor, 17, 5, "18", "2.5", 1},  // halves to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownTarget);
    st.CurLine = static_cast<int16_t>(c.curLine);
    ProgLine line = SensorLine(c.type);
    line.GotoLine = c.gotoLine;
    line.SafetyLimitDist = 10000;
    auto f = rules.Load(line, st);
    EXPECT_EQ(f.safety, c.type == kFeedSensorSafety);
    EXPECT_EQ(f.safetyLine, c.shownTarget);
    EXPECT_EQ(f.safetyDist, "0.5");  // unformatted until the box is left
    if (c.typedTarget) f.safetyLine = c.typedTarget;
    f = rules.CleanUp(f, st);
    EXPECT_EQ(rules.Type(f), c.type);
    rules.Store(f, line, st);
    EXPECT_EQ(line.GotoLine, c.storedGoto);
    EXPECT_EQ(line.SafetyLimitDist, 10000);
  }
  // Unticking stores type 2 and still writes the branch's fields.
  ProgLine line = SensorLine(kFeedSensorSafety);
  auto f = rules.Load(line, st);
  f.safety = false;
  f.safetyDist = "1000";
  f = rules.CleanUp(f, st);
  EXPECT_EQ(f.safetyDist, "800.0");
  EXPECT_EQ(rules.Type(f), kFeedSensor);
  rules.Store(f, line, st);
  EXPECT_EQ(line.SafetyLimitDist, 16000000);
  f.safetyDist = "0";
  rules.CleanUpSFdist(f, st.Axes);
  EXPECT_EQ(f.SafetyDistSteps, 1);
  f.safetyDist = "1";
  rules.CleanUpSFdist(f, st.Axes);
  EXPECT_EQ(f.safetyDist, "1.0");
}

TEST(FeedSenseRules, SensorInputLoadsAndStoresForEachFamily) {
  struct Case {
    int model;
    int16_t stored;
    int shown;
    bool refused;
    int16_t kept;
  };
  const Case cases[] = {
      {21, 131, 131, false, 131},  // JX: X3 again
      {8, 130, 0, false, 0},       // older servo: X2 is not offered
      {10, 7, 7, true, 0},         // W: kept by the clean-up, hidden: refused
      {44, 5, 5, true, 0},         // three inputs: hidden, refused
      {44, 2, 2, false, 2},
      {1, 200, 0, false, 0},
  };
  for (bool withReturn : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << withReturn << " model " << c.model << " input " << c.stored);
      AppState st = MakeState();
      ScriptedMessages msgs;
      st.messages = &msgs;
      SetDrive(st, 2, {.model = c.model});
      SensorFeedRules rules(withReturn);
      ProgLine line = SensorLine(withReturn ? kFeedSensorReturn : kFeedSensor);
      line.Axis = 2;
      line.IOnum = c.stored;
      line.IOcond = 9;  // no such condition: the first
      auto f = rules.Load(line, st);
      EXPECT_EQ(f.input, c.shown);
      EXPECT_EQ(f.cond, 0);
      const Verdict v = rules.Check(f, st);
      EXPECT_EQ(!v.ok, c.refused);
      if (!v.ok) {
        EXPECT_EQ(v.message.text, "Please select an input for the home sensor.");
        EXPECT_EQ(v.message.title, "Error");
        EXPECT_EQ(v.message.icon, MsgIcon::Exclamation);
        f.input = 0;
      }
      f.cond = 3;
      rules.Store(f, line, st);
      EXPECT_EQ(line.IOnum, c.kept);
      EXPECT_EQ(line.IOcond, 3);
    }
  }
}

TEST(FeedSenseRetRules, StoresTheReturnSpeedTheWindowShows) {
  AppState st = MakeState();
  SetDrive(st, 1, {.units = true, .spu = 10000});
  FeedSenseRetRules rules;
  ProgLine line = SensorLine(kFeedSensorReturn);
  line.ReturnSpeed = 2.5225f;  // on the 50 steps/s grid, off the slider's
  line.Duration = 0;
  auto f = rules.Load(line, st);
  EXPECT_EQ(line.Duration, 1);
  EXPECT_EQ(f.move.retDelayText, "0.01");
  EXPECT_EQ(f.move.retSpeedText, "2.5225");
  EXPECT_EQ(f.move.retSpeedBar, 101);
  ProgLine out = line;
  rules.Store(rules.CleanUp(f, st), out, st);
  EXPECT_FLOAT_EQ(out.ReturnSpeed, 2.5225f);

  // Typed: cut to a whole multiple of 50 steps per second.
  f.move.retSpeedText = "2.5227";
  rules.OnRetSpeedText(f, st.Axes);
  EXPECT_EQ(f.move.retSpeedText, "2.5225");
  EXPECT_EQ(f.move.retSpeedBar, 101);
  EXPECT_DOUBLE_EQ(f.RetSpeedRevs, 2.5225);
  // Dragged: the slider's value.
  rules.OnRetSpeedBar(f, st.Axes, 80);
  EXPECT_DOUBLE_EQ(f.RetSpeedRevs, 2.0);
  EXPECT_EQ(f.move.retSpeedText, "2.0000");

  // Another axis reads the text in its units; OK stores that.
  rules.OnDrive(f, st, 1);
  EXPECT_EQ(f.move.retSpeedText, "2.0000");
  EXPECT_DOUBLE_EQ(f.RetSpeedRevs, 1.0);
  f.move.retDelayText = "1000";
  rules.Store(rules.CleanUp(f, st), out, st);
  EXPECT_FLOAT_EQ(out.ReturnSpeed, 1.0f);
  EXPECT_EQ(out.Duration, 30000);
  EXPECT_EQ(rules.Type(f), kFeedSensorReturn);
}
