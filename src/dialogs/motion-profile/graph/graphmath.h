#pragma once
// The arithmetic of the speed graph: nice divisions, the scale from graph
// units to the picture, the tick labels, the lines to draw. Positions are
// twips in the picture, origin top-left, y downwards.
#include <QString>
#include <optional>
#include <vector>

#include "dialogs/motion-profile/profile/outputpoint.h"
#include "dialogs/motion-profile/profile/profilepoints.h"
#include "model/axisconfig.h"

namespace kav {

struct Divisions {
  int count = 0;    // 3..6
  double size = 0;  // graph units per division
  double Range() const { return count * size; }
};

// The divisions of an axis that must reach max: 3 to 6 of 0.2, 0.5, 1 or 2
// times a power of ten. No value when max is not a positive finite number.
std::optional<Divisions> FindDivs(double max);

// The largest of 0 and a[1..n].
double FindMax(const PointArray& a, int n);

// Graph units -> picture: px = (x + XOffset) * XScale, py = (YOffset - y) * YScale.
struct GraphScale {
  double XOffset = 0, YOffset = 0, XScale = 0, YScale = 0;
  double px(double x) const { return (x + XOffset) * XScale; }
  double py(double y) const { return (YOffset - y) * YScale; }
};
// x = 0 at 15 % of W, the X range at 90 %; y = 0 at 80 % of H and the Y
// range at (0.8 - f) of H.
GraphScale ScaleFor(const Divisions& x, const Divisions& y, double W, double H, double f);

// A tick label's text.
QString XTickText(double v, double xRange);  // in thousands with "k" from 300,000 on
QString YTickText(double v, double ySize);   // "#0.0", or ".000" below divisions of 0.1
// A number in plain decimal form with up to 15 significant digits.
QString PlainNumber(double v);

// The text with a blank after every character.
QString spaced(const QString& text);

// Where a self-sizing label goes: (x, y) is the anchor; the label's left
// edge is x, x - width / 2 or x - width, its top y or y - height / 2.
struct LabelPlace {
  enum class H { Left, Center, Right };
  enum class V { Top, Middle };
  QString text;
  double x = 0, y = 0;
  H h = H::Left;
  V v = V::Top;
  // Left and top of a label of the given size.
  double Left(double width) const;
  double Top(double height) const;
};

struct GraphLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 1;
};

// The series a graph draws: X and Y at indices 1..n, converted to the
// axis's user units where it uses them.
struct GraphSeries {
  PointArray GraphXPts{}, GraphYPts{};
  int n = 0;
  QString xCaption;  // "sec", the unit name or "steps"
};
// Speed over time or over distance, in the axis's user units where it uses
// them (the points GraphMove draws).
GraphSeries ChooseSeries(const ProfilePoints& pts, int n, bool byTime, const AxisConfig& cfg, int axis);
// The output trace's X (time, steps or user units) with its levels (what
// GraphOutput draws).
GraphSeries ChooseTraceSeries(const OutputTrace& tr, bool byTime, const AxisConfig& cfg, int axis);

// The captions of the two axes after an analysis.
QString GraphYCaption(const AxisConfig& cfg, int axis);
QString GraphXCaption(bool byTime, const AxisConfig& cfg, int axis);

// The output strip of Feed & Set Output, drawn above the speed curve.
struct StripInput {
  bool shown = false;       // false: no strip, no labels, no trace
  GraphSeries trace;        // X, and levels 1 or 0 as Y
};

// Everything one drawing shows.
struct GraphPicture {
  bool drawn = false;  // false: the picture is left empty
  Divisions x, y;
  GraphScale scale;
  std::vector<GraphLine> lines;       // grid, strip, curve and trace, in drawing order
  std::vector<LabelPlace> xLabels;    // Xlabel(0..x.count)
  std::vector<LabelPlace> yLabels;    // Ylabel(0..y.count)
  bool strip = false;                 // lblHigh and lblLow shown
  LabelPlace high, low;               // their places (set even when hidden)
};

// Draws a series into a picture of W x H twips with height factor f (0.7, or
// 0.58 where the strip takes the top): the grid, the strip (GraphGridOut),
// the curve, the labels and the output trace (GraphDrawOut). Nothing is
// drawn when an axis maximum is not a positive finite number.
GraphPicture GraphDraw(const GraphSeries& s, double W, double H, double f, const StripInput* strip = nullptr);

// The drawing steps, on a picture whose divisions and scale are set.
void GraphConnect(GraphPicture& g, double x1, double y1, double x2, double y2, int width);  // graph units
void GraphGrid(GraphPicture& g);
void GraphGridOut(GraphPicture& g, double H);
void GraphPlot(GraphPicture& g, const GraphSeries& s);
void GraphLabels(GraphPicture& g, double H, bool withStrip);
void GraphDrawOut(GraphPicture& g, const GraphSeries& trace, double H);

}  // namespace kav
