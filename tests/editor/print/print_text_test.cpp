// Printed listing texts, line by line, against worked examples: items,
// columns, every instruction type, header, hardware section and indentation.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "defaultstate.h"
#include "editor/print/printtext.h"
#include "model/appstate.h"
#include "model/version.h"

namespace kav {
namespace {

// Drive model codes stored in Axes.DriveModel; the printed texts change with them, as the W and J
// cases below show by printing outputs with a Y prefix and, for W, numbered inputs with an X
// prefix.
constexpr int kPlainModel = 1;  // Ixo 2035: neither a W nor a J edition
constexpr int kWModel = 10;
constexpr int kJModel = 14;

// Axis 1 named "Axis 1", units off, 20000 steps per revolution, a drive that
// is neither W nor J; an empty program.
AppState MakeState() {
  // Each case gets a fresh state, so no setup lambda can leak into the next case; axis 1 with
  // units off makes every distance print in steps and every speed in rev/sec.
  AppState st;
  test::DefaultState(st);
  st.Axes.UseUnits[0] = kFalse;
  st.Axes.DriveModel[0] = kPlainModel;
  st.Axes.SprCode[0] = 8;  // 20000 steps per revolution
  return st;
}

// The moves of the worked examples: 20000 steps at 3 rev/s, ramps of 100.
ProgLine Move(int16_t type) {
  // Fields not set here keep ProgLine's defaults, which the expected texts show as Axis 1 and the
  // cw direction; cases then override single fields.
  ProgLine l;
  l.InstType = type;
  l.FeedDist = 20000;
  l.FeedSpeed = 3;
  l.AccelRate = 100;
  l.DecelRate = 100;
  return l;
}

// A record holding only its type, for instructions whose texts take no move parameters; every
// other field keeps its default.
ProgLine Line(int16_t type) {
  ProgLine l;
  l.InstType = type;
  return l;
}

// Exactly n blanks, so expected texts spell out the leading width of continuation lines instead of
// counting spaces in a literal.
QString B(int n) { return QString(n, QLatin1Char(' ')); }

TEST(PrintItems, NumberItemsCarryTheirBlanks) {
  struct Case { double v; int digits; const char* want; };
  // Every item ends with one blank and starts with one for non-negative values, where a minus sign
  // takes that place; digits is the count of significant digits, so 50/3 at 7 gives 16.66667, -0.0
  // prints as 0, 1.2f at 7 hides the float's rounding error, and 16000000.0f stays in plain
  // notation.
  const Case cases[] = {
      {12, 15, " 12 "},         {-5, 15, "-5 "},           {0, 15, " 0 "},
      {-0.0, 15, " 0 "},        {0.1, 15, " 0.1 "},        {10 / 100.0, 15, " 0.1 "},
      {1.0f, 7, " 1 "},         {1.2f, 7, " 1.2 "},        {16000000.0f, 7, " 16000000 "},
      {5.25, 15, " 5.25 "},     {-2.5, 15, "-2.5 "},       {50.0 / 3, 7, " 16.66667 "},
  };
  for (const Case& c : cases) {
    // Streaming the value into the failure message names the case that broke.
    EXPECT_EQ(NumItem(c.v, c.digits), QString::fromLatin1(c.want)) << c.v;
  }
}

TEST(PrintItems, InstructionTextStartsInOneColumnForAllLineNumbers) {
  for (int line : {0, 8, 9, 98, 99, 199}) {
    // The lead shrinks as the number grows, so for each of these lines number plus lead is 5 wide
    // at indentation 0 and 9 at indentation 4, and instruction text lines up in one column.
    EXPECT_EQ((PrintNumber(line) + PrintLead(line, 0)).size(), 5) << line + 1;
    EXPECT_EQ((PrintNumber(line) + PrintLead(line, 4)).size(), 9) << line + 1;
  }
  // Continuation lines start 10 blanks after the lead.
  EXPECT_EQ(PrintContLead(4, 0), B(12));
  EXPECT_EQ(PrintContLead(11, 2), B(13));
  EXPECT_EQ(PrintContLead(150, 0), B(10));
}

// One printed record: the record to fill, the indentation PrintLine is given, the changes made to
// a fresh state, and the expected printed lines in order.
struct LineCase {
  const char* name;
  int line;    // record index
  int indent;
  // Receives the fresh state and a reference to the record at line, so it can change axis settings
  // and also replace the whole record by assignment.
  std::function<void(AppState&, ProgLine&)> setup;
  std::vector<QString> want;
};

void RunCases(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    // Each case gets its own state from MakeState, so axis changes in one case never reach
    // another.
    AppState st = MakeState();
    // The reference is taken before setup, so assignments inside the lambda land in the record
    // PrintLine then reads.
    ProgLine& rec = st.Prog[static_cast<size_t>(c.line)];
    c.setup(st, rec);
    const QStringList got = PrintLine(st, c.line, c.indent);
    // A count mismatch returns from RunCases and skips the remaining cases; joining the produced
    // lines with | shows the whole text in the message.
    ASSERT_EQ(got.size(), static_cast<qsizetype>(c.want.size())) << c.name << "\n" << got.join('|').toStdString();
    for (size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(got[static_cast<qsizetype>(i)].toStdString(), c.want[i].toStdString())
          << c.name << ", printed line " << i + 1;
    }
  }
}

// Line 5, indentation 0: Start is " 5   ".
const QString kStart5 = QStringLiteral(" 5   ");
const QString kCont5 = B(12);

TEST(PrintMoves, TextsOfEveryMoveType) {
  // The ramp clause that ends each single-line move here; accel and decel of 100 print as rev/s/s
  // while units are off.
  const QString ramps = QStringLiteral(", A=100 rev/s/s, D=100 rev/s/s");
  const QString head = kStart5 + "Axis 1: ";
  RunCases({
      {"feed to length", 4, 0, [](AppState&, ProgLine& r) { r = Move(kFeedLength); },
       {head + "Feed to Length(cw) 20,000 steps, V=3.000 rev/sec" + ramps}},
      {"zero distance prints an empty number", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kFeedLength); r.FeedDist = 0; r.Direction = 1; },
       {head + "Feed to Length(ccw)  steps, V=3.000 rev/sec" + ramps}},
      {"distance and speed from panel variables", 4, 0,
       [](AppState&, ProgLine& r) {
         // The expected text shows panel variable 0 as Dist1 and 25 as Speed1; with both set, the
         // steps and rev/sec figures are left out.
         r = Move(kFeedLength);
         r.DistFromMMI = kTrue; r.MMIVar = 0;
         r.SpeedFromMMI = kTrue; r.MMISpeedVar = 25;
       },
       {head + "Feed to Length(cw) distance = MMI(Dist1), V = MMI(Speed1)" + ramps}},
      {"feed & return", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kFeedReturn); r.ReturnSpeed = 3; r.Duration = 10; },
       {head + "Feed & Return(cw) 20,000 steps, V=3.000 rev/sec" + ramps,
        kCont5 + "Return speed=3.000 rev/sec, Return delay= 0.1  sec"}},
      {"feed to sensor, encoder index", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kFeedSensor); r.IOnum = 8; r.IOcond = 2; },
       {head + "Feed to Sensor(cw) 20,000 steps, V=3.000 rev/sec" + ramps,
        kCont5 + "To encoder index  rising edge"}},
      {"feed to sensor, X input", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kFeedSensor); r.IOnum = 130; r.IOcond = 1; },
       {head + "Feed to Sensor(cw) 20,000 steps, V=3.000 rev/sec" + ramps,
        kCont5 + "To input X2 low"}},
      {"feed to sensor with safety limit", 4, 0,
       [](AppState&, ProgLine& r) {
         // IOnum 2 with IOcond 0 prints as input 3 high, and the safety distance gets a third line
         // of its own.
         r = Move(kFeedSensorSafety); r.IOnum = 2; r.IOcond = 0;
         r.SafetyLimitDist = 5000; r.GotoLine = 39;
       },
       {head + "Feed to Sensor(cw) 20,000 steps, V=3.000 rev/sec" + ramps,
        kCont5 + "To input 3 high",
        kCont5 + "If move distance exceeds safety limit of 5,000 steps stop motor and go to line 40 "}},
      {"feed to sensor & return names input 8 too", 4, 0,
       [](AppState&, ProgLine& r) {
         // Duration counts hundredths of a second here, so 250 prints 2.5 sec; IOnum 8 names X0 in
         // this type while plain Feed to Sensor prints 8 as the encoder index, and IOcond 3 prints
         // falling edge.
         r = Move(kFeedSensorReturn); r.ReturnSpeed = 1.5f; r.Duration = 250; r.IOnum = 8; r.IOcond = 3;
       },
       {head + "Feed to Sensor & Return(cw) 20,000 steps, V=3.000 rev/sec" + ramps,
        kCont5 + "Return speed=1.500rev/sec, Return delay= 2.5  sec.  To input X0 falling edge"}},
      {"seek home: 20 blanks before the sensor, also indented", 4, 6,
       [](AppState&, ProgLine& r) { r = Move(kSeekHome); r.Direction = 1; r.IOnum = 6; r.IOcond = 0; },
       {QStringLiteral(" 5 ") + B(8) + "Axis 1: Seek Home(ccw) , V=3.000 rev/sec" + ramps,
        B(20) + "To encoder index  high"}},
      {"seek home on an input", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kSeekHome); r.IOnum = 1; r.IOcond = 3; },
       {head + "Seek Home(cw) , V=3.000 rev/sec" + ramps, B(20) + "To input 2 falling edge"}},
      {"feed to position, negative", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kFeedPosition); r.Direction = 1; },
       {head + "Feed to Abs Position -20,000 steps, V=3.000 rev/sec" + ramps}},
      {"feed to position from a panel variable, negative", 4, 0,
       [](AppState&, ProgLine& r) {
         // Panel variable 15 prints as Posn1; Direction 1 puts the minus sign before the word
         // distance.
         r = Move(kFeedPosition); r.Direction = 1; r.DistFromMMI = kTrue; r.MMIVar = 15;
       },
       {head + "Feed to Abs Position -distance = MMI(Posn1), V=3.000 rev/sec" + ramps}},
      {"start", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kStartStop); r.SubType = 3; r.Direction = 1; },
       {head + "Start ccw, V=3.000 rev/sec, A=100 rev/s/s"}},
      {"stop an axis", 4, 0, [](AppState&, ProgLine& r) { r = Move(kStartStop); r.SubType = 2; },
       {head + "Stop"}},
      {"change speed", 4, 0, [](AppState&, ProgLine& r) { r = Move(kStartStop); r.SubType = 1; },
       {head + "Change speed to, V=3.000 rev/sec"}},
      {"stop all motion has no axis", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kStartStop); r.SubType = 7; },
       {kStart5 + "Stop all motion"}},
  });
}

