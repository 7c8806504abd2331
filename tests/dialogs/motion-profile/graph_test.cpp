// The speed graph's arithmetic: divisions, scale, tick labels, captions and
// the lines of one drawing.
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dialogs/motion-profile/graph/graphmath.h"
#include "qtprint.h"

using namespace kav;

// Each row gives an axis maximum and the division count and size chosen for it. The sizes follow
// 1, 2, 5 times a power of ten. 1.5 fits 3 divisions of 0.5 exactly, while 1.51 needs 4. Likewise
// 8 is 4 of 2 and 8.01 needs 5.
TEST(SpeedGraph, FindDivsTable) {
  struct Case {
    double max;
    int count;
    double size;
  };
  const Case cases[] = {
      {3, 6, 0.5},       {1.2, 3, 0.5},     {0.75, 4, 0.2},      {7, 4, 2},           {9, 5, 2},
      {1, 5, 0.2},       {1.5, 3, 0.5},     {1.51, 4, 0.5},      {2, 4, 0.5},         {2.5, 5, 0.5},
      {4, 4, 1},         {5, 5, 1},         {6, 6, 1},           {8, 4, 2},           {8.01, 5, 2},
      {100, 5, 20},      {1000, 5, 200},    {450000, 5, 100000}, {240000, 5, 50000},  {0.05, 5, 0.01},
  };
  for (const Case& c : cases) {
    const auto d = FindDivs(c.max);
    ASSERT_TRUE(d) << c.max;
    EXPECT_EQ(d->count, c.count) << c.max;
    EXPECT_NEAR(d->size, c.size, c.size * 1e-12) << c.max;
  }
  // Every axis reaches its maximum with 3 to 6 divisions.
  for (double m = 1e-4; m < 2e7; m *= 1.07) {
    // Range is count × size, and across the sweep it must never fall short of the maximum.
    const auto d = FindDivs(m);
    ASSERT_TRUE(d);
    EXPECT_GE(d->Range(), m * (1 - 1e-12)) << m;
    EXPECT_GE(d->count, 3);
    EXPECT_LE(d->count, 6);
  }
  // Zero, negative, NaN and infinite maxima give no divisions.
  for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(FindDivs(bad)) << bad;
}

TEST(SpeedGraph, TickLabelTexts) {
  // Thousands with "k" from an axis of 300,000 on.
  const auto big = FindDivs(450000);
  QStringList xs;
  for (int i = 0; i <= big->count; ++i) xs << XTickText(i * big->size, big->Range());
  EXPECT_EQ(xs.join(' '), "0k 100k 200k 300k 400k 500k");
  const auto mid = FindDivs(240000);
  xs.clear();
  for (int i = 0; i <= mid->count; ++i) xs << XTickText(i * mid->size, mid->Range());
  EXPECT_EQ(xs.join(' '), "0 50000 100000 150000 200000 250000");
  EXPECT_EQ(XTickText(3 * 0.2, 1), "0.6");
  EXPECT_EQ(XTickText(300000, 300000), "300k");
  // PlainNumber writes tiny and large values without an exponent.
  EXPECT_EQ(PlainNumber(0.00002), "0.00002");
  EXPECT_EQ(PlainNumber(16000000), "16000000");

  // The decimals follow the division size. A size of 0.05 gives three decimals with no leading
  // zero, and sizes of 0.5 and 0.1 give one.
  QStringList ys;
  for (int j = 0; j <= 3; ++j) ys << YTickText(j * 0.05, 0.05);
  EXPECT_EQ(ys.join(' '), ".000 .050 .100 .150");
  ys.clear();
  for (int j = 0; j <= 2; ++j) ys << YTickText(j * 0.5, 0.5);
  EXPECT_EQ(ys.join(' '), "0.0 0.5 1.0");
  EXPECT_EQ(YTickText(0.1 * 3, 0.1), "0.3");
}

