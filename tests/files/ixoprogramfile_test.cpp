/*
 * Tests importing the sibling tool's program files through IxoProgramFile. IxoText builds the file
 * text from IxoRec records and an IxoTrailer, Import reads it against st.Axes, and the test checks
 * the resulting lines and axis settings. The cases cover both record layouts and the fields each
 * version adds, the conversion and clamping of values, and the refusal of damaged files. In these
 * tests every imported line moves to axis 0, and only axis 0 takes the trailer's settings.
 */
#include <gtest/gtest.h>

#include "files/ixoprogramfile.h"
#include "files/programfile.h"
#include "model/models.h"
#include "model/units.h"
#include "defaultstate.h"
#include "ixotext.h"
#include "recordingview.h"

namespace kav {
namespace {

using test::IxoRec;
using test::IxoText;
using test::IxoTrailer;

// The fixture sets every line to axis 3 with ProceedAtOnce on. The tests can then see that the
// import replaces these values rather than keeping the current program.
class IxoImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::DefaultState(st);
    for (int i = 0; i < kLineCount; ++i) {
      st.Prog[i].Axis = 3;
      st.Prog[i].ProceedAtOnce = kTrue;
    }
  }
  // v is the version number already taken from the file's first line. st.Axes supplies the limits
  // and defaults used while reading.
  std::optional<IxoContent> Import(const QByteArray& text, float v) {
    return IxoProgramFile(text, v, st.Axes).Read();
  }
  AppState st;
};

