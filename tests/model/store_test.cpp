/*
 * Tests the program store and the axis defaults. It covers InitProg's reset of the program lines
 * and its redraw calls on the attached view, the text helpers for saved files, the panel name
 * tables, InitHardware's per-axis defaults, the limit mode codes and the version caption. CallLog
 * records text, icon and arrow calls in order, leaving the other view methods to ListingView. The
 * last test fills lines with non-default values and spells out which fields a reset restores and
 * which it keeps.
 */
#include <gtest/gtest.h>

#include "qtprint.h"

#include <vector>

#include "model/appstate.h"
#include "model/axisconfig.h"
#include "model/version.h"

using namespace kav;

namespace {
// Keeping the calls in order lets the redraw test check that each line's icon comes before its
// text.
struct CallLog : ListingView {
  std::vector<std::string> calls;
  void ShowLineText(int line) override { calls.push_back("text " + std::to_string(line)); }
  void ShowLineIcon(int line, int type) override {
    calls.push_back("icon " + std::to_string(line) + " " + std::to_string(type));
  }
  void DrawArrows() override { calls.push_back("arrows"); }
};
}  // namespace

// InitProg also sets HubFirmware to 0. Each of the kLineCount lines gets the defaults checked
// below.
TEST(Store, InitProgGivesEmptyLinesWithDefaults) {
  AppState st;
  st.HubFirmware = 1.2f;
  InitProg(st);
  EXPECT_EQ(st.HubFirmware, 0);
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& l = st.Prog[i];
    ASSERT_EQ(l.InstType, kNone);
    EXPECT_EQ(l.FeedDist, 20000);
    EXPECT_EQ(l.FeedDist2, 10000);
    EXPECT_FLOAT_EQ(l.FeedSpeed, 3.0f);
    EXPECT_FLOAT_EQ(l.FeedSpeed2, 0.5f);
    EXPECT_EQ(l.SubType, 3);
    EXPECT_EQ(l.MMISpeedVar, 25);
    EXPECT_EQ(l.SpareFlag1, kTrue);
    EXPECT_EQ(l.AndInputs, kTrue);
    EXPECT_EQ(l.JogAxisUD, 1);
    // fields an empty program keeps stay at zero on a new store
    EXPECT_EQ(l.Direction, 0);
    EXPECT_EQ(l.GotoLine, 0);
    EXPECT_EQ(l.Axis, 0);
    EXPECT_EQ(l.CounterNum, 0);
    EXPECT_EQ(l.XLevelMask, 0);
    EXPECT_EQ(l.SpareFlag2, 0);
    EXPECT_EQ(l.GainKP, 0);
  }
  // MenuLine[1..8] count up by 10 from 9 to 79, and MenuUsed is set for 1..4 and clear for 5..8.
  // Entry 0 of each is kept rather than reset, as the last test shows.
  EXPECT_EQ(st.Prog[0].MenuLine[1], 9);
  EXPECT_EQ(st.Prog[0].MenuLine[8], 79);
  EXPECT_EQ(st.Prog[0].MenuUsed[4], kTrue);
  EXPECT_EQ(st.Prog[0].MenuUsed[5], kFalse);
  EXPECT_EQ(st.Prog[200], ProgLine{});  // record 200 is never touched
}

// A second InitProg restores the feed data and clears the message, but Axis and the gain GainKD
// come through unchanged.
TEST(Store, ClearKeepsTheKeptFields) {
  AppState st;
  InitProg(st);
  st.Prog[5].InstType = kFeedLength;
  st.Prog[5].Axis = 3;
  st.Prog[5].FeedDist = 1234;
  st.Prog[5].GainKD = 77;
  st.Prog[5].MsgText = QStringLiteral("x");
  InitProg(st);
  EXPECT_EQ(st.Prog[5].Axis, 3);
  EXPECT_EQ(st.Prog[5].GainKD, 77);
  EXPECT_EQ(st.Prog[5].FeedDist, 20000);
  EXPECT_TRUE(st.Prog[5].MsgText.isEmpty());
}

