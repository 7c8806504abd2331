// Load -> fields -> store of the flow dialogs' rules, without windows.
#include <gtest/gtest.h>

#include "defaultstate.h"
#include "dialogs/flow/ifinputrules.h"
#include "dialogs/flow/learnposrules.h"
#include "dialogs/flow/linetargetrules.h"
#include "dialogs/flow/repeatrules.h"
#include "dialogs/flow/setoutputrules.h"
#include "dialogs/flow/waitinputrules.h"
#include "dialogs/flow/waittimerules.h"

namespace kav {
namespace {

class FlowRules : public ::testing::Test {
 protected:
  FlowRules() {
    test::DefaultState(st);
  }
  ProgLine& Line(int row) {
    st.CurLine = static_cast<int16_t>(row);
    return st.Prog[row];
  }
  // Runs OK's rules: check, clean-up, type, store. False when refused.
  template <class R>
  bool Ok(const R& rules, typename R::Fields f, ProgLine& line) {
    if (!rules.Check(f, st).ok) return false;
    f = rules.CleanUp(f, st);
    line.InstType = rules.Type(f);
    rules.Store(f, line, st);
    return true;
  }
  AppState st;
};

// ---- Line targets ----------------------------------------------------------

TEST_F(FlowRules, LineTargetsLoadTheDefaultTargetAndStoreTheCleanedBox) {
  struct Case {
    LineMember m;
    int row;
    int16_t gotoLine;
    const char* shown;
    const char* typed;
    int16_t stored;
  };
  const Case cases[] = {
      {LineMember::GoTo, 4, kNoTarget, "1", "0", 0},
      {LineMember::Call, 0, kNoTarget, "2", "300", 199},
      {LineMember::IfMoving, 9, 41, "42", "7.5", 7},
      {LineMember::GoTo, 9, 41, "42", "6.5", 5},
      {LineMember::ResetLoop, 0, kNoTarget, "2", "7.5", 6},
      {LineMember::ResetLoop, 3, 2, "3", "12abc", 11},
      {LineMember::ResetLoop, 3, 2, "3", "-3", 0},
  };
  for (const Case& c : cases) {
    const LineTargetRules rules(c.m);
    ProgLine& l = Line(c.row);
    l.GotoLine = c.gotoLine;
    LineTargetFields f = rules.Load(l, st);
    EXPECT_EQ(f.lineText, c.shown) << c.shown;
    f.lineText = c.typed;
    ASSERT_TRUE(Ok(rules, f, l));
    EXPECT_EQ(l.GotoLine, c.stored) << c.typed;
    EXPECT_EQ(l.InstType, MemberInfo(c.m).type);
  }
}

TEST_F(FlowRules, LineTargetMembersWriteOnlyTheirFields) {
  ProgLine& l = Line(5);
  l.ProceedAtOnce = kTrue;
  l.Axis = 6;
  st.HubModel = 1;  // four axes: Axis 6 is no entry
  const ProgLine before = l;

  const GoToRules go;
  LineTargetFields f = go.Load(l, st);
  EXPECT_FALSE(f.wait);
  f.wait = true;
  ASSERT_TRUE(Ok(go, f, l));
  EXPECT_EQ(l.ProceedAtOnce, kFalse);
  EXPECT_EQ(l.Axis, 6);

  l = before;
  const IfMovingRules moving;
  f = moving.Load(l, st);
  EXPECT_EQ(f.axis, 0);
  ASSERT_TRUE(Ok(moving, f, l));
  EXPECT_EQ(l.Axis, 0);
  EXPECT_EQ(l.ProceedAtOnce, kTrue);

  l = before;
  const CallRules call;
  ASSERT_TRUE(Ok(call, call.Load(l, st), l));
  ProgLine want = before;
  want.InstType = kCall;
  want.GotoLine = l.GotoLine;
  EXPECT_EQ(l, want);
}

// ---- Wait Input and If Input -------------------------------------------------

TEST_F(FlowRules, WaitInputNewLineAndSingleStore) {
  ProgLine& l = Line(2);
  st.Axes.DriveModel[0] = 1;
  const WaitInputRules rules;
  WaitInputFields f = rules.Load(l, st);
  EXPECT_FALSE(f.multi);
  EXPECT_EQ(f.ioNum, 0);
  EXPECT_EQ(f.ioCond, 1);
  EXPECT_FALSE(f.jog);
  EXPECT_FALSE(WaitInputRules::Enables(f, st).jogValues);
  // An X input on a drive without X inputs becomes input 1.
  f.ioNum = 130;
  f.ioCond = 3;
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_EQ(l.InstType, kWaitInput);
  EXPECT_EQ(l.IOnum, 0);
  EXPECT_EQ(l.IOcond, 3);
  EXPECT_EQ(l.UseMMI, kFalse);
}

TEST_F(FlowRules, WaitInputJogRules) {
  ProgLine& l = Line(0);
  st.Axes.DriveModel[0] = 1;   // jogs on inputs 5 and 6
  st.Axes.DriveModel[1] = 10;  // W edition: jogs on inputs 1 and 2
  st.Axes.SprCode[0] = 0;      // 200 steps/rev
  st.Axes.UseUnits[0] = kFalse;
  const WaitInputRules rules;
  WaitInputFields f = rules.Load(l, st);
  f.jog = true;
  WaitInputEnables en = WaitInputRules::Enables(f, st);
  EXPECT_FALSE(en.single[4]);
  EXPECT_FALSE(en.rows[5]);
  EXPECT_TRUE(en.single[0]);
  f.axis = 1;
  en = WaitInputRules::Enables(f, st);
  EXPECT_FALSE(en.single[1]);
  EXPECT_FALSE(en.rows[0]);
  EXPECT_TRUE(en.single[4]);
  // A jog input as the single input disables the jog box; a change of axis
  // that makes the selected input a jog input clears it.
  f.ioNum = 4;
  EXPECT_TRUE(WaitInputRules::Enables(f, st).jogBox);
  f = WaitInputRules::AxisChanged(f, st, 0);
  EXPECT_FALSE(f.jog);
  EXPECT_FALSE(WaitInputRules::Enables(f, st).jogBox);
  // The speed is cut to whole 50 steps/s, never below 50 steps/s.
  EXPECT_EQ(WaitInputRules::AxisChanged({.speedText = "0.3", .accelText = "100"}, st, 0).speedText, "0.2500");
  EXPECT_EQ(WaitInputRules::AxisChanged({.speedText = "0.1", .accelText = "100"}, st, 0).speedText, "0.2500");
}

// The jog boxes show a speed to four decimals and an acceleration in user
// units as whole units, so an untouched OK stores the line's own values; a
// box the user changed is cleaned and stored, and keeps on the next OK.
TEST_F(FlowRules, WaitInputUntouchedJogBoxesKeepTheLine) {
  st.Axes.SprCode[0] = 16;
  st.Axes.CustomSpr[0] = 20020;  // 1 rev/s is 20020 steps/s, off the 50 steps/s grid
  st.Axes.UseUnits[0] = kFalse;
  ProgLine& l = Line(1);
  l.Axis = 0;
  l.JogSpeed = 1.0f;
  l.JogAccel = 100;
  WaitInputRules rules;
  ASSERT_TRUE(Ok(rules, rules.Load(l, st), l));
  EXPECT_EQ(l.JogSpeed, 1.0f);
  EXPECT_EQ(l.JogAccel, 100);
  // Typed again: cut to 20000 steps/s, "0.9990".
  WaitInputRules::Fields f = rules.Load(l, st);
  f.speedText = "1";
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_FLOAT_EQ(l.JogSpeed, 0.999f);
  const ProgLine edited = l;
  ASSERT_TRUE(Ok(rules, rules.Load(l, st), l));
  EXPECT_EQ(l, edited);
  // With user units of 900 steps at 200 steps/rev the acceleration shows in
  // whole units (100 rev/s^2 shows as 22, which reads back as 99).
  st.Axes.SprCode[0] = 0;
  st.Axes.UseUnits[0] = kTrue;
  st.Axes.StepsPerUnit[0] = 900;
  l.JogSpeed = 1.25f;
  ASSERT_EQ(rules.Load(l, st).accelText, "22");
  ASSERT_TRUE(Ok(rules, rules.Load(l, st), l));
  EXPECT_EQ(l.JogAccel, 100);
  EXPECT_EQ(l.JogSpeed, 1.25f);
}

TEST_F(FlowRules, WaitInputThreeInputDriveCannotJogAndHubHidesTheFrame) {
  st.HubModel = 1;
  st.Axes.DriveModel[2] = 44;
  ProgLine& l = Line(1);
  l.Axis = 2;
  l.JogActive = kTrue;
  const WaitInputRules rules;
  WaitInputFields f = rules.Load(l, st);
  EXPECT_FALSE(WaitInputRules::Enables(f, st).jogFrame);
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_EQ(l.JogActive, kFalse);
  f.axis = 4;
  EXPECT_FALSE(WaitInputRules::Enables(f, st).jogFrame);
}

TEST_F(FlowRules, SeveralInputsRefusedUntilOneTakesPartAndStoredWithoutTouchingTheSingle) {
  ProgLine& l = Line(3);
  st.Axes.DriveModel[0] = 1;
  l.IOnum = 5;
  l.IOcond = 2;
  l.XCareMask = 0x0F;
  l.XLevelMask = 0x03;
  const ProgLine before = l;
  const WaitInputRules rules;
  WaitInputFields f = rules.Load(l, st);
  f.multi = true;
  f.grid.fill(inputs::kDontCare);
  const Verdict v = rules.Check(f, st);
  ASSERT_FALSE(v.ok);
  EXPECT_EQ(v.message.text, "You must select at least one input to be high or low.");
  EXPECT_EQ(v.message.title, "Wait Input");
  EXPECT_EQ(l, before);
  f.grid[0] = inputs::kHi;
  f.andInputs = false;
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_EQ(l.InstType, kWaitInputMulti);
  EXPECT_EQ(l.CareMask, 1);
  EXPECT_EQ(l.AndInputs, kFalse);
  EXPECT_EQ(l.XCareMask, 0);  // the drive has no X inputs
  EXPECT_EQ(l.IOnum, 5);
  EXPECT_EQ(l.IOcond, 2);
}

TEST_F(FlowRules, IfInputLoadAndStore) {
  st.Axes.DriveModel[0] = 21;  // JX
  ProgLine& l = Line(0);
  l.InstType = kWaitInput;
  l.IOcond = 2;  // from a Wait Input line: shows high
  l.GotoLine = kNoTarget;
  l.IOnum = 131;
  l.ProceedAtOnce = kTrue;
  const IfInputRules rules;
  IfInputFields f = rules.Load(l, st);
  EXPECT_FALSE(f.low);
  EXPECT_EQ(f.lineText, "2");
  EXPECT_FALSE(f.wait);
  f.lineText = "250";
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_EQ(l.InstType, kIfInput);
  EXPECT_EQ(l.IOcond, 0);
  EXPECT_EQ(l.IOnum, 131);
  EXPECT_EQ(l.GotoLine, 199);
  EXPECT_EQ(l.ProceedAtOnce, kTrue);
  // On a W edition X3 becomes input 1.
  st.Axes.DriveModel[0] = 10;
  f = rules.Load(l, st);
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_EQ(l.IOnum, 0);
  // A damaged IOnum shows input 1.
  l.IOnum = 77;
  EXPECT_EQ(rules.Load(l, st).ioNum, 0);
}

// ---- Repeat, Wait Time, Set Output, Learn Position, Comment -------------------

TEST_F(FlowRules, RepeatCountCleanUp) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "1"}, {"abc", "1"}, {"0", "1"}, {"65536", "65535"}, {"12.5", "12"}, {"13.5", "14"}, {"1.4", "1"},
      {"1e99", "65535"}, {"-7", "1"},
  };
  for (const auto& [typed, want] : cases) EXPECT_EQ(RepeatRules::CleanUpCount(typed), want) << typed;
}