TEST(SpeedGraph, CaptionsFollowTheAxisUnits) {
  AxisConfig cfg;
  InitHardware(cfg);
  cfg.UseUnits[0] = kFalse;
  cfg.UnitName[1] = "mm";
  // spaced puts a space after each character. Axis 0 with units off gets a capitalised "Rev", and
  // axis 2 also falls back to rev. The X caption is sec over time, otherwise the unit name or
  // steps.
  EXPECT_EQ(spaced("rev"), "r e v ");
  EXPECT_EQ(GraphYCaption(cfg, 0), "R e v / s e c");
  EXPECT_EQ(GraphYCaption(cfg, 1), "m m / s e c");
  EXPECT_EQ(GraphYCaption(cfg, 2), "r e v / s e c");
  EXPECT_EQ(GraphXCaption(true, cfg, 1), "sec");
  EXPECT_EQ(GraphXCaption(false, cfg, 1), "mm");
  EXPECT_EQ(GraphXCaption(false, cfg, 0), "steps");
}

namespace {
ProfilePoints Ramp22() {
  ProfilePoints p;
  // Two sampled ramps, up from rest and back down, build the 22-point profile the drawing tests
  // pass to ChooseSeries.
  SampleRamp(Ramp{0, 1, 0, 0, 2000, +1}, 2000, 1, p);      // 0..1 rev/s in 1 s
  SampleRamp(Ramp{2, 1, 2000, 3000, 2000, -1}, 2000, 12, p);  // back to rest
  return p;
}
int CountWidth(const GraphPicture& g, int width) {
  int n = 0;
  for (const GraphLine& l : g.lines) n += l.width == width;
  return n;
}
}  // namespace

TEST(SpeedGraph, DrawingScaleGridCurveAndLabels) {
  AxisConfig cfg;
  InitHardware(cfg);
  cfg.UseUnits[0] = kFalse;
  // W and H are the picture size. The plot spans 15 % to 90 % of W and rises from 80 % of H by the
  // given fraction, 0.8 − 0.7 = 0.1 of H at the top.
  const double W = 4335, H = 2955;
  const GraphSeries s = ChooseSeries(Ramp22(), 22, true, cfg, 0);
  const GraphPicture g = GraphDraw(s, W, H, 0.7);
  ASSERT_TRUE(g.drawn);
  EXPECT_EQ(g.x.count, 6);  // 3 s: 6 of 0.5
  EXPECT_EQ(g.y.count, 5);  // 1 rev/s: 5 of 0.2
  EXPECT_NEAR(g.scale.px(0), 0.15 * W, 1e-9);
  EXPECT_NEAR(g.scale.px(g.x.Range()), 0.9 * W, 1e-9);
  EXPECT_NEAR(g.scale.py(0), 0.8 * H, 1e-9);
  EXPECT_NEAR(g.scale.py(g.y.Range()), 0.1 * H, 1e-9);
  // Width 2 marks curve segments and width 1 grid lines. The grid has one line per division plus
  // the zero line on each axis.
  EXPECT_EQ(CountWidth(g, 2), 21);                  // 22 points, 21 segments
  EXPECT_EQ(CountWidth(g, 1), (6 + 1) + (5 + 1));   // the grid
  ASSERT_EQ(g.xLabels.size(), 7u);
  ASSERT_EQ(g.yLabels.size(), 6u);
  EXPECT_EQ(g.yLabels[5].text, "1.0");
  // X labels centred under their lines 45 twips below the axis; Y labels
  // end 45 twips left of the Y axis, centred on their lines.
  EXPECT_NEAR(g.xLabels[2].Left(300), g.scale.px(1.0) - 150, 1e-9);
  EXPECT_NEAR(g.xLabels[2].Top(195), 0.8 * H + 45, 1e-9);
  // Left plus the label width 200 is the label's right edge. Top minus half of 195 centres it on
  // its line.
  EXPECT_NEAR(g.yLabels[1].Left(200) + 200, 0.15 * W - 45, 1e-9);
  EXPECT_NEAR(g.yLabels[1].Top(195), g.scale.py(0.2) - 97.5, 1e-9);

  // Over distance the X axis is the distance in steps.
  const GraphPicture gd = GraphDraw(ChooseSeries(Ramp22(), 22, false, cfg, 0), W, H, 0.7);
  EXPECT_EQ(gd.xLabels.back().text, "4000");

  // The strip's dialog keeps its top free: the Y range ends at 22 %.
  const GraphPicture g58 = GraphDraw(s, W, 3135, 0.58);
  // A fraction of 0.58 leaves the top at 0.8 − 0.58 = 0.22 of H.
  EXPECT_NEAR(g58.scale.py(g58.y.Range()), 0.22 * 3135, 1e-9);
}