TEST(PrintMoves, TwoLineTexts) {
  // With a second clause the move takes two lines: the first ends each clause with a period, and
  // the ramps move to the continuation line.
  const QString head = kStart5 + "Axis 1: Feed to Length(cw) 20,000 steps, V=3.000 rev/sec.";
  const QString ramps = kCont5 + "A=100 rev/s/s, D=100 rev/s/s.";
  RunCases({
      {"change of speed", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kFeedLengthSpeedChange); r.FeedSpeed2 = 0.5f; r.FeedDist2 = 10000; },
       {head + "  Change to 0.500 rev/sec at 10,000 steps.", ramps}},
      {"change of speed, both from panel variables", 4, 0,
       [](AppState&, ProgLine& r) {
         // Variable 26 prints as Speed2 and 2 as Dist3, replacing both the speed and the distance
         // of the change.
         r = Move(kFeedLengthSpeedChange);
         r.Speed2FromMMI = kTrue; r.MMISpeed2Var = 26;
         r.Dist2FromMMI = kTrue; r.MMIDist2Var = 2;
       },
       {head + "  Change to MMI(Speed2)at MMI(Dist3).", ramps}},
      {"first speed from a panel variable", 4, 0,
       [](AppState&, ProgLine& r) {
         // A panel speed on the first clause prints with two blanks before it and no rev/sec
         // figure, while the change still prints its numbers.
         r = Move(kFeedLengthSpeedChange); r.SpeedFromMMI = kTrue; r.MMISpeedVar = 25;
         r.FeedSpeed2 = 1; r.FeedDist2 = 1000;
       },
       {kStart5 + "Axis 1: Feed to Length(cw) 20,000 steps,  V = MMI(Speed1).  Change to 1.000 rev/sec at 1,000 steps.",
        ramps}},
      {"set output at the end of the move", 4, 0,
       [](AppState&, ProgLine& r) { r = Move(kFeedSetOutput); r.IOnum = 0; r.IOcond = 0; },
       {head + "  Set Output 1 high at end of move.", ramps}},
      {"pulse during the move, second distance from a variable", 4, 0,
       [](AppState&, ProgLine& r) {
         // Code 128 prints as output Y1 and IOcond 3 as a low pulse; in this type Duration prints
         // doubled, 25 as 50 msec, and Speed2FromMMI set makes the output switch at a distance,
         // here variable 1 or Dist2, instead of at the end of the move.
         r = Move(kFeedSetOutput); r.IOnum = 128; r.IOcond = 3; r.Duration = 25;
         r.Speed2FromMMI = kTrue; r.Dist2FromMMI = kTrue; r.MMIDist2Var = 1;
       },
       {head + "  Set Output Y1 low pulse 50 msecat MMI(Dist2).", ramps}},
      {"pulse during the move at a distance", 4, 0,
       [](AppState&, ProgLine& r) {
         // IOcond 2 is a high pulse, 5 doubled to 10 msec, at FeedDist2 of 2,500 steps because
         // Speed2FromMMI is set without Dist2FromMMI.
         r = Move(kFeedSetOutput); r.IOnum = 2; r.IOcond = 2; r.Duration = 5;
         r.Speed2FromMMI = kTrue; r.FeedDist2 = 2500;
       },
       {head + "  Set Output 3 high pulse 10 msec at 2,500 steps.", ramps}},
      {"W edition names outputs with Y", 4, 0,
       [](AppState& st, ProgLine& r) {
         // On the W model IOnum 3 prints as Y4, where the plain model prints 4.
         st.Axes.DriveModel[0] = kWModel; r = Move(kFeedSetOutput); r.IOnum = 3; r.IOcond = 1;
       },
       {head + "  Set Output Y4 low at end of move.", ramps}},
      {"lead follows the line number and indentation", 99, 4,
       [](AppState&, ProgLine& r) { r = Move(kFeedSetOutput); r.IOnum = 0; },
       {QStringLiteral(" 100 ") + B(4) + "Axis 1: Feed to Length(cw) 20,000 steps, V=3.000 rev/sec.  Set Output 1 high at end of move.",
        B(14) + "A=100 rev/s/s, D=100 rev/s/s."}},
  });
}