// Two calls per line, icon 11 then text, over 200 lines, then one DrawArrows, make 2 × 200 + 1 =
// 401. 11 is the same value the reset gives InstType.
TEST(Store, InitProgRedrawsEachRowThenTheArrows) {
  AppState st;
  CallLog log;
  st.view = &log;
  InitProg(st);
  ASSERT_EQ(log.calls.size(), 401u);
  EXPECT_EQ(log.calls[0], "icon 0 11");
  EXPECT_EQ(log.calls[1], "text 0");
  EXPECT_EQ(log.calls[399], "text 199");
  EXPECT_EQ(log.calls.back(), "arrows");
}

// Only double quotes change, each becoming a single quote, and an empty string stays empty.
TEST(Store, MakeQuotesSingle) {
  EXPECT_EQ(MakeQuotesSingle(QStringLiteral("say \"hi\" now")), QStringLiteral("say 'hi' now"));
  EXPECT_EQ(MakeQuotesSingle(QStringLiteral("plain")), QStringLiteral("plain"));
  EXPECT_EQ(MakeQuotesSingle(QString()), QString());
}

// CR, LF, Latin-1 letters, '~' and a single quote are kept. A double quote, NUL, tab or escape
// makes the result false, and the offending character comes back through the pointer.
TEST(Store, FileKeepsText) {
  const struct {
    QString text;
    bool kept;
    char16_t bad;
  } cases[] = {
      {QStringLiteral("Cut\r\nlength?\n"), true, 0},
      {QString::fromLatin1("caf\xe9 \xfe ~'"), true, 0},
      {QStringLiteral("say \"hi\""), false, u'"'},
      {QString(QChar(0)) + QStringLiteral("a"), false, 0},
      {QStringLiteral("a\tb"), false, u'\t'},
      {QStringLiteral("a\x1b"), false, 0x1b},
  };
  for (const auto& c : cases) {
    // Starts as '?' so that a failing case that never writes the character is caught.
    QChar bad(u'?');
    EXPECT_EQ(FileKeepsText(c.text, &bad), c.kept) << c.text.toStdString();
    if (!c.kept) EXPECT_EQ(bad.unicode(), c.bad) << c.text.toStdString();
  }
}

// Dist1..Dist15 fill 0..14, Posn starts at 15, Speed at 25, and Count15 sits at 49. Index 50 and
// data kind 3 are left empty.
TEST(Store, PanelNames) {
  AppState st;
  FillMMINames(st);
  EXPECT_EQ(st.MMIVarNames[0], "Dist1");
  EXPECT_EQ(st.MMIVarNames[14], "Dist15");
  EXPECT_EQ(st.MMIVarNames[15], "Posn1");
  EXPECT_EQ(st.MMIVarNames[25], "Speed1");
  EXPECT_EQ(st.MMIVarNames[26], "Speed2");
  EXPECT_EQ(st.MMIVarNames[49], "Count15");
  EXPECT_TRUE(st.MMIVarNames[50].isEmpty());
  EXPECT_EQ(st.MMIDataKinds[2], "repeat count");
  EXPECT_TRUE(st.MMIDataKinds[3].isEmpty());
}