// Version 1.5 files have a drive model line and then 100 records. The sample converts several
// cases. The knob type becomes a comment, output durations rise to 5 or drop to 255, and input 9
// with condition 4 falls back to 0. Goto 250 drops to 199, a comment is cut to 27 characters, and
// the unknown type 40 becomes no instruction.
TEST_F(IxoImportTest, LaterLayoutImportsOneHundredLinesOntoAxisOne) {
  std::vector<IxoRec> recs(10);
  recs[0].type = kFeedLength; recs[0].dist = QStringLiteral("5000"); recs[0].speed = QStringLiteral("2.5");
  recs[0].accel = 40; recs[0].decel = 60; recs[0].dir = 1; recs[0].var = 7; recs[0].text = QStringLiteral("\"hi\"");
  recs[1].type = kFollowKnob;
  recs[2].type = kSetOutput; recs[2].duration = 3;
  recs[3].type = kSetOutput; recs[3].duration = 400;
  recs[4].type = kWaitInput; recs[4].ioNum = 9; recs[4].ioCond = 4;
  recs[5].type = kGoTo; recs[5].gotoLine = 250;
  // For a current change, duration carries the amps and repeat carries the idle current code.
  recs[6].type = kSetCurrent; recs[6].duration = 2; recs[6].repeat = 3;
  recs[7].type = kMMIPrompt; recs[7].subType = 6; recs[7].menuLine[8] = 120; recs[7].menuUsed[8] = true;
  recs[7].promptDir = 1; recs[7].text = QStringLiteral("\"Menu, please\"");
  recs[8].type = kComment; recs[8].text = QStringLiteral("\"123456789012345678901234567890\"");
  recs[9].type = 40;

  const auto got = Import(IxoText(1.5f, recs, IxoTrailer{}), 1.5f);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->count, 100);
  const auto& L = got->lines;
  EXPECT_EQ(L[0].InstType, kFeedLength);
  EXPECT_EQ(L[0].FeedDist, 5000);
  EXPECT_FLOAT_EQ(L[0].FeedSpeed, 2.5f);
  EXPECT_EQ(L[0].AccelRate, 40);
  EXPECT_EQ(L[0].DecelRate, 60);
  EXPECT_EQ(L[0].Direction, 1);
  EXPECT_EQ(L[0].MMIVar, 7);
  EXPECT_EQ(L[0].DistFromMMI, kTrue) << "the later layout keeps the panel flags";
  EXPECT_EQ(L[0].UseMMI, kTrue);
  EXPECT_EQ(L[0].MsgText, QStringLiteral("hi"));
  EXPECT_EQ(L[1].InstType, kComment);
  EXPECT_EQ(L[1].MsgText, QStringLiteral("Deleted Hand Wheel instruction"));
  EXPECT_EQ(L[2].Duration, 5);
  EXPECT_EQ(L[3].Duration, 255);
  EXPECT_EQ(L[4].IOnum, 0);
  EXPECT_EQ(L[4].IOcond, 0);
  EXPECT_EQ(L[5].GotoLine, 199);
  EXPECT_FLOAT_EQ(L[6].Amps, 2.0f);
  EXPECT_EQ(L[6].IdleCurrentCode, 3);
  EXPECT_EQ(L[7].SubType, 6);
  EXPECT_EQ(L[7].MenuLine[8], 120);
  EXPECT_EQ(L[7].MenuUsed[8], kTrue);
  EXPECT_EQ(L[7].Direction, 1);
  EXPECT_EQ(L[7].MsgText, QStringLiteral("Menu, please"));
  EXPECT_EQ(L[7].Line3Padded, kTrue);
  EXPECT_EQ(L[8].MsgText, QStringLiteral("123456789012345678901234567"));
  EXPECT_EQ(L[9].InstType, kNone);
  // Every imported line gets axis 0, no immediate proceed, and the trailer's jog speed 1.5 and jog
  // acceleration 50.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(L[i].Axis, 0) << i;
    EXPECT_EQ(L[i].ProceedAtOnce, kFalse) << i;
    EXPECT_FLOAT_EQ(L[i].JogSpeed, 1.5f) << i;
    EXPECT_EQ(L[i].JogAccel, 50) << i;
  }
  // Lines past the file's 100 records are cleared to no instruction.
  for (int i = 100; i < kLineCount; ++i) EXPECT_EQ(L[i].InstType, kNone) << i;

  // With the default trailer, idle 95 gives idle code 1. Combined 136 gives limit mode 1 and
  // resolution code 8, and current 255 gives model 5's full 3.5 A.
  const AxisConfig& a = got->axes;
  EXPECT_FLOAT_EQ(a.MotorCurrent[0], MaxDriveCurrent(5));
  EXPECT_FLOAT_EQ(a.MotorCurrent[0], 3.5f);
  EXPECT_EQ(a.IdleCode[0], 1);
  EXPECT_EQ(a.LimitMode[0], 1);
  EXPECT_EQ(a.SprCode[0], 8);
  EXPECT_EQ(a.StepsPerUnit[0], 5000);
  EXPECT_EQ(a.UnitName[0], QStringLiteral("mm"));
  EXPECT_EQ(a.UseUnits[0], kTrue);
  EXPECT_EQ(a.CustomSpr[0], 4000);
  EXPECT_EQ(a.DriveModel[0], st.Axes.DriveModel[0]) << "the file's model only scales the current";
  // Axes 1 to 7 keep exactly the settings passed in.
  for (int j = 1; j < 8; ++j) {
    EXPECT_EQ(a.StepsPerUnit[j], st.Axes.StepsPerUnit[j]);
    EXPECT_EQ(a.SprCode[j], st.Axes.SprCode[j]);
  }
}