TEST(PrintMoves, UserUnits) {
  // Axis 1 in inches: 4000 steps per inch, 20000 steps per revolution.
  auto inches = [](AppState& st) {
    // Four thousand steps per inch against 20000 steps per revolution makes one revolution 5
    // inches.
    st.Axes.UseUnits[0] = kTrue;
    st.Axes.UnitName[0] = QStringLiteral("inch");
    st.Axes.StepsPerUnit[0] = 4000;
  };
  // Worked: 10000 steps over 4000 is 2.5 inch, 3 rev/s times 5 is 15.0 ips, and ramps of 100
  // rev/s/s give 500.0 inch/s/s; 2000 steps gives .5, printed with no leading zero.
  RunCases({
      {"feed to length", 4, 0,
       [&](AppState& st, ProgLine& r) { inches(st); r = Move(kFeedLength); r.FeedDist = 10000; },
       {kStart5 + "Axis 1: Feed to Length(cw) 2.5 inch, 15.0 ips, A=500.0 inch/s/s, D=500.0 inch/s/s"}},
      {"below one unit, no leading zero", 4, 0,
       [&](AppState& st, ProgLine& r) { inches(st); r = Move(kSetPosition); r.FeedDist = 2000; },
       {kStart5 + "Axis 1: Set abs position = .5 inch"}},
      {"change of speed", 4, 0,
       [&](AppState& st, ProgLine& r) {
         // The change prints 1 rev/s as 5.0 ips and 6000 steps as 1.5 inch, while the full 20000
         // steps prints as 5.0 inch.
         inches(st); r = Move(kFeedLengthSpeedChange); r.FeedSpeed2 = 1; r.FeedDist2 = 6000;
       },
       {kStart5 + "Axis 1: Feed to Length(cw) 5.0 inch, 15.0 ips.  Change to 5.0 ips at 1.5 inch.",
        kCont5 + "A=500.0 inch/s/s, D=500.0 inch/s/s."}},
      {"safety distance", 4, 0,
       [&](AppState& st, ProgLine& r) {
         inches(st); r = Move(kFeedSensorSafety); r.SafetyLimitDist = 8000; r.GotoLine = 0;
         r.FeedDist = 4000;
       },
       {kStart5 + "Axis 1: Feed to Sensor(cw) 1.0 inch, 15.0 ips, A=500.0 inch/s/s, D=500.0 inch/s/s",
        kCont5 + "To input 1 high",
        kCont5 + "If move distance exceeds safety limit of 2.0 inch stop motor and go to line 1 "}},
  });
}