// Fields set before InitHardware show what it overwrites. UseUnits, LimitMode, UnitsSame and
// LimitsSame are reset, while SysFlag3 and DriveRevision are not. Axis 6 alone gets 8000 steps per
// unit. Entry 8 of each array stays untouched, so only indices 0..7 are filled.
TEST(AxisConfigTest, Defaults) {
  AxisConfig c;
  c.SysFlag3 = kTrue;
  c.DriveRevision[2] = 1.5f;
  c.UseUnits[3] = kFalse;
  c.LimitMode[4] = 2;
  c.UnitsSame = kTrue;
  c.LimitsSame = kFalse;
  InitHardware(c);
  EXPECT_EQ(c.AxisName[0], "Axis 1");
  EXPECT_EQ(c.AxisName[7], "Axis 8");
  const int models[8] = {1, 4, 3, 2, 5, 7, 8, 0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(c.DriveModel[i], models[i]);
    EXPECT_EQ(c.StepsPerUnit[i], i == 6 ? 8000 : 20000);
    EXPECT_EQ(c.SprCode[i], 8);
    EXPECT_EQ(c.UnitName[i], "rev");
    EXPECT_EQ(c.UseUnits[i], kTrue);
    EXPECT_EQ(c.CustomSpr[i], 8000);
    EXPECT_EQ(c.IdleCode[i], 2);
    EXPECT_EQ(c.LimitMode[i], 0);
    const float amps[6] = {c.MotorCurrent[i], c.ServoContCurrent[i], c.ServoPeakCurrent[i],
                           c.RunCurrent[i],   c.AccelCurrent[i],     c.IdleCurrent[i]};
    const float want[6] = {1.0f, 1.0f, 2.0f, 3.0f, 5.0f, 1.0f};
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(amps[k], want[k]) << "axis " << i << " current " << k;
  }
  EXPECT_FLOAT_EQ(c.DriveRevision[2], 1.5f);  // left alone
  EXPECT_EQ(c.UnitsSame, kFalse);
  EXPECT_EQ(c.LimitsSame, kTrue);
  EXPECT_EQ(c.SysFlag3, kTrue);       // left alone
  EXPECT_EQ(c.DriveModel[8], 0);      // entry 8 is never set
  EXPECT_TRUE(c.AxisName[8].isEmpty());
}

// Mode 0 is written as "5", 1 as "6" and any other mode as "3". Decoding maps "5" and "6" back and
// anything else, empty included, to 2, so modes 0..2 round-trip.
TEST(AxisConfigTest, LimitCodes) {
  EXPECT_EQ(LimChar(0), "5");
  EXPECT_EQ(LimChar(1), "6");
  EXPECT_EQ(LimChar(2), "3");
  EXPECT_EQ(LimChar(7), "3");
  EXPECT_EQ(LimChar(-1), "3");
  EXPECT_EQ(LimDecode("5"), 0);
  EXPECT_EQ(LimDecode("6"), 1);
  EXPECT_EQ(LimDecode("3"), 2);
  EXPECT_EQ(LimDecode(""), 2);
  EXPECT_EQ(LimDecode("9"), 2);
  for (int m = 0; m <= 2; ++m) EXPECT_EQ(LimDecode(LimChar(m)), m);
}

// A zero third part is dropped, so 1.5.0 prints as "1.5". An empty file name shows as "untitled",
// with two spaces before the V.
TEST(Version, TextAndCaption) {
  EXPECT_EQ(MakeVersionText(1, 29, 1), "1.29.1");
  EXPECT_EQ(MakeVersionText(1, 5, 0), "1.5");
  EXPECT_EQ(MainCaption(QString()), "Kavdesk  V1.29.1 - untitled");
  EXPECT_EQ(MainCaption("a.omx"), "Kavdesk  V1.29.1 - a.omx");
}

