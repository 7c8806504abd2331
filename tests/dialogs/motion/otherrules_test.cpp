/*
 * Runs the seek-home, start/stop, set-position and change-current rules through Load, Check,
 * CleanUp, Store and their handlers on the fixture's drives. Each test starts from MakeState and
 * from lines built by Line. The cases show how stored values outside a dialog's choices are
 * brought back on loading, and what OK then writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dialogs/motion/changecurrentrules.h"
#include "dialogs/motion/seekhomerules.h"
#include "dialogs/motion/setposnrules.h"
#include "dialogs/motion/startstoprules.h"
#include "motionfixture.h"

using namespace kav;
using namespace kav::motion;
using namespace kav::motiontest;

namespace {
// Returns a line reset with ResetLineFields that carries only an instruction type.
ProgLine Line(int type) {
  ProgLine l;
  ResetLineFields(l);
  l.InstType = static_cast<int16_t>(type);
  return l;
}
}  // namespace

// The drive model decides which home inputs exist. Model 12 does not offer 5 and shows 0, and
// model 45 turns 0 into 2. Model 30 shows 134, but Check refuses it because that input is hidden.
TEST(SeekHomeRules, InputsClearanceAndTheHiddenInputRefusal) {
  AppState st = MakeState();
  SetDrive(st, 1, {.model = 23});
  SetDrive(st, 2, {.model = 12});
  SetDrive(st, 3, {.model = 30});
  SetDrive(st, 4, {.model = 45, .units = false});
  SeekHomeRules rules;
  struct Case {
    int axis;
    int16_t stored;
    int shown;
    bool refused;
  };
  const Case cases[] = {{1, 130, 130, false}, {2, 5, 0, false}, {3, 134, 134, true}, {4, 0, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    ProgLine line = Line(kSeekHome);
    line.Axis = static_cast<int16_t>(c.axis);
    line.IOnum = c.stored;
    auto f = rules.Load(line, st);
    EXPECT_EQ(f.input, c.shown);
    const Verdict v = rules.Check(f, st);
    EXPECT_EQ(!v.ok, c.refused);
    if (!v.ok) {
      EXPECT_EQ(v.message.text, "Please select an input for the home sensor.");
      EXPECT_EQ(v.message.title, "Error");
      continue;
    }
    f.cond = 2;
    rules.Store(f, line, st);
    EXPECT_EQ(line.IOnum, c.shown);
    EXPECT_EQ(line.IOcond, 2);
    EXPECT_EQ(line.Axis, c.axis);
  }

  // Choosing a Quon axis leaves input 3 and selects it.
  ProgLine line = Line(kSeekHome);
  line.Axis = 1;
  line.IOnum = 130;
  auto f = rules.Load(line, st);
  // Axis 4 with a hidden input selects input 2, the one its list shows.
  rules.OnDrive(f, st, 4);
  EXPECT_EQ(f.input, 2);
  EXPECT_TRUE(f.inputs.Visible(2));
  EXPECT_FALSE(f.inputs.Visible(0));

  // Clearance: 10 rev/s at 100 rev/s² is 10000 steps, 0.500 units.
  rules.OnDrive(f, st, 0);
  rules.OnSpeedBar(f, st.Axes, 400);
  rules.OnDecelBar(f, st.Axes, 100);
  EXPECT_EQ(f.clearanceSteps, 10000);
  EXPECT_EQ(f.decelDist, "0.500");
  rules.OnDrive(f, st, 4);  // units off: steps
  // The slowest speed with the fastest deceleration still gives one step.
  rules.OnSpeedBar(f, st.Axes, 1);
  rules.OnDecelBar(f, st.Axes, 3000);
  EXPECT_EQ(f.decelDist, "1");
  // After a typed speed the text shows what the slider holds, which OK stores.
  f.move.speedText = "2.4975";
  rules.OnSpeedText(f, st.Axes);
  EXPECT_EQ(f.move.speedText, "2.500");
}

// ShowHideOptions says which option groups each mode shows; an unknown mode such as 7 shows none.
TEST(StartStopRules, ModesGroupsAndWhatOkWrites) {
  struct Group {
    int mode;
    StartStopGroups g;
  };
  const Group groups[] = {{kStartAxis, {true, true, true, true}},
                          {kStopAxis, {false, false, false, true}},
                          {kChangeSpeed, {true, false, false, true}},
                          {kStopAll, {false, false, false, false}},
                          {7, {false, false, false, false}}};
  for (const Group& c : groups) {
    const StartStopGroups g = ShowHideOptions(c.mode);
    EXPECT_EQ(g.speedMMI, c.g.speedMMI) << c.mode;
    EXPECT_EQ(g.dir, c.g.dir) << c.mode;
    EXPECT_EQ(g.accel, c.g.accel) << c.mode;
    EXPECT_EQ(g.drive, c.g.drive) << c.mode;
  }

  AppState st = MakeState();
  st.HubModel = 1;
  SetDrive(st, 1, {.units = false, .unit = "mm"});
  StartStopRules rules;
  ProgLine line = Line(kWaitInput);
  line.SubType = 7;
  line.Axis = 4;  // the hub's own inputs on the four-axis hub
  line.ProceedAtOnce = kTrue;
  line.DistFromMMI = kTrue;
  line.DecelRate = 77;
  line.FeedDist = 5;
  // An unknown SubType loads as kStopAll, and axis 4, past the four-axis hub's axes, loads as 0.
  auto f = rules.Load(line, st);
  EXPECT_EQ(f.mode, kStopAll);
  EXPECT_EQ(f.move.axis, 0);
  EXPECT_EQ(f.move.speedUnit, "rev/sec");

  // A change of axis refreshes the captions and re-reads the texts.
  f.move.accelText = "250";
  // The axis change rebuilds the captions from the new unit and reads the acceleration text into
  // the bar again; unreadable text gives bar 1.
  rules.OnDrive(f, st.Axes, 1);
  EXPECT_EQ(f.move.speedUnit, "mm/sec");
  EXPECT_EQ(f.move.accelUnit, "mm/sec/sec");
  EXPECT_EQ(f.move.accelBar, 250);
  f.move.accelText = "abc";
  rules.OnAccelText(f, st.Axes);
  EXPECT_EQ(f.move.accelBar, 1);
  f.move.accelText = "250";
  rules.OnAccelText(f, st.Axes);
  EXPECT_EQ(f.move.accelBar, 250);

  f.mode = kStopAxis;  // speed, direction and acceleration are stored all the same
  f.move.direction = 1;
  rules.Store(f, line, st);
  EXPECT_EQ(rules.Type(f), kStartStop);
  EXPECT_EQ(line.SubType, kStopAxis);
  EXPECT_EQ(line.AccelRate, 250);
  EXPECT_EQ(line.Direction, 1);
  EXPECT_EQ(line.Axis, 1);
  // The reset line's 3 rev/s passes through unchanged.
  EXPECT_FLOAT_EQ(line.FeedSpeed, 3.0f);
  // Every other field keeps its value.
  EXPECT_EQ(line.ProceedAtOnce, kTrue);
  EXPECT_EQ(line.DistFromMMI, kTrue);
  EXPECT_EQ(line.DecelRate, 77);
  EXPECT_EQ(line.FeedDist, 5);

  // Store writes an unknown mode as kStopAll.
  f.mode = 9;
  rules.Store(f, line, st);
  EXPECT_EQ(line.SubType, kStopAll);
}

// The text keeps the sign, while FeedDist stores the magnitude clipped to 16000000 steps and
// Direction stores the sign. So "-0.5" rev is 10000 steps with direction 1. With units off, "-2.5"
// becomes -2.
TEST(SetPosnRules, SignedPositionInUserUnits) {
  AppState st = MakeState();
  SetDrive(st, 1, {.units = false, .unit = "in"});
  SetPosnRules rules;
  struct Case {
    int axis;
    const char* typed;
    const char* shown;
    int32_t feedDist;
    int16_t dir;
  };
  const Case cases[] = {
      {0, "-0.5", "-0.5", 10000, 1}, {0, "0", "0.0", 0, 0},         {0, "1000", "800.0", 16000000, 0},
      {0, "-1000", "-800.0", 16000000, 1}, {0, "abc", "0.0", 0, 0}, {1, "-2.5", "-2.0", 2, 1},
      {1, "123", "123.0", 123, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ProgLine line = Line(kFeedLength);
    line.Axis = static_cast<int16_t>(c.axis);
    auto f = rules.Load(line, st);
    f.distText = c.typed;
    f = rules.CleanUp(f, st);
    EXPECT_EQ(f.distText, c.shown);
    rules.Store(f, line, st);
    EXPECT_EQ(line.FeedDist, c.feedDist);
    EXPECT_EQ(line.Direction, c.dir);
    // Reopening shows the same.
    EXPECT_EQ(rules.Load(line, st).distText, c.shown);
  }
  ProgLine line = Line(kSetPosition);
  // The int32 minimum loads as the clipped 16000000 steps.
  line.FeedDist = std::numeric_limits<int32_t>::min();
  line.Direction = 1;
  line.Axis = 1;
  auto f = rules.Load(line, st);
  EXPECT_EQ(f.distText, "16000000.0");
  EXPECT_EQ(f.distUnit, "in");
  // Another axis reads the number in its units.
  f.distText = "2";
  // On axis 0 the same "2" means 40000 steps, and the caption follows.
  rules.OnDrive(f, st.Axes, 0);
  EXPECT_EQ(f.DistSteps, 40000);
  EXPECT_EQ(f.distUnit, "rev");
}

// CleanUpCurrent caps amps by model: 5.5 A for model 1 and 10 A for model 43. Negative or
// unreadable text gives 0, and model 7 text passes unchanged.
TEST(ChangeCurrentRules, CurrentCleanUpCaptionAndActions) {
  struct Clean {
    const char* typed;
    int model;
    const char* shown;
  };
  const Clean cleans[] = {{"12", 1, "5.5"}, {"-1", 1, "0"}, {"0", 1, "0"},   {"abc", 1, "0"},
                          {"3", 1, "3"},    {"1.20x", 7, "1.20x"}, {"9.5", 43, "9.5"}, {"10.5", 43, "10"}};
  for (const Clean& c : cleans) EXPECT_EQ(ChangeCurrentRules::CleanUpCurrent(c.typed, c.model), c.shown) << c.typed;

  AppState st = MakeState();
  st.Axes.MotorCurrent[0] = 1.0f;
  st.Axes.MotorCurrent[1] = 2.3f;
  st.Axes.MotorCurrent[2] = std::nanf("");
  // NaN current prints as 0.
  EXPECT_EQ(ChangeCurrentRules::ResumeCaption(st.Axes, 0), "Resume normal current (1 A)");
  EXPECT_EQ(ChangeCurrentRules::ResumeCaption(st.Axes, 1), "Resume normal current (2.3 A)");
  EXPECT_EQ(ChangeCurrentRules::ResumeCaption(st.Axes, 2), "Resume normal current (0 A)");

  ChangeCurrentRules rules;
  struct Case {
    int type;
    Flag motorOn;
    int16_t idle;
    CurrentAction action;
    int shownIdle;
  };
  // A motor on/off line loads as Resume or Disable according to MotorOn. Other types load as New,
  // with the idle code reset to 1.
  const Case cases[] = {{kMotorOnOff, kTrue, 3, CurrentAction::Resume, 3},
                        {kMotorOnOff, kFalse, 0, CurrentAction::Disable, 0},
                        {kSetCurrent, kTrue, 9, CurrentAction::New, 1},
                        {kFeedReturn, kFalse, -1, CurrentAction::New, 1}};
  for (const Case& c : cases) {
    ProgLine line = Line(c.type);
    line.MotorOn = c.motorOn;
    line.IdleCurrentCode = c.idle;
    line.Amps = 12.0f;
    auto f = rules.Load(line, st);
    EXPECT_EQ(f.action, c.action);
    EXPECT_EQ(f.idle, c.shownIdle);
    EXPECT_EQ(f.curr, "12.00");
    f = rules.CleanUp(f, st);  // model 1: at most 5.5 A
    rules.Store(f, line, st);
    // New stores as kSetCurrent and the other actions as kMotorOnOff; only those other actions
    // write MotorOn.
    line.InstType = rules.Type(f);
    EXPECT_FLOAT_EQ(line.Amps, 5.5f);
    EXPECT_EQ(line.IdleCurrentCode, c.shownIdle);
    EXPECT_EQ(line.InstType, c.action == CurrentAction::New ? kSetCurrent : kMotorOnOff);
    if (c.action != CurrentAction::New) {
      EXPECT_EQ(line.MotorOn, ToFlag(c.action == CurrentAction::Resume));
    }
  }
  ProgLine line = Line(kSetCurrent);
  line.Amps = std::nanf("");
  EXPECT_EQ(rules.Load(line, st).curr, "0.00");
}
