// Which indicator gets which picture from the hub's status messages, and how
// the grid fits the hub and the drives.
#include <gtest/gtest.h>

#include <map>

#include "link/runwindows/grids.h"
#include "link/runwindows/iostatus.h"

namespace kav {
namespace {

// Gives the listed models to axes 0, 1, and so on in order, leaves the rest as InitHardware sets
// them, and gives all eight axes the same limit mode.
AppState Axes(std::initializer_list<int> models, int limitMode = 0) {
  AppState st;
  InitHardware(st.Axes);
  int a = 0;
  for (int m : models) st.Axes.DriveModel[a++] = static_cast<int16_t>(m);
  for (int k = 0; k < 8; ++k) st.Axes.LimitMode[k] = static_cast<int16_t>(limitMode);
  return st;
}

using Pics = std::map<std::pair<IoArray, int>, Led>;
// A later entry for the same array and element overwrites an earlier one.
Pics Map(const std::vector<IoSet>& v) {
  Pics p;
  for (const IoSet& s : v) p[{s.array, s.element}] = s.led;
  return p;
}

// Element numbers use the strides checked in Grids.NumberingAndPositions: axis 2's X inputs run
// from 2 × 7 = 14 to 20, its Y outputs start at 2 × 3 = 6, and its INlo index 7 is 2 × 8 + 7 = 23.
TEST(IoStatus, WEditionInputsGoToXRowsWithLimitOnInput7) {
  AppState st = Axes({0, 0, 10});  // DC W Corva on axis 2
  const Pics p = Map(ShowStatus(st, HubMsg::Of(243, 0, 0, 0)));
  for (int j = 0; j <= 5; ++j) EXPECT_EQ(p.at({IoArray::INX, 14 + j}), Led::Green) << j;
  EXPECT_EQ(p.at({IoArray::INX, 20}), Led::Red);
  EXPECT_FALSE(p.count({IoArray::INlo, 23}));  // input 8 writes nothing
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.at({IoArray::OUTY, 6 + k}), Led::Green);
  EXPECT_EQ(p.size(), 7u + 3u);  // OUTlo left alone
  st.Axes.LimitMode[2] = 2;
  EXPECT_EQ(Map(ShowStatus(st, HubMsg::Of(243, 0, 0, 0))).at({IoArray::INX, 20}), Led::Green);
}

// The twelve entries are axis 0's eight INlo inputs and four OUTlo outputs; limit mode 2 turns
// index 7 from RedOff to GreenOff.
TEST(IoStatus, PlainDriveAllUnlitWithRedOffLimits) {
  AppState st = Axes({1});
  const Pics p = Map(ShowStatus(st, HubMsg::Of(241, 15, 15, 127)));  // inputs 255
  for (int j = 0; j < 6; ++j) EXPECT_EQ(p.at({IoArray::INlo, j}), Led::GreenOff);
  EXPECT_EQ(p.at({IoArray::INlo, 6}), Led::RedOff);
  EXPECT_EQ(p.at({IoArray::INlo, 7}), Led::RedOff);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(p.at({IoArray::OUTlo, k}), Led::GreenOff);
  EXPECT_EQ(p.size(), 12u);  // no OUTY
  st.Axes.LimitMode[0] = 2;
  EXPECT_EQ(Map(ShowStatus(st, HubMsg::Of(241, 15, 15, 127))).at({IoArray::INlo, 7}), Led::GreenOff);
}

// The Y outputs of the model on axis 0 read Unknown below revision 1.53, both with no revision set
// and at 1.52; the Tolm on axis 1 has its Y outputs from 1 × 3 = 3.
TEST(IoStatus, YOutputsOfIxoWxJxNeedRevision153) {
  AppState st = Axes({11, 27});  // DC Ixo Corva, Tolm WX
  Pics p = Map(ShowOutStatus(st, HubMsg::Of(221, 0b1010000, 0, 0)));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.at({IoArray::OUTY, k}), Led::Unknown);
  st.Axes.DriveRevision[0] = 1.53f;
  p = Map(ShowOutStatus(st, HubMsg::Of(221, 0b1010000, 0, 0)));
  EXPECT_EQ(p.at({IoArray::OUTY, 0}), Led::GreenOff);  // bit 4
  EXPECT_EQ(p.at({IoArray::OUTY, 1}), Led::Green);
  EXPECT_EQ(p.at({IoArray::OUTY, 2}), Led::GreenOff);
  st.Axes.DriveRevision[0] = 1.52f;
  EXPECT_EQ(Map(ShowOutStatus(st, HubMsg::Of(221, 0, 0, 0))).at({IoArray::OUTY, 0}), Led::Unknown);
  // A Tolm needs no revision.
  EXPECT_EQ(Map(ShowOutStatus(st, HubMsg::Of(222, 0, 0, 0))).at({IoArray::OUTY, 3}), Led::Green);
}