TEST(SpeedGraph, NothingDrawnForAnUnusableAxis) {
  GraphSeries s;
  // All-zero points give a range of 0, which FindDivs rejects. A NaN or infinite X point and an
  // empty series also draw nothing.
  s.n = 22;  // all zero
  EXPECT_FALSE(GraphDraw(s, 4335, 2955, 0.7).drawn);
  s.GraphXPts[3] = std::nanf("");
  s.GraphYPts[3] = 1;
  EXPECT_FALSE(GraphDraw(s, 4335, 2955, 0.7).drawn);
  s.GraphXPts[3] = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(GraphDraw(s, 4335, 2955, 0.7).drawn);
  s.n = 0;
  EXPECT_FALSE(GraphDraw(s, 4335, 2955, 0.7).drawn);
}

TEST(SpeedGraph, OutputStripAndTrace) {
  AxisConfig cfg;
  InitHardware(cfg);
  cfg.UseUnits[0] = kFalse;
  const double W = 4335, H = 3135;
  OutputTrace tr;
  const float pts[4][3] = {{0, 0, 0}, {1, 0, 1000}, {1, 1, 1000}, {3, 1, 4000}};
  for (int i = 0; i < 4; ++i) {
    // The trace arrays are filled from index 1. Each row is time, level and distance.
    tr.OutTimePts[i + 1] = pts[i][0];
    tr.OutLevelPts[i + 1] = pts[i][1];
    tr.OutDistPts[i + 1] = pts[i][2];
  }
  tr.points = 4;
  StripInput strip{true, ChooseTraceSeries(tr, true, cfg, 0)};
  const GraphPicture g = GraphDraw(ChooseSeries(Ramp22(), 22, true, cfg, 0), W, H, 0.58, &strip);
  ASSERT_TRUE(g.strip);
  // The strip adds its own division ticks and two lines, and the four trace points give three more
  // width-2 segments.
  EXPECT_EQ(CountWidth(g, 1), (6 + 1) + (5 + 1) + (6 + 1) + 2);  // grid, strip ticks, strip lines
  EXPECT_EQ(CountWidth(g, 2), 21 + 3);                          // curve and trace
  const GraphLine& edge = g.lines.back();  // the rise to High at t = 1
  EXPECT_NEAR(edge.x1, g.scale.px(1), 1e-9);
  EXPECT_NEAR(edge.y1, 0.05 * H, 1e-9);
  const GraphLine& rise = g.lines[g.lines.size() - 2];
  EXPECT_NEAR(rise.y1, 0.15 * H, 1e-9);
  EXPECT_NEAR(rise.y2, 0.05 * H, 1e-9);
  // The Low label is centred on the low line at 15 % of H and raised a further 45. High is centred
  // on its line at 5 %.
  EXPECT_NEAR(g.low.Top(195), 0.15 * H - 97.5 - 45, 1e-9);
  EXPECT_NEAR(g.high.Top(195), 0.05 * H - 97.5, 1e-9);

  // Output distance from a variable: no strip, no trace, labels hidden.
  strip.shown = false;
  const GraphPicture g2 = GraphDraw(ChooseSeries(Ramp22(), 22, true, cfg, 0), W, H, 0.58, &strip);
  EXPECT_FALSE(g2.strip);
  EXPECT_EQ(CountWidth(g2, 2), 21);
}
