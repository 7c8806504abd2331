// The indicator grid as tables: row labels and positions of both run
// windows, what each window fits to the hub and the drives, and a drive
// model the tables do not know.
#include <gtest/gtest.h>

#include <QStringList>

#include "link/runwindows/grids.h"
#include "link/runwindows/iostatus.h"
#include "model/models.h"

namespace kav {
namespace {

AppState Models(std::initializer_list<int> models, int hub = 0) {
  AppState st;
  InitHardware(st.Axes);
  int a = 0;
  for (int m : models) st.Axes.DriveModel[a++] = static_cast<int16_t>(m);
  st.HubModel = static_cast<int16_t>(hub);
  return st;
}

QStringList Labels(RunKind w, IoArray a) {
  QStringList out;
  for (int j = 0; j < RowsOf(a); ++j) out << RowLabel(w, a, j);
  return out;
}

TEST(GridTables, RowLabelsOfBothWindows) {
  EXPECT_EQ(Labels(RunKind::Status, IoArray::INlo),
            (QStringList{"IN1", "IN2", "IN3", "IN4", "IN5/cwjog", "IN6/ccwjog", "IN7/cwlim", "IN8/ccwlim"}));
  EXPECT_EQ(Labels(RunKind::Panel, IoArray::INlo),
            (QStringList{"IN1", "IN2", "IN3", "IN4", "IN5 (cwjog)", "IN6 (ccwjog)", "IN7 (cwlim)", "IN8 (ccwlim)"}));
  for (RunKind w : {RunKind::Status, RunKind::Panel}) {
    EXPECT_EQ(Labels(w, IoArray::INX), (QStringList{"X1", "X2", "X3", "X4", "X5", "X6/ccwlim", "X7/cwlim"}));
    EXPECT_EQ(Labels(w, IoArray::OUTlo), (QStringList{"OUT1", "OUT2", "OUT3", "OUT4"}));
    EXPECT_EQ(Labels(w, IoArray::OUTY), (QStringList{"Y1/Brake", "Y2/InPosn", "Y3/Fault"}));
    EXPECT_TRUE(RowLabel(w, IoArray::INlo, 8).isEmpty());
    EXPECT_TRUE(RowLabel(w, IoArray::OUTY, -1).isEmpty());
  }
  EXPECT_EQ(ElementsOf(IoArray::INlo) + ElementsOf(IoArray::OUTlo) + ElementsOf(IoArray::INX) +
                ElementsOf(IoArray::OUTY),
            176);
}

TEST(GridTables, PositionsInTwips) {
  struct Case {
    RunKind w;
    IoArray a;
    int axis, row;
    bool ext;
    TwipPos at;
  };
  const Case cases[] = {
      {RunKind::Status, IoArray::INlo, 0, 0, true, {1200, 720}},
      {RunKind::Status, IoArray::INlo, 7, 7, true, {3300, 2400}},
      {RunKind::Status, IoArray::INX, 1, 6, true, {1500, 4080}},
      {RunKind::Status, IoArray::OUTlo, 0, 3, true, {1200, 5040}},
      {RunKind::Status, IoArray::OUTlo, 0, 0, false, {1200, 2640}},  // right under IN8
      {RunKind::Status, IoArray::OUTY, 3, 2, true, {2100, 5760}},
      {RunKind::Panel, IoArray::INlo, 7, 7, true, {2490, 1980}},
      {RunKind::Panel, IoArray::INX, 0, 6, true, {1230, 3360}},
      {RunKind::Panel, IoArray::OUTlo, 4, 3, false, {1950, 4200}},  // the emulator never moves its outputs
      {RunKind::Panel, IoArray::OUTY, 2, 0, true, {1590, 4500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.w) << " " << int(c.a) << " " << c.axis << " " << c.row);
    EXPECT_EQ(IndicatorPos(c.w, c.a, c.axis, c.row, c.ext), c.at);
    EXPECT_EQ(RowLabelPos(c.w, c.a, c.row, c.ext), (TwipPos{120, c.at.top}));
  }
  EXPECT_EQ(ColumnNumberPos(RunKind::Status, 4), (TwipPos{2340, 420}));
  EXPECT_EQ(ColumnNumberPos(RunKind::Status, 7), (TwipPos{3375, 420}));
  EXPECT_EQ(ColumnNumberPos(RunKind::Panel, 7), (TwipPos{2520, 420}));
}

TEST(GridTables, WidthAndHeightPerWindowAndHub) {
  const AppState eight = Models({1, 1, 1, 1, 1, 1, 1, 1});
  const AppState four = Models({1, 1, 1, 1, 1}, 1);
  GridFit f = FitGrid(eight, RunKind::Status);
  EXPECT_EQ(f.driveHeaderLeft, 2160);
  EXPECT_EQ(f.frameLeft, 8);
  EXPECT_EQ(f.frameWidth, 249);
  EXPECT_EQ(f.windowWidthTwips, 0);  // unchanged
  EXPECT_EQ(f.frameHeight, 241);
  f = FitGrid(four, RunKind::Status);
  EXPECT_EQ(f.driveHeaderLeft, 1560);
  EXPECT_EQ(f.frameWidth, 189);
  f = FitGrid(eight, RunKind::Panel);
  EXPECT_EQ(f.driveHeaderLeft, 1740);
  EXPECT_EQ(f.frameWidth, 185);
  EXPECT_EQ(f.windowWidthTwips, 7110);
  EXPECT_EQ(f.windowHeightTwips, 0);  // the emulator keeps its height
  EXPECT_EQ(f.buttonTop, 0);
  EXPECT_EQ(FitGrid(four, RunKind::Panel).frameWidth, 161);
  // One Tolm anywhere among the hub's axes makes the status window tall.
  const AppState tolm = Models({1, 1, 1, 1, 1, 1, 1, 33});
  f = FitGrid(tolm, RunKind::Status);
  EXPECT_TRUE(f.extLabels);
  EXPECT_EQ(f.windowHeightTwips, 7395);
  EXPECT_EQ(f.buttonTop, 408);
  EXPECT_EQ(f.frameHeight, 401);
  // ...but not when that axis lies beyond the four-axis hub.
  AppState tolm4 = tolm;
  tolm4.HubModel = 1;
  EXPECT_FALSE(FitGrid(tolm4, RunKind::Status).extLabels);
}

TEST(GridTables, HubColumnOfTheFourAxisHub) {
  // Axis index 4 holds the hub's own I/O; its X and Y follow the model kept
  // for index 4; a DSP drive on axis 5 shows nothing at all.
  AppState st = Models({0, 0, 0, 0, 20, 20}, 1);
  GridFit f = FitGrid(st, RunKind::Panel);
  for (int j = 0; j < 4; ++j) EXPECT_TRUE(f.Shown(IoArray::INlo, 32 + j)) << j;
  for (int j = 4; j < 8; ++j) EXPECT_FALSE(f.Shown(IoArray::INlo, 32 + j)) << j;
  for (int j = 0; j < 4; ++j) EXPECT_TRUE(f.Shown(IoArray::OUTlo, 16 + j)) << j;
  for (int j = 0; j < 7; ++j) EXPECT_TRUE(f.Shown(IoArray::INX, 28 + j)) << j;
  for (int j = 0; j < 3; ++j) EXPECT_TRUE(f.Shown(IoArray::OUTY, 12 + j)) << j;
  for (int j = 0; j < 7; ++j) EXPECT_FALSE(f.Shown(IoArray::INX, 35 + j)) << j;
  EXPECT_FALSE(f.Shown(IoArray::OUTlo, 23));
  EXPECT_EQ(f.columnShown, (std::array<bool, 8>{true, true, true, true, true, false, false, false}));
  EXPECT_TRUE(f.out4Label);
  // The limit marks cover the hub's axes 0..3 only.
  EXPECT_EQ(MakeLimitsRed(st).size(), 16u);
  // The hub column's X and Y rows get their labels and room in the status
  // window, so they never sit on the output rows.
  EXPECT_TRUE(f.extLabels);
  f = FitGrid(st, RunKind::Status);
  EXPECT_EQ(f.windowHeightTwips, 7395);
  st.Axes.DriveModel[4] = 1;
  EXPECT_FALSE(FitGrid(st, RunKind::Status).extLabels);
  st.HubModel = 0;  // on the eight-axis hub index 4 is an ordinary drive
  st.Axes.DriveModel[4] = 20;
  EXPECT_TRUE(FitGrid(st, RunKind::Status).extLabels);
}

TEST(GridTables, DrunWPlusAndQuonShowThreeInputsAndOneOutput) {
  for (int m : {36, 37, 40, 41, 44, 45, 46, 47}) {
    SCOPED_TRACE(m);
    const GridFit f = FitGrid(Models({m}), RunKind::Status);
    for (int j = 0; j < 8; ++j) EXPECT_EQ(f.Shown(IoArray::INlo, j), j < 3) << j;
    for (int j = 0; j < 3; ++j) EXPECT_EQ(f.Shown(IoArray::OUTlo, j), j == 0) << j;
    EXPECT_FALSE(f.Shown(IoArray::OUTlo, 3));
    EXPECT_FALSE(f.Shown(IoArray::INX, 0));
  }
  // A Drun with four outputs that is not a W+ edition shows everything plain.
  const GridFit f = FitGrid(Models({38}), RunKind::Status);
  EXPECT_TRUE(f.Shown(IoArray::INlo, 7) && f.Shown(IoArray::OUTlo, 2) && f.Shown(IoArray::OUTlo, 3));
  EXPECT_TRUE(f.out4Label);
}

TEST(GridTables, AModelOutsideTheTablesShowsAsNone) {
  for (int m : {-1, 51, 100, 32767}) {
    SCOPED_TRACE(m);
    AppState st = Models({m, 1});
    EXPECT_EQ(GridModel(st, 0), 0);
    const GridFit f = FitGrid(st, RunKind::Status);
    for (int j = 0; j < 8; ++j) EXPECT_FALSE(f.Shown(IoArray::INlo, j));
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(f.Shown(IoArray::OUTlo, j));
    EXPECT_TRUE(f.Shown(IoArray::INlo, 8));  // the next column is untouched
    // Its status messages still land on the plain rows without a fault.
    const auto sets = ShowStatus(st, HubMsg::Of(241, 0, 0, 0));
    ASSERT_EQ(sets.size(), 12u);
    EXPECT_EQ(sets.front(), (IoSet{IoArray::INlo, 0, Led::Green}));
    EXPECT_EQ(ShowXStatus(st, HubMsg::Of(213, 0, 0, 0)).front().led, Led::Unknown);
  }
  EXPECT_EQ(GridModel(Models({}), -1), 0);
  EXPECT_EQ(GridModel(Models({}), kAxisSlots), 0);
  EXPECT_EQ(GridModel(Models({50}), 0), 50);
}

TEST(GridTables, RedLEDTable) {
  struct Case {
    int model, limitMode;
    bool in7;
  };
  const Case cases[] = {
      {1, 0, true}, {1, 1, true}, {1, 2, false}, {11, 0, true}, {10, 0, true},
      {16, 0, false},  // AC Corva
      {25, 0, false},  // AC Corva JX
      {26, 0, false},  // Tolm
      {0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    AppState st = Models({0, 0, 0, c.model});
    st.Axes.LimitMode[3] = static_cast<int16_t>(c.limitMode);
    EXPECT_EQ(RedLED(st, 6, 3), c.in7);
    EXPECT_EQ(RedLED(st, 7, 3), c.in7);
    for (int j : {0, 5, 8}) EXPECT_FALSE(RedLED(st, j, 3)) << j;
  }
}

}  // namespace
}  // namespace kav