TEST_F(FlowRules, RepeatLoadAndStore) {
  ProgLine& l = Line(7);
  l.RepeatCount = 65536;
  l.Direction = 5;
  l.MMIVar = 77;
  l.UseMMI = kFalse;
  l.SpeedFromMMI = kFalse;
  const RepeatRules rules;
  RepeatFields f = rules.Load(l, st);
  EXPECT_EQ(f.countText, "65535");
  EXPECT_EQ(f.direction, -1);
  EXPECT_EQ(f.var, 0);
  EXPECT_TRUE(f.wait);
  // Not from the panel: the variable stays as it was.
  f.countText = "12.5";
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_EQ(l.RepeatCount, 12);
  EXPECT_EQ(l.MMIVar, 77);
  EXPECT_EQ(l.UseMMI, kFalse);
  EXPECT_EQ(l.Direction, 0);
  // From the panel: the count box still stores its number.
  f.fromPanel = true;
  f.var = 36;
  f.direction = 1;
  f.wait = false;
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_EQ(l.MMIVar, 36);
  EXPECT_EQ(l.UseMMI, kTrue);
  EXPECT_EQ(l.RepeatCount, 12);
  EXPECT_EQ(l.Direction, 1);
  EXPECT_EQ(l.ProceedAtOnce, kTrue);
  EXPECT_EQ(l.InstType, kRepeat);
}