TEST(PrintOther, TextsOfFlowIoCurrentAndPanelLines) {
  const QString s12 = QStringLiteral(" 12    ");  // line 12, indentation 2
  const QString c12 = B(13);
  // Set Output prints Duration as given, 50 and 7 msec, unlike the doubled pulse of a Feed & Set
  // Output move; the J model names output IOnum 2 as Y3.
  RunCases({
      {"wait time", 4, 0, [](AppState&, ProgLine& r) { r = Line(kWaitTime); r.Duration = 150; },
       {kStart5 + "Wait Time 1.5 seconds"}},
      {"wait input", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kWaitInput); r.IOnum = 129; r.IOcond = 2; },
       {kStart5 + "Axis 1: Wait for Input X1 rising edge"}},
      {"wait input, panel form with jogging, ignores the input", 4, 0,
       [](AppState&, ProgLine& r) {
         // With UseMMI the text waits for the panel's ENTER key and shows MsgText, IOnum 3 is not
         // printed, and Direction 1 adds the jogging line.
         r = Line(kWaitInput); r.UseMMI = kTrue; r.MsgText = "Load part"; r.Direction = 1; r.IOnum = 3;
       },
       {kStart5 + "Axis 1: Wait for MMI ENTER: \"Load part\"",
        kCont5 + "Allow jogging on MMI arrow keys."}},
      {"go to", 4, 0, [](AppState&, ProgLine& r) { r = Line(kGoTo); r.GotoLine = 11; },
       {kStart5 + "Go To Line 12 "}},
      {"repeat with the count shown", 11, 2,
       [](AppState&, ProgLine& r) { r = Line(kRepeat); r.RepeatCount = 10; r.SpeedFromMMI = kTrue; },
       {s12 + "Repeat 10 times, display count"}},
      {"repeat from a panel variable", 11, 2,
       [](AppState&, ProgLine& r) { r = Line(kRepeat); r.UseMMI = kTrue; r.MMIVar = 35; },
       {s12 + "Repeat (MMI Count1)"}},
      {"end repeat", 4, 0, [](AppState&, ProgLine& r) { r = Line(kEndRepeat); },
       {kStart5 + "End Repeat"}},
      {"set output", 4, 0, [](AppState&, ProgLine& r) { r = Line(kSetOutput); r.IOnum = 0; },
       {kStart5 + "Axis 1: Set Output 1 high"}},
      {"set output pulse", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kSetOutput); r.IOnum = 1; r.IOcond = 2; r.Duration = 50; },
       {kStart5 + "Axis 1: Set Output 2 high pulse 50 msec"}},
      {"set output Y1 from code 128", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kSetOutput); r.IOnum = 128; r.IOcond = 3; r.Duration = 7; },
       {kStart5 + "Axis 1: Set Output Y1 low pulse 7 msec"}},
      {"set output on a J edition", 4, 0,
       [](AppState& st, ProgLine& r) { st.Axes.DriveModel[0] = kJModel; r = Line(kSetOutput); r.IOnum = 2; r.IOcond = 1; },
       {kStart5 + "Axis 1: Set Output Y3 low"}},
      {"if input", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kIfInput); r.IOnum = 2; r.IOcond = 1; r.GotoLine = 9; },
       {kStart5 + "Axis 1: If Input 3 low go to line 10 "}},
      {"if input, panel form ignores the input", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kIfInput); r.UseMMI = kTrue; r.IOnum = 2; r.GotoLine = 4; },
       {kStart5 + "Axis 1: If MMI YES, go to line 5 "}},
      {"comment", 4, 0, [](AppState&, ProgLine& r) { r = Line(kComment); r.MsgText = "A&B"; },
       {kStart5 + "  Comment: \"A&B\""}},
      {"empty comment", 4, 0, [](AppState&, ProgLine& r) { r = Line(kComment); },
       {kStart5 + "  Comment: \"\""}},
      {"resume current", 4, 0, [](AppState&, ProgLine& r) { r = Line(kMotorOnOff); r.MotorOn = kTrue; },
       {kStart5 + "Axis 1: Resume normal motor current"}},
      {"disable motor", 4, 0, [](AppState&, ProgLine& r) { r = Line(kMotorOnOff); },
       {kStart5 + "Axis 1: Disable motor (motor turns freely)"}},
      {"set position, negative", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kSetPosition); r.FeedDist = 20000; r.Direction = 1; },
       {kStart5 + "Axis 1: Set abs position = -20,000 steps"}},
      {"set position from a variable, negative", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kSetPosition); r.DistFromMMI = kTrue; r.MMIVar = 16; r.Direction = 1; },
       {kStart5 + "Axis 1: Set abs position = -distance = MMI(Posn2)"}},
      {"follow knob until an input", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kFollowKnob); r.IOnum = 2; r.IOcond = 1; r.FeedDist = 20; },
       {kStart5 + "Follow knob until Input 3 low, 20 steps/count."}},
      {"follow knob until enter", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kFollowKnob); r.UseMMI = kTrue; r.FeedDist = 1500; },
       {kStart5 + "Follow knob until MMI ENTER. 1,500 steps/count."}},
      {"new current", 4, 0,
       [](AppState&, ProgLine& r) { r = Line(kSetCurrent); r.Amps = 1.5f; r.IdleCurrentCode = 2; },
       {kStart5 + "Axis 1: Change motor current to 1.50 A (50% idle)"}},
      {"reset loop", 4, 0, [](AppState&, ProgLine& r) { r = Line(kResetLoop); r.GotoLine = 2; },
       {kStart5 + "Reset repeat loop on line 3"}},
      {"save position", 4, 0, [](AppState&, ProgLine& r) { r = Line(kLearnPosition); r.MMIVar = 17; },
       {kStart5 + "Axis 1: Save abs position to Posn3"}},
      {"call", 4, 0, [](AppState&, ProgLine& r) { r = Line(kCall); r.GotoLine = 149; },
       {kStart5 + "Call subroutine on line 150"}},
      {"return", 4, 0, [](AppState&, ProgLine& r) { r = Line(kReturn); },
       {kStart5 + "Return from subroutine"}},
      {"if moving", 4, 0, [](AppState&, ProgLine& r) { r = Line(kIfMoving); r.GotoLine = 11; },
       {kStart5 + "Axis 1: if moving go to line  12 "}},
  });
}

