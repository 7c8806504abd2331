#include <gtest/gtest.h>

#include "qtprint.h"

#include <vector>

#include "model/appstate.h"
#include "model/axisconfig.h"
#include "model/version.h"

using namespace kav;

namespace {
struct CallLog : ListingView {
  std::vector<std::string> calls;
  void ShowLineText(int line) override { calls.push_back("text " + std::to_string(line)); }
  void ShowLineIcon(int line, int type) override {
    calls.push_back("icon " + std::to_string(line) + " " + std::to_string(type));
  }
  void DrawArrows() override { calls.push_back("arrows"); }
};
}  // namespace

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
  EXPECT_EQ(st.Prog[0].MenuLine[1], 9);
  EXPECT_EQ(st.Prog[0].MenuLine[8], 79);
  EXPECT_EQ(st.Prog[0].MenuUsed[4], kTrue);
  EXPECT_EQ(st.Prog[0].MenuUsed[5], kFalse);
  EXPECT_EQ(st.Prog[200], ProgLine{});  // record 200 is never touched
}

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

TEST(Store, MakeQuotesSingle) {
  EXPECT_EQ(MakeQuotesSingle(QStringLiteral("say \"hi\" now")), QStringLiteral("say 'hi' now"));
  EXPECT_EQ(MakeQuotesSingle(QStringLiteral("plain")), QStringLiteral("plain"));
  EXPECT_EQ(MakeQuotesSingle(QString()), QString());
}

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

TEST(AxisConfigTest, Defaults) {
  AxisConfig c;
  c.SysFlag3 = kTrue;
  InitHardware(c);
  EXPECT_EQ(c.AxisName[0], "Axis 1");
  EXPECT_EQ(c.AxisName[7], "Axis 8");
  const int models[8] = {1, 4, 3, 2, 5, 7, 8, 0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(c.DriveModel[i], models[i]);
    EXPECT_EQ(c.StepsPerUnit[i], i == 6 ? 8000 : 20000);
    EXPECT_EQ(c.SprCode[i], 8);
    EXPECT_EQ(c.UnitName[i], "rev");
  }
  EXPECT_EQ(c.UnitsSame, kFalse);
  EXPECT_EQ(c.LimitsSame, kTrue);
  EXPECT_EQ(c.SysFlag3, kTrue);       // left alone
  EXPECT_EQ(c.DriveModel[8], 0);      // entry 8 is never set
  EXPECT_TRUE(c.AxisName[8].isEmpty());
}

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

TEST(Version, TextAndCaption) {
  EXPECT_EQ(MakeVersionText(1, 29, 1), "1.29.1");
  EXPECT_EQ(MakeVersionText(1, 5, 0), "1.5");
  EXPECT_EQ(MainCaption(QString()), "Kavdesk  V1.29.1 - untitled");
  EXPECT_EQ(MainCaption("a.omx"), "Kavdesk  V1.29.1 - a.omx");
}