// Each model sits on axis 7, whose seven X inputs are elements 7 × 7 = 49 to 55; the last two
// share the bit5 expectation.
TEST(IoStatus, XInputsByModelGroup) {
  struct Case {
    int model;
    float revision;
    int limitMode;
    Led bit5;
    Led bit0;
  };
  const Case cases[] = {
      {16, 0, 0, Led::Red, Led::Green},        // AC Corva W: known, limits on X6/X7
      {11, 1.6f, 0, Led::Green, Led::Green},   // DC Ixo: no limits on X
      {5, 0, 0, Led::Unknown, Led::Unknown},   // no revision yet
      {5, 1.53f, 0, Led::Red, Led::Green},
      {26, 0, 2, Led::Green, Led::Green},      // Tolm, limits not used
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    AppState st = Axes({0, 0, 0, 0, 0, 0, 0, c.model}, c.limitMode);
    st.Axes.DriveRevision[7] = c.revision;
    const Pics p = Map(ShowXStatus(st, HubMsg::Of(220, 0, 0, 0)));
    EXPECT_EQ(p.size(), 7u);
    EXPECT_EQ(p.at({IoArray::INX, 49}), c.bit0);
    EXPECT_EQ(p.at({IoArray::INX, 54}), c.bit5);
    EXPECT_EQ(p.at({IoArray::INX, 55}), c.bit5);
  }
}

// With HubModel 1, the model on axis 4 sets column 5's pictures; its first X input is 4 × 7 = 28.
TEST(IoStatus, HubColumnOfTheFourAxisHubUsesItsStoredModel) {
  AppState st = Axes({1, 1, 1, 1, 12});
  st.HubModel = 1;
  const Pics p = Map(ShowStatus(st, HubMsg::Of(245, 0, 0, 0)));
  EXPECT_EQ(p.at({IoArray::INX, 28}), Led::Green);  // axis 4 as a W edition
  EXPECT_TRUE(StatusIndicators(st, HubMsg::Of(254, 0, 0, 0)).empty());
}

// The four ElementOf checks fix the strides per axis: INlo 8, OUTlo 4, INX 7, OUTY 3.
TEST(Grids, NumberingAndPositions) {
  EXPECT_EQ(ElementOf(IoArray::INlo, 7, 7), 63);
  EXPECT_EQ(ElementOf(IoArray::OUTlo, 7, 3), 31);
  EXPECT_EQ(ElementOf(IoArray::INX, 7, 6), 55);
  EXPECT_EQ(ElementOf(IoArray::OUTY, 7, 2), 23);
  EXPECT_EQ(IndicatorPos(RunKind::Status, IoArray::OUTlo, 2, 1, true), (TwipPos{1800, 4560}));
  EXPECT_EQ(IndicatorPos(RunKind::Status, IoArray::OUTlo, 2, 1, false), (TwipPos{1800, 2880}));
  EXPECT_EQ(IndicatorPos(RunKind::Panel, IoArray::OUTY, 1, 2, true), (TwipPos{1410, 4860}));
  EXPECT_EQ(RowLabel(RunKind::Status, IoArray::INlo, 4), QStringLiteral("IN5/cwjog"));
  EXPECT_EQ(RowLabel(RunKind::Panel, IoArray::INlo, 7), QStringLiteral("IN8 (ccwlim)"));
  EXPECT_EQ(RowLabel(RunKind::Panel, IoArray::OUTY, 0), QStringLiteral("Y1/Brake"));
}