TEST(PrintOther, MultiInputLines) {
  const QString s12 = QStringLiteral(" 12    Axis 1: ");
  // Builds a setup for a multi-input record: bit n of CareMask selects input n+1 and the same bit
  // of LevelMask picks high over low, with XCareMask and XLevelMask doing the same for inputs X0
  // upward; all picks and over or, and GotoLine 39 prints as 40.
  auto multi = [](int16_t type, int care, int level, int xcare, int xlevel, bool all) {
    return [=](AppState&, ProgLine& r) {
      r = Line(type);
      // The casts keep the bit patterns, so masks up to 0xFF and -1 fit the 16-bit fields.
      r.CareMask = static_cast<int16_t>(care); r.LevelMask = static_cast<int16_t>(level);
      r.XCareMask = static_cast<int16_t>(xcare); r.XLevelMask = static_cast<int16_t>(xlevel);
      r.AndInputs = ToFlag(all); r.GotoLine = 39;
    };
  };
  // Worked: care 7 and level 3 select inputs 1 and 2 high and input 3 low; X0 is listed after
  // input 1 and before input 2 or 3; If joins items with and or or, the Wait form joins some with
  // a bare comma as in 1,X0 and 2, and a record selecting no input prints the Illegal text.
  RunCases({
      {"if: high and low lists", 11, 2, multi(kIfInputMulti, 7, 3, 0, 0, true),
       {s12 + "If input 1 and 2 high and 3 low goto 40"}},
      {"if: X0 comes before input 3", 11, 2, multi(kIfInputMulti, 7, 3, 1, 0, true),
       {s12 + "If input 1 and 2 high and X0 and 3 low goto 40"}},
      {"if: only high, or", 11, 2, multi(kIfInputMulti, 3, 3, 0, 0, false),
       {s12 + "If input 1 or 2 high goto 40"}},
      {"if: only low", 11, 2, multi(kIfInputMulti, 0x80, 0, 0, 0, false),
       {s12 + "If input 8 low goto 40"}},
      {"if: none", 11, 2, multi(kIfInputMulti, 0, 0xFF, 0, 0xFF, true),
       {s12 + "Illegal Multi-If Input"}},
      {"wait: X input joins with a bare comma", 11, 2, multi(kWaitInputMulti, 3, 3, 1, 1, true),
       {s12 + "Wait for input 1,X0 and 2 high."}},
      {"wait: both lists, or", 11, 2, multi(kWaitInputMulti, 1, 1, 2, 0, false),
       {s12 + "Wait for input 1 high or X1 low."}},
      {"wait: only low", 11, 2, multi(kWaitInputMulti, 0, 0, 0x81, 0, false),
       {s12 + "Wait for input X0,X7 low."}},
      {"wait: none", 11, 2, multi(kWaitInputMulti, 0, 0, 0, 0, false),
       {s12 + "Illegal Multi-Wait Input"}},
      {"W edition names numbered inputs with X", 11, 2,
       [](AppState& st, ProgLine& r) {
         // On the W model bit 1 prints as X2 rather than input 2, and GotoLine 0 as 1.
         st.Axes.DriveModel[0] = kWModel;
         r = Line(kIfInputMulti); r.CareMask = 2; r.LevelMask = 2; r.GotoLine = 0;
       },
       {s12 + "If input X2 high goto 1"}},
  });
}

