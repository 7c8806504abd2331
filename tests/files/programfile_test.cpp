/*
 * Tests the program's own file format. Text is written with ProgramFile::Write and read back
 * through ReadWhole, which parses the version line and calls ProgramFile::Read. The tests check
 * the exact text of a default program, the place of every field, a random full round trip, and how
 * values the system cannot hold are mended. They also read older layouts made with OlderFile,
 * accept hand edits, and refuse files that are cut short or out of range. After the version and
 * hub lines, each record takes 16 lines, a to p. Then come two lines per axis, the limit line,
 * eight axis names, the port line and the same-settings flags, located through RecordLine,
 * AxisLine and the line constants.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "files/filetext.h"
#include "files/programfile.h"
#include "filetest_util.h"
#include "model/models.h"
#include "defaultstate.h"
#include "recordingview.h"

namespace kav {
namespace {

using test::AxisLine;
using test::FileLines;
using test::JoinLines;
using test::kLimitLine;
using test::kNameLine;
using test::kPortLine;
using test::kSameLine;
using test::OlderFile;
using test::ReadWhole;
using test::RecordLine;

// Two lines are the same when every value is the same text, or the same
// number written with other digits.
void ExpectSameLine(const QByteArray& actual, const QByteArray& expected, const QString& where) {
  // Both lines split on commas the same way, so even a quoted comma is compared piece by piece.
  const QList<QByteArray> a = actual.split(','), e = expected.split(',');
  ASSERT_EQ(a.size(), e.size()) << where.toStdString() << ": " << actual.constData() << " vs "
                                << expected.constData();
  for (qsizetype k = 0; k < a.size(); ++k) {
    if (a[k] == e[k]) continue;
    double x = 0, y = 0;
    // Values that differ as text pass only when both parse as numbers of equal value, such as 3
    // and 3.0.
    EXPECT_TRUE(ParseNumber(a[k], x) && ParseNumber(e[k], y) && x == y)
        << where.toStdString() << " value " << k << ": " << actual.constData() << " vs "
        << expected.constData();
  }
}

class ProgramFileTest : public ::testing::Test {
 protected:
  // Each test starts from the default state, so every expected line below is a default.
  void SetUp() override { test::DefaultState(st); }
  AppState st;
};

TEST_F(ProgramFileTest, EmptyProgramIsWrittenLineByLine) {
  const QByteArray text = ProgramFile::Write(st);
  // The last line holds UnitsSame then LimitsSame, and the file ends in CR LF.
  EXPECT_TRUE(text.endsWith("#FALSE#,#TRUE#\r\n"));
  EXPECT_EQ(text.count('\n'), text.count("\r\n")) << "every line ends in CR LF";

  QList<QByteArray> want{"1.29.1", "8"};
  for (int i = 0; i < kLineCount; ++i) {
    want << QByteArray::number(i) + ",11"
         << "20000,10000,10000"
         << "3,0.5,3"
         << "0,100,100"
         << "1,10,0,0,10"
         << "\"\""
         << "3,50,0,1,0"
         << "0,25,1,26"
         << "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#"
         << "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#"
         << "#FALSE#,0,0,#TRUE#"
         << "#FALSE#,1,0"
         << "0,9,19,29,39,49,59,69,79"
         << "#FALSE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#"
         << "0,#FALSE#,1,100,#FALSE#,#FALSE#,1,100,#FALSE#,1,100"
         << "0,1,#FALSE#";
  }
  // The default drive model of each axis, in axis order. Only axis index 6 defaults to 8000 steps
  // per unit instead of 20000.
  const int models[8] = {1, 4, 3, 2, 5, 7, 8, 0};
  for (int j = 0; j < 8; ++j) {
    want << QByteArray::number(models[j]) + ",1,2,8," + (j == 6 ? "8000" : "20000") +
                ",\"rev\",#TRUE#,8000,0"
         << "1,2";
  }
  want << "0,0";
  for (int j = 0; j < 8; ++j) want << "\"Axis " + QByteArray::number(j + 1) + "\"";
  want << "-1"  // no port selected
       << "#FALSE#,#TRUE#";

  const QList<QByteArray> got = FileLines(text);
  ASSERT_EQ(got.size(), want.size());
  // Messages number lines from 1.
  for (qsizetype k = 0; k < got.size(); ++k) ExpectSameLine(got[k], want[k], QStringLiteral("line %1").arg(k + 1));
}

// Three records have every field set to a distinct value, which ties each field to its line and
// position. Record 3 shows kNoTarget written as 1000 in line e.
TEST_F(ProgramFileTest, RecordsWriteEveryFieldInItsPlace) {
  ProgLine& f = st.Prog[3];  // a Feed to Length with a change of speed
  f.InstType = kFeedLengthSpeedChange;
  f.FeedDist = 123456; f.FeedDist2 = 654; f.SafetyLimitDist = 77;
  f.FeedSpeed = 2.5f; f.FeedSpeed2 = 0.125f; f.ReturnSpeed = 12.75f;
  f.Direction = 1; f.AccelRate = 250; f.DecelRate = 300;
  f.IOcond = 3; f.Duration = 1234; f.GotoLine = kNoTarget; f.IOnum = 130; f.RepeatCount = 65535;
  f.MMIVar = 4; f.MMISpeedVar = 27; f.MMIDist2Var = 2; f.MMISpeed2Var = 33;
  f.DistFromMMI = kTrue; f.Speed2FromMMI = kTrue;
  f.Axis = 5; f.ProceedAtOnce = kTrue; f.WaitThisMove = kTrue;

  ProgLine& p = st.Prog[7];  // an operator-panel menu with jogging
  p.InstType = kMMIPrompt;
  p.SubType = 6; p.MsgText = QStringLiteral("Pick one, or two");
  p.HiLimit = -5; p.HiLimitFrac = 2500; p.LoLimit = -9; p.LoLimitFrac = 1;
  p.Line1SpaceEaten = kTrue; p.Line3Padded = kTrue;
  p.MenuLine = {0, 1, 2, 3, 4, 5, 6, 7, 199};
  p.MenuUsed = {kFalse, kTrue, kFalse, kTrue, kFalse, kTrue, kFalse, kTrue, kTrue};
  p.JogSpeed = 0.25f; p.JogAccel = 7; p.JogActive = kTrue;
  p.JogActiveLR = kTrue; p.JogSpeedLR = 1.5f; p.JogAccelLR = 8;
  p.JogActiveUD = kFalse; p.JogSpeedUD = 4.0f; p.JogAccelUD = 9;
  p.JogAxisLR = 2; p.JogAxisUD = 6;

  ProgLine& w = st.Prog[9];  // several inputs, and a current change
  w.InstType = kWaitInputMulti;
  w.SpareFlag2 = kTrue; w.LevelMask = 0x55; w.CareMask = 0xF0; w.AndInputs = kFalse;
  w.MotorOn = kTrue; w.Amps = 2.75f; w.IdleCurrentCode = 3;

  // Texts keep their commas inside quotes, and an unset text is written as two quotes.
  const QList<QByteArray> got = FileLines(ProgramFile::Write(st));
  const QList<QByteArray> record3{"3,22",        "123456,654,77",
                                  "2.5,0.125,12.75", "1,250,300",
                                  "3,1234,1000,130,65535", "\"\"",
                                  "3,50,0,1,0",  "4,27,2,33",
                                  "#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#",
                                  "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#",
                                  "#FALSE#,0,0,#TRUE#", "#FALSE#,1,0",
                                  "0,9,19,29,39,49,59,69,79",
                                  "#FALSE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#",
                                  "5,#TRUE#,1,100,#FALSE#,#FALSE#,1,100,#FALSE#,1,100",
                                  "0,1,#TRUE#"};
  for (int k = 0; k < 16; ++k)
    ExpectSameLine(got[RecordLine(3, 'a' + k)], record3[k], QStringLiteral("record 3 line %1").arg(QChar('a' + k)));

  EXPECT_EQ(got[RecordLine(7, 'a')], "7,14");
  EXPECT_EQ(got[RecordLine(7, 'f')], "\"Pick one, or two\"");
  ExpectSameLine(got[RecordLine(7, 'g')], "6,-5,2500,-9,1", "record 7 g");
  ExpectSameLine(got[RecordLine(7, 'j')], "#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#", "record 7 j");
  ExpectSameLine(got[RecordLine(7, 'm')], "0,1,2,3,4,5,6,7,199", "record 7 m");
  ExpectSameLine(got[RecordLine(7, 'n')], "#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#TRUE#",
                 "record 7 n");
  // The plain jog's flag follows its speed and acceleration; the arrow keys'
  // flags come before theirs.
  ExpectSameLine(got[RecordLine(7, 'o')], "0,#FALSE#,0.25,7,#TRUE#,#TRUE#,1.5,8,#FALSE#,4,9", "record 7 o");
  ExpectSameLine(got[RecordLine(7, 'p')], "2,6,#FALSE#", "record 7 p");

  // Masks are written in decimal: 0x55 as 85 and 0xF0 as 240.
  ExpectSameLine(got[RecordLine(9, 'k')], "#TRUE#,85,240,#FALSE#", "record 9 k");
  ExpectSameLine(got[RecordLine(9, 'l')], "#TRUE#,2.75,3", "record 9 l");
}

// Hub model index 1 is written as 24, and limit branch text 37 is written as 36, one less. A
// double quote inside an axis name becomes a single quote.
TEST_F(ProgramFileTest, ProgramWideLinesFollowTheSettings) {
  st.HubModel = 1;
  st.LimitListIndex = 1;
  st.LimitBranchText = QStringLiteral("37");
  st.PortIndex = 4;
  st.Axes.UnitsSame = kTrue;
  st.Axes.LimitsSame = kFalse;
  st.Axes.DriveModel[2] = 26;
  st.Axes.MotorCurrent[2] = 4.5f;
  st.Axes.IdleCode[2] = 1;
  st.Axes.SprCode[2] = 16;
  st.Axes.StepsPerUnit[2] = 5080;
  st.Axes.UnitName[2] = QStringLiteral("in");
  st.Axes.CustomSpr[2] = 51200;
  st.Axes.LimitMode[2] = 2;
  st.Axes.ServoContCurrent[2] = 3.25f;
  st.Axes.ServoPeakCurrent[2] = 6.5f;
  st.Axes.AxisName[2] = QStringLiteral("Feeder \"B\"");

  const QList<QByteArray> got = FileLines(ProgramFile::Write(st));
  EXPECT_EQ(got[1], "24");
  ExpectSameLine(got[AxisLine(2, 'q')], "26,4.5,1,16,5080,\"in\",#TRUE#,51200,2", "axis 2 q");
  ExpectSameLine(got[AxisLine(2, 'r')], "3.25,6.5", "axis 2 r");
  ExpectSameLine(got[kLimitLine], "1,36", "limit line");
  EXPECT_EQ(got[kNameLine + 2], "\"Feeder 'B'\"") << "no double quote inside a text";
  EXPECT_EQ(got[kPortLine], "4");
  EXPECT_EQ(got[kSameLine], "#TRUE#,#FALSE#");
}

// Values in the ranges the file can hold, different in every field.
ProgLine RandomLine(QRandomGenerator& g, int type) {
  auto i16 = [&](int lo, int hi) { return static_cast<int16_t>(g.bounded(lo, hi + 1)); };
  auto i32 = [&](int lo, int hi) { return static_cast<int32_t>(g.bounded(lo, hi)); };
  auto f32 = [&] { return static_cast<float>(g.generateDouble() * 100.0); };
  auto flag = [&] { return g.bounded(2) ? kTrue : kFalse; };
  ProgLine p = FreshLine();
  p.InstType = static_cast<int16_t>(type);
  p.FeedDist = i32(-16000000, 16000000); p.FeedDist2 = i32(0, 100000); p.SafetyLimitDist = i32(1, 16000000);
  p.FeedSpeed = f32(); p.FeedSpeed2 = f32(); p.ReturnSpeed = f32();
  p.Direction = i16(0, 1); p.AccelRate = i32(1, 3000); p.DecelRate = i32(1, 3000);
  p.IOcond = i16(0, 3); p.Duration = i32(5, 30000); p.GotoLine = i16(0, 1000); p.IOnum = i16(0, 135);
  p.RepeatCount = i32(1, 65535);
  // Comments stay short so the 27-character cut does not touch them. Other texts carry commas,
  // both kinds of line end and characters outside Latin-1.
  p.MsgText = type == kComment ? QStringLiteral("note, %1").arg(g.bounded(1000))
                               : QStringLiteral("Line one\nLine two, %1\r\nÄrger ünd €").arg(g.bounded(1000));
  p.SubType = i16(0, 6); p.HiLimit = i32(-1000, 1000); p.HiLimitFrac = i32(0, 9999);
  p.LoLimit = i32(-1000, 1000); p.LoLimitFrac = i32(0, 9999);
  p.MMIVar = i16(0, 50); p.MMISpeedVar = i16(0, 50); p.MMIDist2Var = i16(0, 50); p.MMISpeed2Var = i16(0, 50);
  p.DistFromMMI = flag(); p.SpeedFromMMI = flag(); p.Dist2FromMMI = flag(); p.Speed2FromMMI = flag();
  p.UseMMI = flag();
  p.Line1SpaceEaten = flag(); p.Line1Padded = flag(); p.Line2SpaceEaten = flag(); p.Line2Padded = flag();
  p.Line3SpaceEaten = flag(); p.Line3Padded = flag();
  p.SpareFlag2 = flag(); p.LevelMask = i16(0, 255); p.CareMask = i16(0, 255); p.AndInputs = flag();
  p.MotorOn = flag(); p.Amps = f32(); p.IdleCurrentCode = i16(0, 3);
  for (int k = 0; k < 9; ++k) { p.MenuLine[k] = i16(0, 199); p.MenuUsed[k] = flag(); }
  p.Axis = i16(0, 8); p.ProceedAtOnce = flag(); p.JogSpeed = f32(); p.JogAccel = i32(1, 3000);
  p.JogActive = flag(); p.JogActiveLR = flag(); p.JogSpeedLR = f32(); p.JogAccelLR = i32(1, 3000);
  p.JogActiveUD = flag(); p.JogSpeedUD = f32(); p.JogAccelUD = i32(1, 3000);
  p.JogAxisLR = i16(0, 8); p.JogAxisUD = i16(0, 8); p.WaitThisMove = flag();
  return p;
}

// A fixed seed keeps the run repeatable, and record types cycle through 0 to 31.
TEST_F(ProgramFileTest, SaveAndReadBackGiveEveryStoredFieldBack) {
  QRandomGenerator g(1234);
  for (int i = 0; i < kLineCount; ++i) {
    st.Prog[i] = RandomLine(g, i % 32);
    // Fields the file does not carry must not come back.
    st.Prog[i].XLevelMask = 3; st.Prog[i].XCareMask = 5; st.Prog[i].CounterNum = 7;
    st.Prog[i].EntryScale = 9; st.Prog[i].SpareFlag1 = kFalse; st.Prog[i].GainKP = 11;
    st.Prog[i].PeakCurrent = 1.5f; st.Prog[i].ChangeKD = kTrue;
  }
  // Each motor current stays within its model's maximum, so reading does not lower it.
  for (int j = 0; j < 8; ++j) {
    st.Axes.DriveModel[j] = static_cast<int16_t>(g.bounded(51));
    st.Axes.MotorCurrent[j] = static_cast<float>(g.generateDouble()) * MaxDriveCurrent(st.Axes.DriveModel[j]);
    st.Axes.IdleCode[j] = static_cast<int16_t>(g.bounded(4));
    st.Axes.SprCode[j] = static_cast<int16_t>(g.bounded(17));
    st.Axes.StepsPerUnit[j] = g.bounded(1, 16777216);
    // Unit and axis names hold commas and edge spaces, which only quoting keeps.
    st.Axes.UnitName[j] = QStringLiteral("u,%1 ").arg(j);
    st.Axes.AxisName[j] = QStringLiteral(" Spindle, %1 µ").arg(j);
    st.Axes.CustomSpr[j] = g.bounded(200, 51201);
    st.Axes.LimitMode[j] = static_cast<int16_t>(g.bounded(3));
    st.Axes.ServoContCurrent[j] = static_cast<float>(g.generateDouble() * 7);
    st.Axes.ServoPeakCurrent[j] = static_cast<float>(g.generateDouble() * 14);
  }
  // UseUnits off comes back on, as in the mending test where every axis reads back with units on.
  st.Axes.UseUnits[3] = kFalse;
  st.Axes.UnitsSame = kTrue;
  st.Axes.LimitsSame = kFalse;
  st.HubModel = 1;
  st.LimitListIndex = 2;
  st.LimitBranchText = QStringLiteral("200");

  // before supplies the run, acceleration and idle currents, which the file does not carry.
  // RunCurrent[2] is changed so the result shows where it was taken from.
  AxisConfig before;
  InitHardware(before);
  before.RunCurrent[2] = 4.25f;
  const auto got = ReadWhole(ProgramFile::Write(st), before);
  ASSERT_TRUE(got.has_value());
  for (int i = 0; i < kLineCount; ++i) {
    ProgLine want = st.Prog[i];
    const ProgLine fresh = FreshLine();
    want.XLevelMask = fresh.XLevelMask; want.XCareMask = fresh.XCareMask; want.CounterNum = fresh.CounterNum;
    want.EntryScale = fresh.EntryScale; want.SpareFlag1 = fresh.SpareFlag1; want.GainKP = fresh.GainKP;
    want.PeakCurrent = fresh.PeakCurrent; want.ChangeKD = fresh.ChangeKD;
    EXPECT_EQ(got->lines[i], want) << "record " << i;
  }
  AxisConfig want = st.Axes;
  want.UseUnits[3] = kTrue;
  want.RunCurrent = before.RunCurrent;
  want.AccelCurrent = before.AccelCurrent;
  want.IdleCurrent = before.IdleCurrent;
  EXPECT_EQ(got->axes, want);
  EXPECT_EQ(got->hubModel, 1);
  EXPECT_EQ(got->limitListIndex, 2);
  EXPECT_EQ(got->limitBranchLine, 200);
}

// Output durations below 5, even negative ones, rise to 5, while a wait of 2 stays. Comments are
// cut to 27 characters, but a 60-character prompt text is not. A current above the model's maximum
// falls to it, one exactly at the maximum stays, and UseUnits comes back on for every axis.
TEST_F(ProgramFileTest, ReadingMendsWhatTheSystemCannotHold) {
  st.Prog[0].InstType = kSetOutput;       st.Prog[0].Duration = 4;
  st.Prog[1].InstType = kFeedSetOutput;   st.Prog[1].Duration = -3;
  st.Prog[2].InstType = kWaitTime;        st.Prog[2].Duration = 2;
  st.Prog[3].InstType = kComment;         st.Prog[3].MsgText = QStringLiteral("123456789012345678901234567890");
  st.Prog[4].InstType = kMMIPrompt;       st.Prog[4].MsgText = QString(60, QLatin1Char('x'));
  st.Axes.DriveModel[0] = 7;              st.Axes.MotorCurrent[0] = 3.0f;  // model 7 takes 1.2 A
  st.Axes.DriveModel[1] = 4;              st.Axes.MotorCurrent[1] = 3.5f;  // exactly its maximum
  st.Axes.UseUnits.fill(kFalse);

  const auto got = ReadWhole(ProgramFile::Write(st), st.Axes);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->lines[0].Duration, 5);
  EXPECT_EQ(got->lines[1].Duration, 5);
  EXPECT_EQ(got->lines[2].Duration, 2);
  EXPECT_EQ(got->lines[3].MsgText, QStringLiteral("123456789012345678901234567"));
  EXPECT_EQ(got->lines[4].MsgText.size(), 60);
  EXPECT_FLOAT_EQ(got->axes.MotorCurrent[0], 1.2f);
  EXPECT_FLOAT_EQ(got->axes.MotorCurrent[1], 3.5f);
  for (int j = 0; j < 8; ++j) EXPECT_EQ(got->axes.UseUnits[j], kTrue);
}

// The hub line is read as a number. Only the value 24, in any written form, gives list index 1;
// any other number gives 0 without refusing the file.
TEST_F(ProgramFileTest, HubModelLineGivesTheListIndex) {
  const struct { const char* text; int index; } cases[] = {
      {"24", 1}, {" 24 ", 1}, {"24.0", 1}, {"8", 0}, {"1", 0}, {"23", 0}, {"0", 0}, {"-24", 0}};
  QList<QByteArray> lines = FileLines(ProgramFile::Write(st));
  for (const auto& c : cases) {
    lines[1] = c.text;
    const auto got = ReadWhole(JoinLines(lines), st.Axes);
    ASSERT_TRUE(got.has_value()) << c.text;
    EXPECT_EQ(got->hubModel, c.index) << c.text;
  }
}

// One current file is rewritten in each older layout. Each row says what that version's file
// carries: the ninth menu entry, the jog axes, WaitThisMove, the servo currents and the same
// flags. Files up to 1.21.7 also have the input number corrected for home seeking with 6 and feed
// to sensor with 8, both becoming 128.
TEST_F(ProgramFileTest, FilesOfOlderReleasesAreReadByTheirLayout) {
  st.Prog[0].InstType = kSeekHome;   st.Prog[0].IOnum = 6;
  st.Prog[1].InstType = kFeedSensor; st.Prog[1].IOnum = 8;
  st.Prog[2].InstType = kFeedSensor; st.Prog[2].IOnum = 6;  // only the pairs above change
  st.Prog[3].InstType = kFeedLength;
  st.Prog[3].MenuLine[8] = 55;       st.Prog[3].MenuUsed[8] = kTrue;
  st.Prog[3].JogAxisLR = 3;          st.Prog[3].JogAxisUD = 4;   st.Prog[3].WaitThisMove = kTrue;
  st.Axes.ServoContCurrent[2] = 1.5f; st.Axes.ServoPeakCurrent[2] = 3.25f;
  st.Axes.UnitsSame = kTrue;          st.Axes.LimitsSame = kFalse;
  st.PortIndex = 2;
  const QByteArray current = ProgramFile::Write(st);

  AxisConfig before;
  InitHardware(before);
  const ProgLine fresh = FreshLine();
  const struct {
    const char* text;
    float number;
    bool nineMenus, jogAxes, waitThisMove, servo, sameFlags, corrected;
  } cases[] = {
      {"1", 1.0f, false, false, false, false, false, true},
      {"1.05", 1.05f, true, false, false, false, false, true},
      {"1.13", 1.13f, true, true, false, false, false, true},
      {"1.16", 1.16f, true, true, false, false, false, true},
      {"1.19", 1.19f, true, true, false, false, true, true},
      {"1.21.6", 1.2106f, true, true, true, false, true, true},
      {"1.21.7", 1.2107f, true, true, true, true, true, true},
      {"1.23", 1.23f, true, true, true, true, true, false},
      {"1.29.1", 1.2901f, true, true, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // VersionNumber turns a third part into two more decimals: 1.21.6 gives 1.2106 and 1.29.1
    // gives 1.2901.
    ASSERT_EQ(VersionNumber(QString::fromLatin1(c.text)).value_or(-1), c.number);
    const auto got = ReadWhole(OlderFile(current, c.text, c.number), before);
    ASSERT_TRUE(got.has_value());
    const ProgLine& l3 = got->lines[3];
    EXPECT_EQ(l3.MenuLine[8], c.nineMenus ? 55 : fresh.MenuLine[8]);
    EXPECT_EQ(l3.MenuUsed[8], c.nineMenus ? kTrue : fresh.MenuUsed[8]);
    // The eighth menu entry keeps its default in every layout, so only the ninth is missing from
    // the oldest one.
    EXPECT_EQ(l3.MenuLine[7], 69);
    EXPECT_EQ(l3.JogAxisLR, c.jogAxes ? 3 : fresh.JogAxisLR);
    EXPECT_EQ(l3.JogAxisUD, c.jogAxes ? 4 : fresh.JogAxisUD);
    EXPECT_EQ(l3.WaitThisMove, c.waitThisMove ? kTrue : kFalse);
    EXPECT_FLOAT_EQ(got->axes.ServoContCurrent[2], c.servo ? 1.5f : before.ServoContCurrent[2]);
    EXPECT_FLOAT_EQ(got->axes.ServoPeakCurrent[2], c.servo ? 3.25f : before.ServoPeakCurrent[2]);
    EXPECT_EQ(got->axes.UnitsSame, c.sameFlags ? kTrue : before.UnitsSame);
    EXPECT_EQ(got->axes.LimitsSame, c.sameFlags ? kFalse : before.LimitsSame);
    EXPECT_EQ(got->lines[0].IOnum, c.corrected ? 128 : 6);
    EXPECT_EQ(got->lines[1].IOnum, c.corrected ? 128 : 8);
    EXPECT_EQ(got->lines[2].IOnum, 6);
    EXPECT_EQ(got->axes.AxisName[7], QStringLiteral("Axis 8"));
  }
}

// The same flags are still found after the names when the port line is absent. UnitsSame is set so
// the result shows they came from the file.
TEST_F(ProgramFileTest, FileWithoutPortLineIsStillRead) {
  st.Axes.UnitsSame = kTrue;
  QList<QByteArray> lines = FileLines(ProgramFile::Write(st));
  lines.removeAt(kPortLine);  // as written while no port was selected
  const auto got = ReadWhole(JoinLines(lines), st.Axes);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->axes.UnitsSame, kTrue);
  EXPECT_EQ(got->axes.LimitsSame, kTrue);
}

// Spaces around a number and a decimal starting with a point are accepted. So are bare LF line
// ends and trailing blank lines.
TEST_F(ProgramFileTest, HandEditedFileOpensWithTheChange) {
  st.Prog[0].InstType = kFeedLength;
  QByteArray text = ProgramFile::Write(st);
  QList<QByteArray> lines = FileLines(text);
  lines[RecordLine(0, 'b')] = "12345,10000,10000";
  lines[RecordLine(0, 'c')] = " .75 ,0.5,3";
  // An editor that saved with bare line feeds and added blank lines.
  QByteArray edited = lines.join('\n') + "\n\n\n";
  const auto got = ReadWhole(edited, st.Axes);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->lines[0].FeedDist, 12345);
  EXPECT_FLOAT_EQ(got->lines[0].FeedSpeed, 0.75f);
}

// Cuts fall densely near the start, sparsely through the records, densely near the end, and at
// every byte of a quoted comment. Every cut must be refused except one that drops only the final
// CR LF.
TEST_F(ProgramFileTest, FileCutShortAnywhereIsDamaged) {
  st.Prog[5].InstType = kComment;
  st.Prog[5].MsgText = QStringLiteral("cut, here");
  const QByteArray text = ProgramFile::Write(st);
  std::vector<qsizetype> cuts;
  for (qsizetype n = 0; n < 200; n += 9) cuts.push_back(n);
  for (qsizetype n = 200; n < text.size() - 500; n += 9973) cuts.push_back(n);
  for (qsizetype n = text.size() - 500; n < text.size() - 2; n += 11) cuts.push_back(n);
  const qsizetype comment = text.indexOf("\"cut, here\"");
  for (qsizetype n = comment; n < comment + 11; ++n) cuts.push_back(n);
  for (qsizetype n : cuts) EXPECT_FALSE(ReadWhole(text.left(n), st.Axes).has_value()) << "cut at " << n;
  EXPECT_TRUE(ReadWhole(text.left(text.size() - 2), st.Axes).has_value()) << "the last line end may be missing";
}

// Each case replaces one line of a valid default file and must make the read fail. The cases
// include a hub line that is not a number, type 32 or -1, a missing or extra value, and trailing
// letters. Others are a distance beyond 32 bits, float overflow or nan, 16-bit overflow, broken
// quotes, and variable 51 or -1. The rest are an unknown Boolean word, axis 9, a negative jog
// axis, resolution code 17, zero steps, a negative custom resolution, limit index 3, branch 200 or
// -1, and a same-flags line with one value.
TEST_F(ProgramFileTest, ValuesOutOfRangeOrNotNumbersAreDamage) {
  const QList<QByteArray> good = FileLines(ProgramFile::Write(st));
  const struct { int line; const char* text; } cases[] = {
      {1, "Tresk"},
      {RecordLine(5, 'a'), "5,32"},
      {RecordLine(5, 'a'), "5,-1"},
      {RecordLine(5, 'a'), "5"},
      {RecordLine(5, 'b'), "20000,10000,10000,1"},
      {RecordLine(5, 'b'), "2e4x,10000,10000"},
      {RecordLine(5, 'b'), "20000,10000,3000000000"},
      {RecordLine(5, 'c'), "3,1e39,3"},
      {RecordLine(5, 'c'), "3,nan,3"},
      {RecordLine(5, 'e'), "1,10,0,40000,10"},
      {RecordLine(5, 'f'), "\"open"},
      {RecordLine(5, 'f'), "\"a\"b"},
      {RecordLine(5, 'h'), "51,25,1,26"},
      {RecordLine(5, 'h'), "0,-1,1,26"},
      {RecordLine(5, 'i'), "#FALSE#,#FALSE#,#MAYBE#,#FALSE#,#FALSE#"},
      {RecordLine(5, 'o'), "9,#FALSE#,1,100,#FALSE#,#FALSE#,1,100,#FALSE#,1,100"},
      {RecordLine(5, 'p'), "0,-1,#FALSE#"},
      {AxisLine(3, 'q'), "2,1,2,17,20000,\"rev\",#TRUE#,8000,0"},
      {AxisLine(3, 'q'), "2,1,2,8,0,\"rev\",#TRUE#,8000,0"},
      {AxisLine(3, 'q'), "2,1,2,8,20000,\"rev\",#TRUE#,-8000,0"},
      {kLimitLine, "3,0"},
      {kLimitLine, "1,200"},
      {kLimitLine, "1,-1"},
      {kSameLine, "#FALSE#"},
  };
  for (const auto& c : cases) {
    QList<QByteArray> lines = good;
    lines[c.line] = c.text;
    EXPECT_FALSE(ReadWhole(JoinLines(lines), st.Axes).has_value()) << "line " << c.line + 1 << ": " << c.text;
  }
  QList<QByteArray> edge = good;
  edge[kLimitLine] = "1,199";
  edge[RecordLine(5, 'h')] = "50,0,0,0";
  edge[RecordLine(5, 'o')] = "8,#FALSE#,1,100,#FALSE#,#FALSE#,1,100,#FALSE#,1,100";
  const auto got = ReadWhole(JoinLines(edge), st.Axes);
  ASSERT_TRUE(got.has_value()) << "the ends of each range are held";
  EXPECT_EQ(got->limitBranchLine, 200);
  EXPECT_EQ(got->lines[5].MMIVar, 50);
  EXPECT_EQ(got->lines[5].Axis, 8);
}

}  // namespace
}  // namespace kav