TEST(Grids, ShowHidePerDriveAndHub) {
  // none, W, Drun W+, 11 (DC Ixo), indexer 3, AC WX 24, Tolm 26, 19
  AppState st = Axes({0, 10, 36, 11, 3, 24, 26, 19});
  GridFit f = FitGrid(st, RunKind::Status);
  // Each lambda turns an axis and an index into an element number with those strides.
  auto inlo = [&](int a, int j) { return f.Shown(IoArray::INlo, a * 8 + j); };
  auto outlo = [&](int a, int j) { return f.Shown(IoArray::OUTlo, a * 4 + j); };
  auto inx = [&](int a) { return f.Shown(IoArray::INX, a * 7); };
  for (int j = 0; j < 8; ++j) EXPECT_FALSE(inlo(0, j) || inlo(1, j));
  EXPECT_TRUE(inlo(2, 2));
  EXPECT_FALSE(inlo(2, 3));
  EXPECT_TRUE(outlo(2, 0));
  EXPECT_FALSE(outlo(2, 1));
  EXPECT_TRUE(inlo(4, 7) && outlo(4, 2));
  EXPECT_FALSE(inx(4));
  EXPECT_TRUE(inx(1) && inx(3) && inx(6));
  EXPECT_FALSE(inx(5));  // AC editions have no extended I/O shown
  EXPECT_TRUE(outlo(3, 3));
  EXPECT_FALSE(outlo(4, 3));
  EXPECT_TRUE(f.extLabels && f.out4Label);
  EXPECT_EQ(f.windowHeightTwips, 7395);
  EXPECT_EQ(f.column5Caption, QStringLiteral("5"));
  EXPECT_TRUE(f.columnShown[7]);

  // Four-axis hub: columns 6..8 empty and unnumbered, column 5 is "Hub".
  AppState t = Axes({1, 1, 1, 1, 1, 1, 1, 1});
  // HubModel 1 hides the last three columns and leaves column 5 with inputs 0..3 and output 3.
  t.HubModel = 1;
  f = FitGrid(t, RunKind::Status);
  for (int a = 5; a < 8; ++a) EXPECT_FALSE(f.Shown(IoArray::INlo, a * 8) || f.Shown(IoArray::OUTlo, a * 4 + 3));
  EXPECT_TRUE(f.Shown(IoArray::INlo, 4 * 8 + 3));
  EXPECT_FALSE(f.Shown(IoArray::INlo, 4 * 8 + 4));
  EXPECT_TRUE(f.Shown(IoArray::OUTlo, 4 * 4 + 3));
  EXPECT_TRUE(f.out4Label);
  EXPECT_FALSE(f.columnShown[5]);
  EXPECT_EQ(f.column5Caption, QStringLiteral("Hub"));
  EXPECT_FALSE(f.extLabels);
  EXPECT_EQ(f.windowHeightTwips, 4995);
  EXPECT_EQ(f.buttonTop, 248);
  EXPECT_EQ(f.frameLeft, 38);
  EXPECT_EQ(FitGrid(t, RunKind::Panel).windowWidthTwips, 6750);
}

// The sixteen entries cover axes 0..3: element 5 is axis 0's X index 5, 13 is axis 1's X index 6,
// 22 is axis 2's INlo index 6 and 31 is axis 3's INlo index 7.
TEST(Grids, MakeLimitsRedByFamily) {
  AppState st = Axes({10, 24, 11, 1});
  st.HubModel = 1;  // axes 0..3
  const Pics p = Map(MakeLimitsRed(st));
  EXPECT_EQ(p.size(), 16u);
  EXPECT_EQ(p.at({IoArray::INX, 5}), Led::RedOff);
  EXPECT_EQ(p.at({IoArray::INlo, 7}), Led::GreenOff);
  EXPECT_EQ(p.at({IoArray::INX, 13}), Led::RedOff);   // AC WX: on X even though hidden
  EXPECT_EQ(p.at({IoArray::INlo, 22}), Led::RedOff);  // DC Ixo: on IN7/IN8
  EXPECT_EQ(p.at({IoArray::INX, 20}), Led::GreenOff);
  EXPECT_EQ(p.at({IoArray::INlo, 31}), Led::RedOff);
}

}  // namespace
}  // namespace kav