TEST(PrintOther, OperatorPanelPrompts) {
  const QString s = QStringLiteral(" 12    MMI: ");
  const QString c = B(13);
  // SubType picks the prompt kind, 0 to 6 below; more may change further fields after the common
  // ones.
  auto prompt = [](int16_t kind, std::function<void(ProgLine&)> more = {}) {
    return [=](AppState&, ProgLine& r) {
      r = Line(kMMIPrompt);
      r.SubType = kind; r.MsgText = "Enter length";
      // A defaulted std::function is empty, so calls such as prompt(4) add nothing.
      if (more) more(r);
    };
  };
  RunCases({
      {"distance entry", 11, 2,
       prompt(0, [](ProgLine& r) { r.MMIVar = 0; r.EntryScale = 1; r.HiLimit = 5; r.HiLimitFrac = 2500; }),
       {s + "Dist1(steps) = entry * 1", c + "\"Enter length\"",
        c + "Upper limit =  5.25 .  Lower limit =  0 ."}},
      {"speed entry scaled by the axis's resolution", 11, 2,
       prompt(1, [](ProgLine& r) { r.MMIVar = 25; r.EntryScale = 400; r.LoLimit = -3; r.LoLimitFrac = -5000; }),
       {s + "Speed1(rev/sec) = entry * 1", c + "\"Enter length\"",
        c + "Upper limit =  0 .  Lower limit = -3.5 ."}},
      {"count entry with jogging", 11, 2, prompt(2, [](ProgLine& r) { r.MMIVar = 36; r.Direction = 1; }),
       {s + "Count2(counts) = entry", c + "\"Enter length\"",
        c + "Upper limit =  0 .  Lower limit =  0 .", c + "Allow jogging on MMI arrow keys."}},
      {"text only, empty text", 11, 2, prompt(3, [](ProgLine& r) { r.MsgText.clear(); }),
       {s + " (display text only)", c + "\"\""}},
      {"wait for enter", 11, 2, prompt(4), {s + " (wait for enter)", c + "\"Enter length\""}},
      {"branch on yes", 11, 2, prompt(5, [](ProgLine& r) { r.GotoLine = 11; r.Direction = 1; }),
       {s + " (branch on yes to line 12)", c + "\"Enter length\"", c + "Allow jogging on MMI arrow keys."}},
      {"menu without keys", 11, 2, prompt(6, [](ProgLine& r) { r.MenuUsed.fill(kFalse); }),
       {s + " (menu)", c + "\"Enter length\""}},
      {"menu keys in key order", 11, 2,
       prompt(6, [](ProgLine& r) {
         // Keys are set out of order, 8 then 1 then 3, so the expected text shows they print by
         // key number; MenuLine holds record indexes, printed plus one.
         r.MenuUsed.fill(kFalse);
         r.MenuUsed[8] = kTrue; r.MenuLine[8] = 199;
         r.MenuUsed[1] = kTrue; r.MenuLine[1] = 9;
         r.MenuUsed[3] = kTrue; r.MenuLine[3] = 29;
       }),
       {s + " (menu), 1 = Line 10, 3 = Line 30, 8 = Line 200", c + "\"Enter length\""}},
  });
}