TEST_F(FlowRules, WaitTime) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"2.5", "2.50", 250}, {"0", "0.01", 1}, {"", "0.01", 1}, {"x", "0.01", 1}, {"1000", "300.00", 30000},
      {"0.005", "0.01", 1}, {"1.235", "1.24", 124},
  };
  for (const auto& [typed, text, bar] : cases) {
    const WaitTimeFields f = WaitTimeRules::Normalise(typed);
    EXPECT_EQ(f.text, text) << typed;
    EXPECT_EQ(f.bar, bar) << typed;
  }
  const WaitTimeRules rules;
  ProgLine& l = Line(0);
  l.Duration = -4;
  WaitTimeFields f = rules.Load(l, st);
  EXPECT_EQ(l.Duration, 1);  // kept even after Cancel
  EXPECT_EQ(f.text, "0.01");
  l.Duration = 45000;
  f = rules.Load(l, st);
  EXPECT_EQ(f.text, "300.00");
  EXPECT_EQ(f.bar, 30000);
  f.text = "2.5";
  ASSERT_TRUE(Ok(rules, f, l));
  EXPECT_EQ(l.Duration, 250);
  EXPECT_EQ(l.InstType, kWaitTime);
}

TEST_F(FlowRules, SetOutputPulseWidthAndOutputs) {
  const std::pair<const char*, const char*> widths[] = {
      {"2.5", "5"}, {"499.5", "500"}, {"498.5", "498"}, {"1000", "500"}, {"", "5"}, {"x", "5"},
  };
  for (const auto& [typed, want] : widths) EXPECT_EQ(SetOutputRules::CleanPulseWidth(typed), want) << typed;

  st.Axes.DriveModel[0] = 21;  // Y outputs
  st.Axes.DriveModel[1] = 36;  // one output
  st.Axes.DriveModel[2] = 1;   // three outputs
  st.Axes.DriveModel[3] = 12;  // outputs called Y1..Y3
  EXPECT_EQ(OutputsOf(st, 0).shown.size(), 7u);
  EXPECT_TRUE(OutputsOf(st, 0).Shows(130));
  EXPECT_EQ(OutputsOf(st, 1).shown.size(), 1u);
  EXPECT_EQ(OutputsOf(st, 2).shown.size(), 3u);
  EXPECT_EQ(OutputsOf(st, 3).captions[0], "Y1");
  EXPECT_EQ(OutputsOf(st, 3).captions[3], "4");
  st.HubModel = 1;
  EXPECT_EQ(OutputsOf(st, 4).shown.size(), 4u);  // the hub's own four

  const SetOutputRules rules;
  ProgLine& l = Line(0);
  l.Axis = 1;
  l.IOnum = 2;         // hidden on a one-output drive
  l.IOcond = 9;        // damaged
  l.Duration = 1000;   // a Wait Time line's
  const SetOutputFields f = rules.Load(l, st);
  EXPECT_EQ(f.ioNum, 0);
  EXPECT_EQ(f.ioCond, 0);
  EXPECT_EQ(f.pwText, "500");
  EXPECT_EQ(l.IOnum, 2);  // the record is not changed by opening
  SetOutputFields g = f;
  g.ioNum = 128;       // Y1 on a drive without Y outputs
  g.axis = 2;
  g.pwText = "3";
  ASSERT_TRUE(Ok(rules, g, l));
  EXPECT_EQ(l.IOnum, 0);
  EXPECT_EQ(l.Axis, 2);
  EXPECT_EQ(l.Duration, 5);
  EXPECT_EQ(l.InstType, kSetOutput);
  l.Duration = 0;
  rules.Load(l, st);
  EXPECT_EQ(l.Duration, 1);
}

TEST_F(FlowRules, LearnPosAndComment) {
  st.HubModel = 1;
  ProgLine& l = Line(0);
  l.Axis = 4;
  l.MMIVar = -3;
  const LearnPosRules lp;
  LearnPosFields f = lp.Load(l, st);
  EXPECT_EQ(f.axis, 0);
  EXPECT_EQ(f.var, 0);
  f.var = 18;
  ASSERT_TRUE(Ok(lp, f, l));
  EXPECT_EQ(l.Axis, 0);
  EXPECT_EQ(l.MMIVar, 18);
  EXPECT_EQ(l.InstType, kLearnPosition);

  const CommentRules cm;
  l.MsgText = QString(80, u'x');
  EXPECT_EQ(cm.Load(l, st).text, QString(27, u'x'));
  ASSERT_TRUE(Ok(cm, CommentFields{"say \"hi\""}, l));
  EXPECT_EQ(l.MsgText, "say 'hi'");
  EXPECT_EQ(l.InstType, kComment);
  ASSERT_TRUE(Ok(cm, CommentFields{""}, l));
  EXPECT_EQ(l.MsgText, "");
}

}  // namespace
}  // namespace kav