// One move and one prompt are imported under each version, and each row says which fields that
// version's layout carries. Files before 1.2 hold 29 records and no panel flags. Units in the
// trailer come at 1.3, the second distance and custom resolution at 1.4, prompt menus at 1.41 and
// the prompt direction at 1.5. A field a version lacks reads as FreshLine's or st.Axes' value, and
// a missing prompt direction reads as 0.
TEST_F(IxoImportTest, LayoutsAndValuesFollowTheVersion) {
  IxoRec move;
  move.type = kFeedLength;
  move.dist2 = 777;
  IxoRec prompt;
  prompt.type = kMMIPrompt;
  prompt.menuLine[1] = 42;
  prompt.promptDir = 1;
  const std::vector<IxoRec> recs{move, prompt};
  const ProgLine fresh = FreshLine();
  const struct {
    float v;
    int count;
    bool panelFlags, ext14, menus, promptDir, units, customSpr;
  } cases[] = {
      {1.19f, 29, false, false, false, false, false, false},
      {1.2f, 100, true, false, false, false, false, false},
      {1.3f, 100, true, false, false, false, true, false},
      {1.4f, 100, true, true, false, false, true, true},
      {1.41f, 100, true, true, true, false, true, true},
      {1.5f, 100, true, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    const auto got = Import(IxoText(c.v, recs, IxoTrailer{}), c.v);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->count, c.count);
    // Records after the two given ones carry IxoRec's default type, which imports as no
    // instruction.
    EXPECT_EQ(got->lines[c.count - 1].InstType, kNone);
    EXPECT_EQ(got->lines[0].InstType, kFeedLength);
    EXPECT_EQ(got->lines[0].DistFromMMI, c.panelFlags ? kTrue : kFalse);
    EXPECT_EQ(got->lines[0].FeedDist2, c.ext14 ? 777 : fresh.FeedDist2);
    EXPECT_EQ(got->lines[1].MenuLine[1], c.menus ? 42 : fresh.MenuLine[1]);
    EXPECT_EQ(got->lines[1].Direction, c.promptDir ? 1 : 0);
    EXPECT_EQ(got->axes.StepsPerUnit[0], c.units ? 5000 : st.Axes.StepsPerUnit[0]);
    EXPECT_EQ(got->axes.CustomSpr[0], c.customSpr ? 4000 : st.Axes.CustomSpr[0]);
    EXPECT_FLOAT_EQ(got->axes.MotorCurrent[0], 3.5f) << "layout A's model is 5";
  }
}

// Each row gives the trailer's idle, combined and current values with a drive model, and the idle
// code, limit mode, resolution code and amps they must become. Idle values sit on both sides of 96
// and of 192. A current of 255 gives the model's full current: 3.5 A for model 5 and 1.2 A for
// model 7.
TEST_F(IxoImportTest, TrailerValuesAreConverted) {
  const struct { int idle, idleCode, combined, limitMode, sprCode; const char* current; int model; float amps; } cases[] = {
      {0, 0, 8, 0, 8, "0", 5, 0.0f},
      {95, 1, 136, 1, 8, "255", 5, 3.5f},
      {96, 2, 271, 2, 15, "127.5", 12, 4.5f},
      {191, 2, 0, 0, 0, "255", 7, 1.2f},
      {192, 3, 32767, 255, 15, "51", 44, 1.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idle);
    IxoTrailer t;
    t.idle = c.idle;
    t.combined = c.combined;
    t.current = QString::fromLatin1(c.current);
    const auto got = Import(IxoText(1.5f, {}, t, c.model), 1.5f);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->axes.IdleCode[0], c.idleCode);
    EXPECT_EQ(got->axes.LimitMode[0], c.limitMode);
    EXPECT_EQ(got->axes.SprCode[0], c.sprCode);
    EXPECT_FLOAT_EQ(got->axes.MotorCurrent[0], c.amps);
  }
}