TEST(PrintListing, HeaderAndHardwareSection) {
  AppState st = MakeState();
  // Axis 2 in user units with open limits; axis 3 with no drive; the rest
  // keep their defaults.
  st.Axes.SprCode[1] = 16;
  // SprCode 16 makes the printed resolution come from CustomSpr, 12345 steps/rev in the expected
  // axis 2 line.
  st.Axes.CustomSpr[1] = 12345;
  st.Axes.MotorCurrent[1] = 2.5f;
  // LimitMode 1 prints open, the default prints closed, and 2 prints not used.
  st.Axes.LimitMode[1] = 1;
  // With model 0 axis 3 gets no hardware line, as doc[7] being axis 4 shows.
  st.Axes.DriveModel[2] = 0;
  st.Axes.LimitMode[3] = 2;
  // An empty file name prints as untitled.
  const QStringList doc = PrintListing(st, QString());
  ASSERT_GE(doc.size(), 7);
  // Five header lines: title, a blank, the version, the file name and the Hardware heading, then
  // one line per axis with a drive.
  EXPECT_EQ(doc.mid(0, 5), (QStringList{"Ombrix Hub Program Listing", "",
                                        "Programming Software Version: " + VersionText(),
                                        "Filename:  untitled", "Hardware:  "}));
  // Axis 1 has units off, so it prints its units as steps.
  EXPECT_EQ(doc[5], "  Axis  1 (Axis 1):  Ixo 2035,  20000 steps/rev,  1 A. Units:  steps.  Limits: closed.");
  EXPECT_EQ(doc[6], "  Axis  2 (Axis 2):  Ixo 3520,  12345 steps/rev,  2.5 A. "
                    "Units:  rev (20000 steps/rev).  Limits: open.");
  EXPECT_TRUE(doc[7].startsWith("  Axis  4 (Axis 4):  ")) << doc[7].toStdString();
  EXPECT_TRUE(doc[7].endsWith("Limits: not used.")) << doc[7].toStdString();
  // Axes 1..7 have drives by default, axis 8 none, axis 3 was removed; an
  // empty program prints nothing more.
  EXPECT_EQ(doc.size(), 5 + 6);

  // A given path prints as is on the fourth header line.
  EXPECT_EQ(PrintHeader("/home/u/cutter.omx")[3], "Filename:  /home/u/cutter.omx");

  // The four-axis hub considers axes 1 to 4 only.
  st.HubModel = 1;
  // HubModel 1 leaves axes 1, 2 and 4 to print, since axis 3 has no drive.
  EXPECT_EQ(PrintHardware(st).size(), 3);
}

