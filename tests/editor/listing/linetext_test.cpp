// Row texts of the program listing, checked against worked examples.
#include <gtest/gtest.h>

#include <functional>

#include "editor/listing/linetext.h"
#include "model/appstate.h"

namespace kav {
namespace {

// The three drive models below pick how input and output names are spelled, as the W and J cases
// show.
constexpr int kPlainModel = 11;  // neither a W nor a J edition
constexpr int kWModel = 10;
constexpr int kJModel = 14;

// Axis 1 named "Axis 1", units off, a drive that is neither W nor J.
AppState MakeState() {
  AppState st;
  // InitHardware must run before FillMMINames and before the field overrides below, so the
  // overrides are the last values written.
  InitHardware(st.Axes);
  FillMMINames(st);
  st.Axes.AxisName[0] = QStringLiteral("Axis 1");
  // With units off, distances print as whole steps and speeds as whole rps.
  st.Axes.UseUnits[0] = kFalse;
  st.Axes.DriveModel[0] = kPlainModel;
  st.Axes.SprCode[0] = 8;  // 20000 steps per revolution
  st.Axes.CustomSpr[0] = 20000;
  return st;
}

// The defaults give 20000 steps, one revolution at the configured steps per revolution, at 3 rps.
// Most table rows start from this and change only what they test.
ProgLine Move(int16_t type, int32_t dist = 20000, float speed = 3) {
  ProgLine l;
  l.InstType = type;
  l.FeedDist = dist;
  l.FeedSpeed = speed;
  return l;
}

struct TextCase {
  const char* name;
  std::function<void(AppState&, ProgLine&)> setup;
  const char* expected;
};

class RowTextTable : public ::testing::TestWithParam<TextCase> {};

// Every case builds its line on row 7 of a fresh state, so no case sees another case's edits.
TEST_P(RowTextTable, BuildsTheRowText) {
  const TextCase& c = GetParam();
  AppState st = MakeState();
  ProgLine l;
  c.setup(st, l);
  // Row 7 has no special meaning; any valid row would do.
  st.Prog[7] = l;
  auto text = LineText(st, 7);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->caption.toStdString(), c.expected);
}

// StepsPerUnit scales both parts of a move. With "inch" at 4000, 10000 steps gives 2.5 inch, and 3
// rps of 20000 steps gives 60000 steps/s, which is 15.0 ips.
void Units(AppState& st, const char* unit, int32_t perUnit) {
  st.Axes.UseUnits[0] = kTrue;
  st.Axes.UnitName[0] = QString::fromLatin1(unit);
  st.Axes.StepsPerUnit[0] = perUnit;
}

// The speed suffix is the unit name's first letter plus "ps": "rev" gives rps, "inch" gives ips,
// and an empty name gives a bare "ps". With units on, values get one decimal and a leading zero is
// dropped, so 10000/20000 rev prints as ".5". Without units, 0.2 rps rounds to "0", and any
// non-zero Direction means CCW.
const TextCase kRowTexts[] = {
    {"FeedStepsNoUnits", [](AppState&, ProgLine& l) { l = Move(kFeedLength); },
     "Axis 1:CW 20000 steps, 3 rps"},
    {"FeedRevUnits",
     [](AppState& st, ProgLine& l) { l = Move(kFeedLength); Units(st, "rev", 20000); },
     "Axis 1:CW 1.0 rev, 3.0 rps"},
    {"FeedInchUnits",
     [](AppState& st, ProgLine& l) { l = Move(kFeedLength, 10000); Units(st, "inch", 4000); },
     "Axis 1:CW 2.5 inch, 15.0 ips"},
    {"BelowOneUnitLosesLeadingZero",
     [](AppState& st, ProgLine& l) { l = Move(kFeedLength, 10000); Units(st, "rev", 20000); },
     "Axis 1:CW .5 rev, 3.0 rps"},
    {"EmptyUnitNameGivesBlankPs",
     [](AppState& st, ProgLine& l) { l = Move(kFeedLength); Units(st, "", 20000); },
     "Axis 1:CW 1.0 , 3.0 ps"},
    {"SlowSpeedRoundsToZero", [](AppState&, ProgLine& l) { l = Move(kFeedLength, 20000, 0.2f); },
     "Axis 1:CW 20000 steps, 0 rps"},
    {"CcwAnyNonZeroDirection", [](AppState&, ProgLine& l) { l = Move(kFeedLength); l.Direction = 5; },
     "Axis 1:CCW 20000 steps, 3 rps"},
    {"TwoSpeeds",
     [](AppState&, ProgLine& l) { l = Move(kFeedLengthSpeedChange); l.FeedSpeed2 = 1; },
     "Axis 1:CW 20000 steps, 3/1 rps"},
    {"SecondSpeedFromVariable",
     [](AppState&, ProgLine& l) {
       // The variable indices in these cases map to names FillMMINames supplies, as the expected
       // texts show: 0 is Dist1, 15 is Posn1, 16 is Posn2, 25 is Speed1, 26 is Speed2 and 35 is
       // Count1.
       l = Move(kFeedLengthSpeedChange);
       l.Speed2FromMMI = kTrue;
       l.MMISpeed2Var = 26;
     },
     "Axis 1:CW 20000 steps, 3 rps/Speed2"},
    {"FirstSpeedFromVariable",
     [](AppState&, ProgLine& l) {
       l = Move(kFeedLengthSpeedChange);
       l.FeedSpeed2 = 1;
       l.SpeedFromMMI = kTrue;
       // Only the first speed is taken from the variable. It becomes "spd=Speed1", while the fixed
       // second speed still prints as "/1 rps".
       l.MMISpeedVar = 25;
     },
     "Axis 1:CW 20000 steps, spd=Speed1/1 rps"},
    {"DistanceFromVariable",
     [](AppState&, ProgLine& l) { l = Move(kFeedLength); l.DistFromMMI = kTrue; l.MMIVar = 0; },
     "Axis 1:CW dist=Dist1, 3 rps"},
    {"PositionFromVariableNegative",
     [](AppState&, ProgLine& l) {
       l = Move(kFeedPosition);
       l.DistFromMMI = kTrue;
       l.MMIVar = 15;
       // Direction 1 on an absolute move puts a minus before the variable form, giving
       // "-posn=Posn1".
       l.Direction = 1;
     },
     "Axis 1:Abs move to -posn=Posn1, 3 rps"},
    {"FeedReturn", [](AppState&, ProgLine& l) { l = Move(kFeedReturn); },
     "Axis 1:CW 20000 steps, 3 rps, return"},
    {"WaitOneAndAHalf", [](AppState&, ProgLine& l) { l.InstType = kWaitTime; l.Duration = 150; },
     "Wait 1.5 seconds"},
    {"WaitWhole", [](AppState&, ProgLine& l) { l.InstType = kWaitTime; l.Duration = 100; },
     "Wait 1 seconds"},
    {"WaitHundredths", [](AppState&, ProgLine& l) { l.InstType = kWaitTime; l.Duration = 5; },
     "Wait 0.05 seconds"},
    {"SetOutputPulse",
     [](AppState&, ProgLine& l) {
       l.InstType = kSetOutput;
       l.IOnum = 1;
       l.IOcond = 2;
       l.Duration = 50;
     },
     "Axis 1:Set Output 2 high pulse 50 msec"},
    {"SetOutputHubTresk",
     [](AppState& st, ProgLine& l) {
       st.HubModel = 1;
       l.InstType = kSetOutput;
       l.Axis = 4;
       l.IOnum = 1;
       l.IOcond = 2;
       l.Duration = 50;
     },
     "Hub:Set Output 2 high pulse 50 msec"},
    {"SetOutputY1",
     [](AppState&, ProgLine& l) {
       l.InstType = kSetOutput;
       l.IOnum = 128;
       l.IOcond = 2;
       l.Duration = 50;
     },
     "Axis 1:Set Output Y1 high pulse 50 msec"},
    {"SetOutputOnWEdition",
     [](AppState& st, ProgLine& l) {
       st.Axes.DriveModel[0] = kWModel;
       l.InstType = kSetOutput;
       l.IOnum = 0;
       l.IOcond = 1;
     },
     "Axis 1:Set Output Y1 low"},
    {"FeedSetOutputDoublesPulse",
     [](AppState&, ProgLine& l) {
       l = Move(kFeedSetOutput);
       l.IOnum = 0;
       l.IOcond = 3;
       l.Duration = 25;
     },
     "Axis 1:CW 20000 steps, Out 1 low pulse 50 msec"},
    {"IfInputLow",
     [](AppState&, ProgLine& l) {
       l.InstType = kIfInput;
       l.IOnum = 2;
       l.IOcond = 1;
       l.GotoLine = 9;
     },
     "Axis 1:If Input 3 low, go to line 10"},
    {"IfInputXOnJEdition",
     [](AppState& st, ProgLine& l) {
       st.Axes.DriveModel[0] = kJModel;
       l.InstType = kIfInput;
       l.IOnum = 130;
       l.IOcond = 1;
       l.GotoLine = 9;
     },
     "Axis 1:If Input X2 low, go to line 10"},
    {"IfInputOperatorPanelForm",
     [](AppState&, ProgLine& l) {
       l.InstType = kIfInput;
       // With UseMMI set, the operator-panel form replaces the axis prefix and the input number,
       // and MsgText goes in parentheses.
       l.UseMMI = kTrue;
       l.GotoLine = 3;
       l.MsgText = QStringLiteral("Go?");
     },
     "If MMI=Yes, go to line 4 (Go?)"},
    {"WaitInputHubTresk",
     [](AppState& st, ProgLine& l) {
       st.HubModel = 1;
       l.InstType = kWaitInput;
       l.Axis = 4;
       l.IOnum = 2;
       l.IOcond = 2;
     },
     "Hub:Wait for Input 3 rising edge"},
    {"WaitInputAxis4OnEightAxisHub",
     [](AppState& st, ProgLine& l) {
       st.Axes.AxisName[4] = QStringLiteral("Axis 5");
       st.Axes.DriveModel[4] = kPlainModel;
       l.InstType = kWaitInput;
       l.Axis = 4;
       l.IOnum = 2;
       l.IOcond = 3;
     },
     "Axis 5:Wait for Input 3 falling edge"},
    {"WaitInputOperatorPanelForm",
     [](AppState&, ProgLine& l) {
       l.InstType = kWaitInput;
       l.UseMMI = kTrue;
       l.MsgText = QStringLiteral("Load part");
     },
     "Wait for MMI ENTER (Load part)"},
    {"SeekHomeCcwX2",
     [](AppState&, ProgLine& l) {
       l = Move(kSeekHome);
       l.Direction = 1;
       l.IOnum = 130;
       l.IOcond = 0;
     },
     "Axis 1:CCW seek home X2 high, 3 rps"},
    {"SensorReturn",
     [](AppState&, ProgLine& l) {
       l = Move(kFeedSensorReturn);
       l.IOnum = 0;
       l.IOcond = 2;
     },
     "Axis 1:CW to sensor 1 rising, 3 rps ,return"},
    {"SensorSafety",
     [](AppState&, ProgLine& l) {
       l = Move(kFeedSensorSafety);
       l.Direction = 1;
       l.IOnum = 3;
       l.IOcond = 3;
     },
     "Axis 1:CCW to sensor 4 falling, 3 rps"},
    {"MultiIfAnd",
     [](AppState&, ProgLine& l) {
       l.InstType = kIfInputMulti;
       // CareMask 7 picks inputs 1 to 3 and LevelMask 5 sets bits 0 and 2. So 1 and 3 must be high
       // and 2 low, joined by "and" because AndInputs is set.
       l.CareMask = 7;
       l.LevelMask = 5;
       l.AndInputs = kTrue;
       l.GotoLine = 4;
     },
     "Axis 1:If input 1,3 high and 2 low goto 5"},
    {"MultiIfOnlyHigh",
     [](AppState&, ProgLine& l) {
       l.InstType = kIfInputMulti;
       l.CareMask = 3;
       l.LevelMask = 3;
       l.GotoLine = 4;
     },
     "Axis 1:If input 1,2 high goto 5"},
    {"MultiIfInterleavesXInputs",
     [](AppState& st, ProgLine& l) {
       st.HubModel = 1;
       l.InstType = kIfInputMulti;
       l.Axis = 4;
       l.CareMask = 3;
       // The X masks are listed alongside the plain ones, one pair per bit: 1, X0, 2, X1.
       l.XCareMask = 3;
       l.LevelMask = 3;
       l.XLevelMask = 3;
       l.GotoLine = 0;
     },
     "Hub:If input 1,X0,2,X1 high goto 1"},
    {"MultiIfIllegal", [](AppState&, ProgLine& l) { l.InstType = kIfInputMulti; },
     "Illegal Multi-If Input"},
    {"MultiWaitOnlyLowX",
     [](AppState&, ProgLine& l) {
       l.InstType = kWaitInputMulti;
       l.XCareMask = 1;
     },
     "Axis 1:Wait input X0 low"},
    {"MultiWaitOr",
     [](AppState&, ProgLine& l) {
       l.InstType = kWaitInputMulti;
       l.CareMask = 3;
       // AndInputs is unset here, so the two conditions are joined with "or".
       l.LevelMask = 1;
     },
     "Axis 1:Wait input 1 high or 2 low"},
    {"MultiWaitIllegal", [](AppState&, ProgLine& l) { l.InstType = kWaitInputMulti; },
     "Illegal Multi-Wait Input"},
    {"RepeatDisplayCount",
     [](AppState&, ProgLine& l) {
       l.InstType = kRepeat;
       l.RepeatCount = 10;
       // On a Repeat line, SpeedFromMMI adds ", display count".
       l.SpeedFromMMI = kTrue;
     },
     "Repeat 10 times, display count"},
    {"RepeatFromVariable",
     [](AppState&, ProgLine& l) {
       l.InstType = kRepeat;
       l.UseMMI = kTrue;
       l.MMIVar = 35;
     },
     "Repeat (Count1)"},
    {"CommentDoublesAmpersand",
     [](AppState&, ProgLine& l) { l.InstType = kComment; l.MsgText = QStringLiteral("A&B"); },
     "A&&B"},
    {"YesNoPrompt",
     [](AppState&, ProgLine& l) {
       l.InstType = kMMIPrompt;
       l.SubType = 5;
       l.GotoLine = 11;
       l.MsgText = QStringLiteral("Continue?");
     },
     "MMI(branch on yes to line 12): \"Continue?\""},
    {"MenuPromptKeepsAmpersand",
     [](AppState&, ProgLine& l) {
       l.InstType = kMMIPrompt;
       l.SubType = 6;
       l.MsgText = QStringLiteral("A&B");
     },
     "MMI Menu: \"A&B\""},
    {"StartCcw",
     [](AppState&, ProgLine& l) {
       l = Move(kStartStop);
       // SubType 3 starts the axis, with Direction 1 giving ccw, and SubType 0 stops all motion.
       l.SubType = 3;
       l.Direction = 1;
     },
     "Start Axis 1 ccw, 3 rps"},
    {"StopAllMotion", [](AppState&, ProgLine& l) { l.InstType = kStartStop; l.SubType = 0; },
     "Stop all motion"},
    {"ChangeCurrent", [](AppState&, ProgLine& l) { l.InstType = kSetCurrent; l.Amps = 1.5f; },
     "Axis 1:Change current to 1.50 A"},
    {"SetPositionNegative",
     [](AppState&, ProgLine& l) { l = Move(kSetPosition, 500); l.Direction = 1; },
     "Axis 1:Set abs posn = -500 steps"},
    {"ResumeCurrent", [](AppState&, ProgLine& l) { l.InstType = kMotorOnOff; l.MotorOn = kTrue; },
     "Axis 1:Resume normal current"},
    {"SaveAbsPosition", [](AppState&, ProgLine& l) { l.InstType = kLearnPosition; l.MMIVar = 16; },
     "Axis 1:Save abs position to Posn2"},
    {"IfMoving", [](AppState&, ProgLine& l) { l.InstType = kIfMoving; l.GotoLine = 0; },
     "Axis 1: if moving go to line 1"},
    {"AxisOutOfRangeIsUnnamed",
     [](AppState&, ProgLine& l) { l = Move(kFeedLength); l.Axis = 40; l.MMIVar = -3; },
     ":CW 20000 steps, 3 rps"},
    {"VariableOutOfRangeIsEmpty",
     [](AppState&, ProgLine& l) { l.InstType = kLearnPosition; l.MMIVar = 77; },
     "Axis 1:Save abs position to "},
    {"NoneIsEmpty", [](AppState&, ProgLine& l) { l.InstType = kNone; }, ""},
};

INSTANTIATE_TEST_SUITE_P(Examples, RowTextTable, ::testing::ValuesIn(kRowTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RowText, TypesWithoutTextKeepTheCaption) {
  AppState st = MakeState();
  // Types 32 and -1 lie outside the range that OnlyPromptsAreCutToWidth walks, and the two named
  // types are inside it but have no text either. All four give nullopt.
  for (int16_t type : {int16_t(kFollowKnob), int16_t(kMenuPrompt), int16_t(32), int16_t(-1)}) {
    st.Prog[0].InstType = type;
    EXPECT_FALSE(LineText(st, 0).has_value()) << type;
  }
  EXPECT_FALSE(LineText(st, -1).has_value());
  // kRecordCount is one past the last row, so it is out of range, just like -1.
  EXPECT_FALSE(LineText(st, kRecordCount).has_value());
}

TEST(RowText, OnlyPromptsAreCutToWidth) {
  AppState st = MakeState();
  for (int16_t type = 0; type < 32; ++type) {
    st.Prog[0].InstType = type;
    auto t = LineText(st, 0);
    if (t) {
      // Types that return no text are skipped, so the flag is checked only on real captions and
      // must be true for the MMI prompt alone.
      EXPECT_EQ(t->cutToWidth, type == kMMIPrompt) << type;
    }
  }
}

TEST(RowText, CutDropsCharactersFromTheEndUntilItFits) {
  // Each character counts 7 wide. The 10-character caption needs 70, so at 69 one character goes.
  // At 30, "MMI: " needs 35, so only "MMI:" (28) fits, and a negative width leaves nothing.
  auto width = [](const QString& s) { return static_cast<int>(s.size()) * 7; };
  EXPECT_EQ(CutToWidth(QStringLiteral("MMI: \"abc\""), 70, width), QStringLiteral("MMI: \"abc\""));
  EXPECT_EQ(CutToWidth(QStringLiteral("MMI: \"abc\""), 69, width), QStringLiteral("MMI: \"abc"));
  EXPECT_EQ(CutToWidth(QStringLiteral("MMI: \"abc\""), 30, width), QStringLiteral("MMI:"));
  EXPECT_EQ(CutToWidth(QStringLiteral("abc"), -5, width), QString());
}

TEST(Names, InputNames) {
  AxisConfig cfg;
  cfg.DriveModel[0] = kPlainModel;
  cfg.DriveModel[1] = kWModel;
  cfg.DriveModel[2] = kJModel;
  struct {
    int code, axis;
    const char* expected;
  } cases[] = {
      {130, 0, "X2"}, {10, 0, "X2"}, {2, 0, "3"},  {2, 1, "X3"}, {2, 2, "X3"},
      {130, 1, "X2"}, {128, 0, "X0"}, {8, 1, "X0"}, {7, 0, "8"},  {0, 99, "1"},
  };
  // The table shows the same code named differently by drive model: code 2 is "3" on the plain
  // drive but "X3" on the W and J drives. Axis 99, out of range, still gives plain "1" for code 0.
  for (const auto& c : cases)
    EXPECT_EQ(InputName(cfg, c.code, c.axis).toStdString(), c.expected) << c.code << "/" << c.axis;
}

TEST(Names, IdlePercentAndSeconds) {
  const char* idle[] = {"0%", "25%", "50%", "100%"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(IdlePercentText(i).toStdString(), idle[i]);
  // Only indices 0 to 3 have a percentage; anything outside gives an empty string.
  EXPECT_TRUE(IdlePercentText(4).isEmpty());
  EXPECT_TRUE(IdlePercentText(-1).isEmpty());

  struct {
    int32_t d;
    const char* s;
  } secs[] = {{150, "1.5"}, {100, "1"}, {5, "0.05"}, {0, "0"}, {10, "0.1"}, {-250, "-2.5"},
              {2147483647, "21474836.47"}};
  // The largest int32, 2147483647, keeps all its digits as 21474836.47, and negatives keep their
  // sign.
  for (const auto& c : secs) EXPECT_EQ(WaitSecondsText(c.d).toStdString(), c.s) << c.d;
  // Each of the three ampersands in "&a&&" is doubled, giving six.
  EXPECT_EQ(DoubleAmps(QStringLiteral("&a&&")), QStringLiteral("&&a&&&&"));
}

}  // namespace
}  // namespace kav