TEST(Store, InitProgResetsOrKeepsEveryField) {
  // A line with every field away from its default: after a reset the fields
  // an empty program defines hold their defaults and every other field is kept.
  ProgLine used;
  used.InstType = kFeedLength;
  used.FeedDist = used.FeedDist2 = used.SafetyLimitDist = 7;
  used.FeedSpeed = used.FeedSpeed2 = used.ReturnSpeed = 7.5f;
  used.Direction = 1;
  used.AccelRate = used.DecelRate = 7;
  used.IOcond = 3;
  used.Duration = 7;
  used.GotoLine = 7;
  used.IOnum = 7;
  used.RepeatCount = 7;
  used.MsgText = QStringLiteral("text");
  used.SubType = 6;
  used.EntryScale = used.HiLimit = used.HiLimitFrac = used.LoLimit = used.LoLimitFrac = 7;
  used.MMIVar = used.MMISpeedVar = used.MMIDist2Var = used.MMISpeed2Var = 7;
  used.DistFromMMI = used.SpeedFromMMI = used.Dist2FromMMI = used.Speed2FromMMI = used.UseMMI = kTrue;
  used.Line1SpaceEaten = used.Line1Padded = used.Line2SpaceEaten = used.Line2Padded = kTrue;
  used.Line3SpaceEaten = used.Line3Padded = kTrue;
  used.SpareFlag1 = kFalse;
  used.SpareFlag2 = kTrue;
  used.LevelMask = used.CareMask = used.XLevelMask = used.XCareMask = 7;
  used.AndInputs = kFalse;
  used.MotorOn = kTrue;
  used.Amps = 7.5f;
  used.IdleCurrentCode = 3;
  // Filling with 7 makes MenuLine[0] prove it is kept, because the reset writes 9..79 only into
  // entries 1..8.
  used.MenuLine.fill(7);
  used.MenuUsed = {kTrue, kFalse, kFalse, kFalse, kFalse, kTrue, kTrue, kTrue, kTrue};
  used.Axis = used.JogAxisLR = used.JogAxisUD = 5;
  used.ProceedAtOnce = kTrue;
  used.JogSpeed = used.JogSpeedLR = used.JogSpeedUD = 7.5f;
  used.JogAccel = used.JogAccelLR = used.JogAccelUD = 7;
  used.JogActive = used.JogActiveLR = used.JogActiveUD = kTrue;
  used.CounterNum = 7;
  used.WaitThisMove = kTrue;
  used.GainKP = used.GainKI = used.GainKD = used.GainKAFF = used.GainKV = used.GainKVFF = 7;
  used.ContCurrent = used.PeakCurrent = 7.5f;
  used.ChangeKP = used.ChangeKI = used.ChangeKD = used.ChangeKV = used.ChangeKVFF = used.ChangeKAFF = kTrue;
  used.ChangeCont = used.ChangePeak = kTrue;

  ProgLine want = used;  // kept: Direction, GotoLine, SpareFlag2, XLevelMask, XCareMask, MotorOn,
                         // MenuLine[0], MenuUsed[0], Axis, JogAxisLR, CounterNum, the tuning fields
  want.InstType = 11;
  want.FeedDist = 20000;
  want.FeedDist2 = 10000;
  want.SafetyLimitDist = 10000;
  want.FeedSpeed = 3.0f;
  want.FeedSpeed2 = 0.5f;
  want.ReturnSpeed = 3.0f;
  want.AccelRate = want.DecelRate = 100;
  want.IOcond = 1;
  want.Duration = 10;
  want.IOnum = 0;
  want.RepeatCount = 10;
  want.MsgText.clear();
  want.SubType = 3;
  want.EntryScale = 1;
  want.HiLimit = 50;
  want.HiLimitFrac = 0;
  want.LoLimit = 1;
  want.LoLimitFrac = 0;
  want.MMIVar = 0;
  want.MMISpeedVar = 25;
  want.MMIDist2Var = 1;
  want.MMISpeed2Var = 26;
  want.DistFromMMI = want.SpeedFromMMI = want.Dist2FromMMI = want.Speed2FromMMI = want.UseMMI = kFalse;
  want.Line1SpaceEaten = want.Line1Padded = want.Line2SpaceEaten = want.Line2Padded = kFalse;
  want.Line3SpaceEaten = want.Line3Padded = kFalse;
  want.SpareFlag1 = kTrue;
  want.LevelMask = want.CareMask = 0;
  want.AndInputs = kTrue;
  want.Amps = 1.0f;
  want.IdleCurrentCode = 0;
  want.MenuLine = {7, 9, 19, 29, 39, 49, 59, 69, 79};
  want.MenuUsed = {kTrue, kTrue, kTrue, kTrue, kTrue, kFalse, kFalse, kFalse, kFalse};
  want.JogAxisUD = 1;
  want.ProceedAtOnce = kFalse;
  want.JogSpeed = want.JogSpeedLR = want.JogSpeedUD = 1.0f;
  want.JogAccel = want.JogAccelLR = want.JogAccelUD = 100;
  want.JogActive = want.JogActiveLR = want.JogActiveUD = kFalse;
  want.WaitThisMove = kFalse;

  AppState st;
  // Every record, including 200, starts as used, so any field InitProg changes shows against want.
  st.Prog.fill(used);
  InitProg(st);
  EXPECT_TRUE(st.Prog[0] == want);
  EXPECT_TRUE(st.Prog[199] == want);
  // InitProg stops at kLineCount, so record 200 must compare equal to the untouched line.
  EXPECT_TRUE(st.Prog[200] == used);
}