TEST(PrintListing, NumberingGapsAndIndentation) {
  AppState st = MakeState();
  // Replaces a whole record, so each set line holds just a type with default fields.
  auto set = [&](int line, int16_t type) { st.Prog[static_cast<size_t>(line)] = Line(type); };
  set(0, kEndRepeat);  // no open Repeat: stays at the left
  set(1, kRepeat);
  set(2, kRepeat);
  set(3, kReturn);     // two Repeats open
  set(5, kEndRepeat);  // line 5 (record 4) is empty and leaves no trace
  set(6, kEndRepeat);
  set(7, kEndRepeat);  // one too many
  set(8, kReturn);
  st.Prog[9].InstType = 57;  // not a type: prints nothing
  // The expected lines have no entry for this record, so this type prints nothing in a listing.
  st.Prog[10].InstType = kMenuPrompt;
  set(99, kReturn);
  // Per the expected list: Repeat prints at the current indentation and adds 2 for the lines after
  // it, End Repeat takes 2 off before printing and stays at 0 when no Repeat is open, empty
  // records leave no numbered line, and Repeat with its default count prints 0 times.
  const QStringList doc = PrintListing(st, QString());
  // Skips the header and the hardware lines, whose count PrintHardware gives, to keep only program
  // lines.
  const QStringList lines = doc.mid(doc.indexOf("Hardware:  ") + 1 + PrintHardware(st).size());
  EXPECT_EQ(lines, (QStringList{
                       " 1   End Repeat",
                       " 2   Repeat 0 times",
                       " 3     Repeat 0 times",
                       " 4       Return from subroutine",
                       " 6     End Repeat",
                       " 7   End Repeat",
                       " 8   End Repeat",
                       " 9   Return from subroutine",
                       " 100 Return from subroutine",
                   }));
}

// Records from damaged files or the hub can hold any value; every field the
// texts index with must stay in range.
TEST(PrintListing, OutOfRangeFieldsStillPrint) {
  // Units on with StepsPerUnit 0 gives every unit conversion a zero steps-per-unit, and SprCode 99
  // lies outside the codes used above.
  AppState st = MakeState();
  st.Axes.StepsPerUnit[0] = 0;
  st.Axes.UseUnits[0] = kTrue;
  st.Axes.SprCode[0] = 99;
  // Axis values from -3 up to the int16_t maximum, 32767.
  for (int16_t axis : {int16_t(-3), int16_t(0), int16_t(8), int16_t(9), int16_t(32767)}) {
    // Types from -1 to 33, so values past both ends of the instruction types are printed too.
    for (int type = -1; type <= 33; ++type) {
      ProgLine& r = st.Prog[7];
      r = Move(static_cast<int16_t>(type));
      r.Axis = axis;
      // Odd types get panel variable -1 and even ones 51; every third type takes its values from
      // the panel.
      r.MMIVar = r.MMISpeedVar = r.MMIDist2Var = r.MMISpeed2Var = (type % 2) ? int16_t(-1) : int16_t(51);
      r.DistFromMMI = r.SpeedFromMMI = r.Dist2FromMMI = r.Speed2FromMMI = ToFlag(type % 3 == 0);
      // IOnum runs from -6000 at type -1 to 28000 at type 33, outside every input and output code
      // used above.
      r.IOnum = static_cast<int16_t>(type * 1000 - 5000);
      r.IOcond = 9;
      // The C++ remainder keeps the sign, so SubType runs from -2 at type -1 up to 6.
      r.SubType = static_cast<int16_t>(type % 8 - 1);
      r.MenuUsed.fill(kTrue);
      r.MenuLine.fill(-30000);
      r.IdleCurrentCode = -7;
      r.CareMask = r.XCareMask = -1;
      r.EntryScale = 2147483647;
      const QStringList lines = PrintLine(st, 7, 0);
      for (const QString& l : lines) {
        // A printed line may never be empty, whatever the fields hold.
        EXPECT_FALSE(l.isEmpty()) << "type " << type;
      }
      if (!lines.isEmpty()) {
        EXPECT_TRUE(lines[0].startsWith(" 8   ")) << "type " << type;
      }
    }
  }
  // Line indexes outside the program print nothing.
  EXPECT_TRUE(PrintLine(st, -1, 0).isEmpty());
  // Record 199 is the last one printed above, so 200 is one past the end.
  EXPECT_TRUE(PrintLine(st, 200, 0).isEmpty());
}

}  // namespace
}  // namespace kav
