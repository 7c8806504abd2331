/*
 * Checks how a program is rescaled when an axis's steps per unit or steps per revolution change.
 * Plain builds matching configs, and Move puts one value in every distance field, one in every
 * speed field and one in every acceleration field of a line. RescaleOne runs Rescaled over a
 * one-line program, so any field that comes back changed was rescaled. Distances scale by the
 * steps-per-unit ratio, and speeds and accelerations also by the inverse steps-per-revolution
 * ratio. Results are rounded half to even and then held between per-model floors and caps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drives/rescale.h"
#include "model/units.h"

namespace kav {
namespace {

// Every axis a step drive at 20000 steps/rev with 20000 steps per unit.
AxisConfig Plain() {
  AxisConfig c;
  InitHardware(c);
  for (int a = 0; a < 8; ++a) {
    c.DriveModel[a] = 1;
    c.SprCode[a] = 8;
    c.StepsPerUnit[a] = 20000;
  }
  return c;
}

// Every field of a kind starts equal, so the type test can tell from each field alone whether that
// line type rescaled it.
ProgLine Move(int16_t type, int32_t dist, float speed, int32_t accel, int16_t axis = 0) {
  ProgLine p;
  p.InstType = type;
  p.Axis = axis;
  p.FeedDist = p.FeedDist2 = p.SafetyLimitDist = dist;
  p.FeedSpeed = p.FeedSpeed2 = p.ReturnSpeed = p.JogSpeed = p.JogSpeedLR = p.JogSpeedUD = speed;
  p.AccelRate = p.DecelRate = p.JogAccel = p.JogAccelLR = p.JogAccelUD = accel;
  return p;
}

// Rescaled works on a whole program, so the line is wrapped in a one-element array and the single
// result is taken back out.
ProgLine RescaleOne(const AxisConfig& before, const AxisConfig& after, const ProgLine& p) {
  std::array<ProgLine, 1> prog{p};
  return Rescaled(before, after, prog)[0];
}

// One table row gives axis 0's steps per unit and SprCode before and after, the line's distance,
// speed and acceleration, and what each must become; the deceleration must match the acceleration.
struct Case {
  const char* what;
  int32_t spuFrom, spuTo;
  int16_t sprFrom, sprTo;  // SprCode
  int32_t dist;
  float speed;
  int32_t accel;
  int32_t distWant;
  float speedWant;
  int32_t accelWant;
};

TEST(Rescale, DistancesSpeedsAndAccelerationsKeepTheirUserUnits) {
  // Worked numbers: going from 20000 to 10000 steps/rev doubles speed 2.5 to 5.0. Halving steps
  // per unit turns 3 into 1.5 and 5 into 2.5, and both round to even 2. 1 becomes 0.5 and is
  // raised to one step. 10000000 doubled passes the 16000000 cap, and 16000000 times 200 would
  // leave 32 bits yet still lands on the cap. Speeds stop at 50 and 0.025, accelerations at 3000
  // and 1, and the last row shows these limits apply even with a ratio of 1.
  const Case cases[] = {
      {"units doubled", 20000, 40000, 8, 8, 20000, 2.5f, 100, 40000, 5.0f, 200},
      {"resolution halved", 20000, 20000, 8, 5, 20000, 2.5f, 100, 20000, 5.0f, 200},
      {"resolution doubled", 20000, 20000, 5, 8, 20000, 2.5f, 100, 20000, 1.25f, 50},
      {"halved: 1.5 to even 2", 2, 1, 8, 8, 3, 2.0f, 100, 2, 1.0f, 50},
      {"halved: 2.5 to even 2", 2, 1, 8, 8, 5, 2.0f, 101, 2, 1.0f, 50},
      {"halved: 0.5 clamps to 1", 2, 1, 8, 8, 1, 2.0f, 1, 1, 1.0f, 1},
      {"up to the distance clamp", 1, 2, 8, 8, 10000000, 2.0f, 2000, 16000000, 4.0f, 3000},
      {"no 32-bit overflow", 1, 200, 8, 8, 16000000, 2.0f, 100, 16000000, 50.0f, 3000},
      {"speed to its floor", 20000, 1, 8, 8, 20000, 2.0f, 100, 1, 0.025f, 1},
      {"unchanged: only clamps", 20000, 20000, 8, 8, 20000, 60.0f, 4000, 20000, 50.0f, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AxisConfig before = Plain(), after = Plain();
    before.StepsPerUnit[0] = c.spuFrom;
    after.StepsPerUnit[0] = c.spuTo;
    before.SprCode[0] = c.sprFrom;
    after.SprCode[0] = c.sprTo;
    const ProgLine p = RescaleOne(before, after, Move(kFeedLength, c.dist, c.speed, c.accel));
    EXPECT_EQ(p.FeedDist, c.distWant);
    EXPECT_FLOAT_EQ(p.FeedSpeed, c.speedWant);
    EXPECT_EQ(p.AccelRate, c.accelWant);
    EXPECT_EQ(p.DecelRate, c.accelWant);
  }
}

TEST(Rescale, EachTypeChangesOnlyTheFieldsItUses) {
  AxisConfig before = Plain(), after = Plain();
  after.StepsPerUnit[0] = 40000;  // fd = fr = 2
  struct TypeCase {
    int16_t type;
    int16_t subType;
    bool dist, dist2, safety, speed, speed2, ret, accel, decel, jog, jogPair;
  };
  // A true column means the field must double, and false means it must keep its input. kStartStop
  // leaves its deceleration and kSeekHome its distance. kSetPosition and kFollowKnob change only
  // the distance, and only subtype 4 of kMMIPrompt changes the jog pair.
  const TypeCase cases[] = {
      {kFeedLength, 0, true, false, false, true, false, false, true, true, false, false},
      {kFeedReturn, 0, true, false, false, true, false, true, true, true, false, false},
      {kFeedSensor, 0, true, false, false, true, false, false, true, true, false, false},
      {kFeedSensorReturn, 0, true, false, false, true, false, true, true, true, false, false},
      {kFeedSensorSafety, 0, true, false, true, true, false, false, true, true, false, false},
      {kFeedSetOutput, 0, true, true, false, true, false, false, true, true, false, false},
      {kFeedLengthSpeedChange, 0, true, true, false, true, true, false, true, true, false, false},
      {kFeedPosition, 0, true, false, false, true, false, false, true, true, false, false},
      {kSetPosition, 0, true, false, false, false, false, false, false, false, false, false},
      {kSeekHome, 0, false, false, false, true, false, false, true, true, false, false},
      {kStartStop, 0, false, false, false, true, false, false, true, false, false, false},
      {kWaitInput, 0, false, false, false, false, false, false, false, false, true, false},
      {kMMIPrompt, 4, false, false, false, false, false, false, false, false, false, true},
      {kMMIPrompt, 0, false, false, false, false, false, false, false, false, false, false},
      {kWaitTime, 0, false, false, false, false, false, false, false, false, false, false},
      {kComment, 0, false, false, false, false, false, false, false, false, false, false},
      {kFollowKnob, 0, true, false, false, false, false, false, false, false, false, false},
      {kNone, 0, false, false, false, false, false, false, false, false, false, false},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << "/" << c.subType);
    ProgLine in = Move(c.type, 1000, 1.0f, 10);
    in.SubType = c.subType;
    const ProgLine out = RescaleOne(before, after, in);
    // 1000, 1.0 and 10 are the values Move put in, so a doubled value shows the rescale touched
    // that field.
    auto d = [](bool used) { return used ? 2000 : 1000; };
    auto s = [](bool used) { return used ? 2.0f : 1.0f; };
    auto a = [](bool used) { return used ? 20 : 10; };
    EXPECT_EQ(out.FeedDist, d(c.dist));
    EXPECT_EQ(out.FeedDist2, d(c.dist2));
    EXPECT_EQ(out.SafetyLimitDist, d(c.safety));
    EXPECT_EQ(out.FeedSpeed, s(c.speed));
    EXPECT_EQ(out.FeedSpeed2, s(c.speed2));
    EXPECT_EQ(out.ReturnSpeed, s(c.ret));
    EXPECT_EQ(out.AccelRate, a(c.accel));
    EXPECT_EQ(out.DecelRate, a(c.decel));
    EXPECT_EQ(out.JogSpeed, s(c.jog));
    EXPECT_EQ(out.JogAccel, a(c.jog));
    EXPECT_EQ(out.JogSpeedLR, s(c.jogPair));
    EXPECT_EQ(out.JogAccelUD, a(c.jogPair));
  }
}

TEST(Rescale, APositionOfZeroStaysZeroAndAFeedOfZeroIsRaised) {
  const AxisConfig cfg = Plain();
  // A position of zero is kept at zero, but a feed length of zero is raised to one step even when
  // both configs are the same.
  EXPECT_EQ(RescaleOne(cfg, cfg, Move(kSetPosition, 0, 1, 10)).FeedDist, 0);
  EXPECT_EQ(RescaleOne(cfg, cfg, Move(kFeedPosition, 0, 1, 10)).FeedDist, 0);
  EXPECT_EQ(RescaleOne(cfg, cfg, Move(kFeedLength, 0, 1, 10)).FeedDist, 1);
}

TEST(Rescale, AFollowKnobDistanceIsRescaledAndClampedLikeAnyDistance) {
  AxisConfig before = Plain(), after = Plain();
  after.StepsPerUnit[0] = 10000;  // fd = 0.5
  EXPECT_EQ(RescaleOne(before, after, Move(kFollowKnob, 20000, 1.0f, 10)).FeedDist, 10000);
  EXPECT_EQ(RescaleOne(before, after, Move(kFollowKnob, 1, 1.0f, 10)).FeedDist, 1);  // 0.5 to 0, raised to 1
  after.StepsPerUnit[0] = 40000;  // fd = 2
  // 10000000 doubled is 20000000, which is above the 16000000 distance cap.
  EXPECT_EQ(RescaleOne(before, after, Move(kFollowKnob, 10000000, 1.0f, 10)).FeedDist, 16000000);
  // Unchanged axes: a follow-knob distance of 0 is raised to one step.
  EXPECT_EQ(RescaleOne(before, before, Move(kFollowKnob, 0, 1.0f, 10)).FeedDist, 1);
}

TEST(Rescale, PromptLimitsAreCappedByTheirKind) {
  AxisConfig before = Plain(), after = Plain();
  auto prompt = [](int16_t kind, int32_t lo, int32_t loFrac, int32_t hi, int32_t hiFrac) {
    ProgLine p;
    p.InstType = kMMIPrompt;
    p.SubType = kind;
    p.LoLimit = lo;
    p.LoLimitFrac = loFrac;
    p.HiLimit = hi;
    p.HiLimitFrac = hiFrac;
    return p;
  };
  after.StepsPerUnit[0] = 8000;  // distance cap 2000
  // Prompt limits are in user units and are not scaled; only their cap moves, 16000000 steps /
  // 8000 steps per unit = 2000 units. So 2500.5 becomes 2000.0 while 1999.9 stays, the fractions
  // being in ten-thousandths.
  ProgLine p = RescaleOne(before, after, prompt(0, 1999, 9000, 2500, 5000));
  EXPECT_EQ(p.HiLimit, 2000);
  EXPECT_EQ(p.HiLimitFrac, 0);
  EXPECT_EQ(p.LoLimit, 1999);
  EXPECT_EQ(p.LoLimitFrac, 9000);

  after.StepsPerUnit[0] = 3;  // cap 5333333.3333
  p = RescaleOne(before, after, prompt(0, 0, 0, 9000000, 0));
  EXPECT_EQ(p.HiLimit, 5333333);
  EXPECT_EQ(p.HiLimitFrac, 3333);

  // A count prompt is no distance: its limits stay.
  p = RescaleOne(before, after, prompt(2, 1, 0, 65535, 0));
  EXPECT_EQ(p.HiLimit, 65535);

  // Speed prompts: ratio 1 unit per rev, a step drive at most 50 rev/s.
  after.StepsPerUnit[0] = 20000;
  // With 20000 steps per unit and 20000 steps/rev, one unit is one revolution. So the 50 rev/s cap
  // cuts the high limit from 60 to 50, and the low limit of 0 is raised to the speed floor.
  p = RescaleOne(before, after, prompt(1, 0, 0, 60, 0));
  EXPECT_EQ(p.HiLimit, 50);
  EXPECT_EQ(p.LoLimit, 0);
  EXPECT_EQ(p.LoLimitFrac, 250);  // 0.025 rev/s
}

TEST(Rescale, AccelerationFloorFollowsTheNewModel) {
  AxisConfig before = Plain(), after = Plain();
  after.SprCode[0] = before.SprCode[0] = 16;
  before.CustomSpr[0] = 1000;
  after.CustomSpr[0] = 2000;  // fr = 0.5
  // For model 1 the acceleration of 1, halved to 0.5, is raised to a floor of 1.
  EXPECT_EQ(RescaleOne(before, after, Move(kFeedLength, 100, 1, 1)).AccelRate, 1);
  after.DriveModel[0] = 3;
  after.CustomSpr[0] = 1000;
  after.StepsPerUnit[0] = 10000;  // fr = 0.5, model 3 below 2000 steps/rev
  // Under model 3 at 1000 steps/rev, the same 0.5 is raised to 5.
  EXPECT_EQ(RescaleOne(before, after, Move(kFeedLength, 100, 1, 1)).AccelRate, 5);
  after.CustomSpr[0] = 300;
  // 6000 steps per unit at 300 steps/rev gives a ratio of (6000/20000)·(1000/300) = 1, so only the
  // floor moves the acceleration: 10 at 300 steps/rev.
  after.StepsPerUnit[0] = 20000 * 300 / 1000;
  EXPECT_EQ(RescaleOne(before, after, Move(kFeedLength, 100, 1, 1)).AccelRate, 10);
}

TEST(Rescale, JogFieldsUseTheirOwnAxes) {
  AxisConfig before = Plain(), after = Plain();
  after.StepsPerUnit[2] = 40000;
  // The line's own axis 0 is unchanged. LR reads axis 2, whose steps per unit doubled, and UD
  // reads axis 1, so only the LR speed and acceleration double.
  ProgLine p = Move(kMMIPrompt, 100, 1.0f, 10, 0);
  p.SubType = 4;
  p.JogAxisLR = 2;
  p.JogAxisUD = 1;
  p = RescaleOne(before, after, p);
  EXPECT_EQ(p.JogSpeedLR, 2.0f);
  EXPECT_EQ(p.JogAccelLR, 20);
  EXPECT_EQ(p.JogSpeedUD, 1.0f);
  EXPECT_EQ(p.JogAccelUD, 10);
}

TEST(Rescale, DamagedAxesAndZeroUnitsDoNotFail) {
  AxisConfig before = Plain(), after = Plain();
  before.StepsPerUnit[0] = 0;  // from a damaged file: nothing to scale from
  after.StepsPerUnit[0] = 40000;
  EXPECT_EQ(RescaleOne(before, after, Move(kFeedLength, 500, 1.0f, 10)).FeedDist, 500);
  // Axis 9 lies outside the eight axes, so the line comes back equal to its input: no
  // zero-distance raise and no speed cap.
  const ProgLine strange = Move(kFeedLength, 0, 999.0f, 0, 9);
  EXPECT_EQ(RescaleOne(Plain(), after, strange), strange);
}

TEST(Rescale, OnlyTheProgramLinesAreTouched) {
  AxisConfig before = Plain(), after = Plain();
  after.StepsPerUnit[0] = 40000;
  // The vector holds kRecordCount lines, but RescaleProgram, given ScaleBaseOf the old config,
  // rescales only the first kLineCount in place; the record just after them keeps its 10.
  std::vector<ProgLine> prog(kRecordCount, Move(kFeedLength, 10, 1.0f, 10));
  RescaleProgram(ScaleBaseOf(before), after, prog);
  EXPECT_EQ(prog[kLineCount - 1].FeedDist, 20);
  EXPECT_EQ(prog[kLineCount].FeedDist, 10);
}

}  // namespace
}  // namespace kav