// The limits come from st.Axes before the import, not from the trailer. Speed 0 rises to 0.25 and
// acceleration 0 to 10, while return speed 500 falls to MaxSpeed and deceleration 5000 to 3000. A
// zero length or safety distance becomes 1, but positions may be 0 or negative. Distances stop at
// 16000000, a wait's duration at 30000 and its repeat count at 65535.
TEST_F(IxoImportTest, FieldsAreClampedToTheAxisLimitsBeforeTheImport) {
  st.Axes.DriveModel[0] = 3;
  st.Axes.CustomSpr[0] = 399;  // model 3 below 400 steps/rev: 0.25 rev/s, 10 rev/s² at least
  std::vector<IxoRec> recs(4);
  recs[0].type = kFeedLength; recs[0].speed = QStringLiteral("0"); recs[0].retSpeed = QStringLiteral("500");
  recs[0].accel = 0; recs[0].decel = 5000; recs[0].dist = QStringLiteral("0"); recs[0].safety = 0;
  recs[1].type = kFeedPosition; recs[1].dist = QStringLiteral("0");
  recs[2].type = kSetPosition; recs[2].dist = QStringLiteral("-5");
  recs[3].type = kWaitTime; recs[3].dist = QStringLiteral("20000000"); recs[3].safety = 20000000;
  recs[3].duration = 40000; recs[3].repeat = 70000;
  IxoTrailer t;
  t.customSpr = 20000;  // the trailer's resolution does not change the limits used
  const auto got = Import(IxoText(1.5f, recs, t), 1.5f);
  ASSERT_TRUE(got.has_value());
  const auto& L = got->lines;
  EXPECT_FLOAT_EQ(L[0].FeedSpeed, 0.25f);
  EXPECT_FLOAT_EQ(L[0].ReturnSpeed, MaxSpeed(st.Axes, 0));
  EXPECT_EQ(L[0].AccelRate, 10);
  EXPECT_EQ(L[0].DecelRate, 3000);
  EXPECT_EQ(L[0].FeedDist, 1);
  EXPECT_EQ(L[0].SafetyLimitDist, 1);
  EXPECT_EQ(L[1].FeedDist, 0) << "positions may be 0";
  EXPECT_EQ(L[2].FeedDist, -5);
  EXPECT_EQ(L[3].FeedDist, 16000000);
  EXPECT_EQ(L[3].SafetyLimitDist, 16000000);
  EXPECT_EQ(L[3].Duration, 30000);
  EXPECT_EQ(L[3].RepeatCount, 65535);
}

// A valid file must be refused when cut short. So must a speed variable of 51, a distance that is
// not a number, an idle current code of 40000, zero steps per unit, zero custom resolution or a
// negative combined value. An out-of-range repeat count on a wait is clamped, but on a current
// change it is refused.
TEST_F(IxoImportTest, DamagedFilesAreRefused) {
  const QByteArray good = IxoText(1.5f, std::vector<IxoRec>(3, IxoRec{}), IxoTrailer{});
  ASSERT_TRUE(Import(good, 1.5f).has_value());
  // The step is a fortieth of the file's length, so the cuts spread over the whole text and stop
  // before its final line end.
  for (qsizetype n = 0; n < good.size() - 2; n += good.size() / 40)
    EXPECT_FALSE(Import(good.left(n), 1.5f).has_value()) << "cut at " << n;
  EXPECT_FALSE(Import(good.left(good.size() - 6), 1.5f).has_value()) << "cut inside the trailer";

  IxoRec badVar; badVar.type = kFeedLength; badVar.speedVar = 51;
  IxoRec notNumber; notNumber.type = kFeedLength; notNumber.dist = QStringLiteral("far");
  IxoRec hugeIdle; hugeIdle.type = kSetCurrent; hugeIdle.repeat = 40000;
  for (const IxoRec& r : {badVar, notNumber, hugeIdle})
    EXPECT_FALSE(Import(IxoText(1.5f, {r}, IxoTrailer{}), 1.5f).has_value());
  IxoTrailer zeroUnits; zeroUnits.stepsPerUnit = 0;
  IxoTrailer zeroSpr; zeroSpr.customSpr = 0;
  IxoTrailer negative; negative.combined = -1;
  for (const IxoTrailer& t : {zeroUnits, zeroSpr, negative})
    EXPECT_FALSE(Import(IxoText(1.5f, {}, t), 1.5f).has_value());
}

}  // namespace
}  // namespace kav
