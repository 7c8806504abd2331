/*
 * Turns a series of points into a GraphPicture: the lines to draw and where the tick labels go.
 * GraphDraw is the entry point. It picks round divisions for each axis from that axis's maximum,
 * derives the scale from graph units to twips, then appends the grid, the optional output strip,
 * the curve and the trace to the line list in that order, and places the labels. The drawing steps
 * read the divisions and scale, so these must be set before the steps run. ChooseSeries and
 * ChooseTraceSeries prepare the series, converting to the axis's user units when the axis uses
 * them.
 */
#include "dialogs/motion-profile/graph/graphmath.h"

#include <cmath>
#include <cstdio>

#include "model/numconv.h"
#include "model/units.h"

namespace kav {

std::optional<Divisions> FindDivs(double max) {
  if (!std::isfinite(max) || !(max > 0)) return std::nullopt;
  // The mantissa m lies in [1, 10). For example, max 3700 gives e = 3, p = 1000 and m = 3.7, so
  // the result is 4 divisions of 1000, a range of 4000.
  const double e = std::floor(std::log(max) / std::log(10.0));
  const double p = std::pow(10.0, e);
  const double m = max / p;
  // A very small max can make p underflow to zero, and then no divisions are given.
  if (!std::isfinite(p) || !(p > 0)) return std::nullopt;
  if (m == 1) return Divisions{5, 0.2 * p};
  if (m <= 1.5) return Divisions{3, 0.5 * p};
  if (m <= 2) return Divisions{4, 0.5 * p};
  if (m <= 2.5) return Divisions{5, 0.5 * p};
  if (m <= 3) return Divisions{6, 0.5 * p};
  if (m <= 4) return Divisions{4, p};
  if (m <= 5) return Divisions{5, p};
  if (m <= 6) return Divisions{6, p};
  if (m <= 8) return Divisions{4, 2 * p};
  return Divisions{5, 2 * p};
}

double FindMax(const PointArray& a, int n) {
  // Index 0 is skipped because the series occupy indices 1..n. An all-negative series gives 0,
  // which FindDivs rejects. Once m is NaN no later comparison can replace it.
  double m = 0;
  for (int i = 1; i <= n && i < kProfilePointSlots; ++i)
    if (a[i] > m || std::isnan(a[i])) m = a[i];  // a NaN makes the axis unusable
  return m;
}

GraphScale ScaleFor(const Divisions& x, const Divisions& y, double W, double H, double f) {
  // The X range fills 75 % of the width. For example, range 4000 gives xFull 5333.3 and XOffset
  // 800, so x = 0 lands at 15 % and x = 4000 at 90 %. With f = 0.7, y = 0 sits at 80 % of H and
  // the Y range at 10 %.
  const double xFull = x.Range() / 0.75, yFull = y.Range() / f;
  GraphScale s;
  s.XScale = W / xFull;
  s.YScale = H / yFull;
  s.XOffset = 0.15 * xFull;
  s.YOffset = 0.8 * yFull;
  return s;
}

QString PlainNumber(double v) {
  if (!std::isfinite(v)) return QStringLiteral("0");
  char buf[64];
  // %.15g switches to exponent form for very large or very small values, and the branch below
  // writes those out in full.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  QString s = QString::fromLatin1(buf);
  if (!s.contains(u'e')) return s;
  // Write the digits out in full.
  const int mag = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  // For example, 1.5e-7 gives mag -7 and 21 decimals, which prints "0.000000150000000000000" and
  // is trimmed to "0.00000015".
  const int decimals = std::max(0, 14 - mag);
  std::snprintf(buf, sizeof buf, "%.*f", std::min(decimals, 40), v);
  s = QString::fromLatin1(buf);
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  return s;
}

QString XTickText(double v, double xRange) {
  // For example, with a range of 400000 the tick at 100000 reads "100k".
  if (xRange >= 300000) return PlainNumber(v / 1000) + u'k';
  return PlainNumber(v);
}

QString YTickText(double v, double ySize) {
  return FormatPattern(v, ySize >= 0.1 ? QStringLiteral("#0.0") : QStringLiteral(".000"));
}

QString spaced(const QString& text) {
  QString out;
  out.reserve(text.size() * 2);
  for (QChar c : text) {
    out += c;
    // The blank after each character gives word wrap a break point after every character.
    out += u' ';
  }
  return out;
}

double LabelPlace::Left(double width) const {
  switch (h) {
    case H::Left: return x;
    case H::Center: return x - width / 2;
    case H::Right: return x - width;
  }
  return x;
}

double LabelPlace::Top(double height) const { return v == V::Top ? y : y - height / 2; }

namespace {
// UseUnits is read only for axes 0..7; any other axis stays in steps and revolutions.
bool Units(const AxisConfig& cfg, int axis) { return axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis]); }
}  // namespace

GraphSeries ChooseSeries(const ProfilePoints& pts, int n, bool byTime, const AxisConfig& cfg, int axis) {
  GraphSeries s;
  // The clamp keeps indices 1..n inside the point arrays.
  s.n = std::clamp(n, 0, kProfilePointSlots - 1);
  const bool units = Units(cfg, axis);
  for (int i = 1; i <= s.n; ++i) {
    s.GraphXPts[i] = byTime ? pts.TimePts[i]
                    : (units ? static_cast<float>(StepsToUserUnits(pts.DistPts[i], cfg, axis)) : pts.DistPts[i]);
    s.GraphYPts[i] = units ? static_cast<float>(RevsToUserUnits(pts.SpeedPts[i], cfg, axis)) : pts.SpeedPts[i];
  }
  s.xCaption = GraphXCaption(byTime, cfg, axis);
  return s;
}

GraphSeries ChooseTraceSeries(const OutputTrace& tr, bool byTime, const AxisConfig& cfg, int axis) {
  GraphSeries s;
  s.n = std::clamp(tr.points, 0, kProfilePointSlots - 1);
  const bool units = Units(cfg, axis);
  for (int i = 1; i <= s.n; ++i) {
    s.GraphXPts[i] = byTime ? tr.OutTimePts[i]
                    : (units ? static_cast<float>(StepsToUserUnits(tr.OutDistPts[i], cfg, axis)) : tr.OutDistPts[i]);
    // Levels are copied as they are; GraphDrawOut treats 0 as low and anything else as high.
    s.GraphYPts[i] = tr.OutLevelPts[i];
  }
  s.xCaption = GraphXCaption(byTime, cfg, axis);
  return s;
}

QString GraphYCaption(const AxisConfig& cfg, int axis) {
  // For example, a unit name "mm" gives "m m / s e c".
  if (Units(cfg, axis)) return spaced(cfg.UnitName[axis]) + QStringLiteral("/ s e c");
  return QStringLiteral("R e v / s e c");
}

QString GraphXCaption(bool byTime, const AxisConfig& cfg, int axis) {
  if (byTime) return QStringLiteral("sec");
  if (Units(cfg, axis)) return cfg.UnitName[axis];
  return QStringLiteral("steps");
}

void GraphConnect(GraphPicture& g, double x1, double y1, double x2, double y2, int width) {
  const GraphScale& sc = g.scale;
  g.lines.push_back({sc.px(x1), sc.py(y1), sc.px(x2), sc.py(y2), width});
}

void GraphGrid(GraphPicture& g) {
  const double xRange = g.x.Range(), yRange = g.y.Range();
  for (int i = 0; i <= g.x.count; ++i) GraphConnect(g, i * g.x.size, 0, i * g.x.size, yRange, 1);
  for (int j = 0; j <= g.y.count; ++j) GraphConnect(g, 0, j * g.y.size, xRange, j * g.y.size, 1);
}

void GraphGridOut(GraphPicture& g, double H) {
  const GraphScale& sc = g.scale;
  // The strip's two rails sit at fixed shares of the picture height in twips (5 % for high, 15 %
  // for low), not in graph units, so they stay put whatever the Y scale is.
  const double hi = 0.05 * H, lo = 0.15 * H;
  for (int i = 0; i <= g.x.count; ++i) {
    const double x = sc.px(i * g.x.size);
    g.lines.push_back({x, hi, x, lo, 1});
  }
  g.lines.push_back({sc.px(0), hi, sc.px(g.x.Range()), hi, 1});
  g.lines.push_back({sc.px(0), lo, sc.px(g.x.Range()), lo, 1});
}

void GraphPlot(GraphPicture& g, const GraphSeries& s) {
  // Each point is joined to the next, so a single point draws no line.
  for (int i = 1; i < s.n; ++i) GraphConnect(g, s.GraphXPts[i], s.GraphYPts[i], s.GraphXPts[i + 1], s.GraphYPts[i + 1], 2);
}

void GraphLabels(GraphPicture& g, double H, bool withStrip) {
  const GraphScale& sc = g.scale;
  const double xRange = g.x.Range();
  // This equals px(0), the picture x of the Y axis; the Y labels are right-aligned 45 twips to its
  // left.
  const double yAxisX = sc.XOffset * sc.XScale;
  g.xLabels.clear();
  g.yLabels.clear();
  for (int i = 0; i <= g.x.count; ++i) {
    const double v = i * g.x.size;
    // py(0) equals YOffset * YScale, so X labels hang 45 twips below the zero line.
    g.xLabels.push_back({XTickText(v, xRange), sc.px(v), sc.YOffset * sc.YScale + 45, LabelPlace::H::Center,
                         LabelPlace::V::Top});
  }
  for (int j = 0; j <= g.y.count; ++j) {
    const double v = j * g.y.size;
    g.yLabels.push_back({YTickText(v, g.y.size), yAxisX - 45, sc.py(v), LabelPlace::H::Right, LabelPlace::V::Middle});
  }
  if (withStrip) {
    // Set whenever a strip is passed, even a hidden one; visibility follows g.strip.
    g.high = {QStringLiteral("High"), yAxisX - 45, 0.05 * H, LabelPlace::H::Right, LabelPlace::V::Middle};
    g.low = {QStringLiteral("Low"), yAxisX - 45, 0.15 * H - 45, LabelPlace::H::Right, LabelPlace::V::Middle};
  }
}

void GraphDrawOut(GraphPicture& g, const GraphSeries& trace, double H) {
  const GraphScale& sc = g.scale;
  // Level 0 maps to the low rail; any other level maps to the high rail.
  auto py = [H](float level) { return level == 0 ? 0.15 * H : 0.05 * H; };
  for (int i = 1; i < trace.n; ++i)
    g.lines.push_back({sc.px(trace.GraphXPts[i]), py(trace.GraphYPts[i]), sc.px(trace.GraphXPts[i + 1]), py(trace.GraphYPts[i + 1]), 2});
}

GraphPicture GraphDraw(const GraphSeries& s, double W, double H, double f, const StripInput* strip) {
  GraphPicture g;
  if (s.n < 1) return g;
  const auto xd = FindDivs(FindMax(s.GraphXPts, s.n));
  const auto yd = FindDivs(FindMax(s.GraphYPts, s.n));
  // A zero, negative or NaN size or factor leaves the picture undrawn, just like an axis without
  // divisions.
  if (!xd || !yd || !(W > 0) || !(H > 0) || !(f > 0)) return g;
  g.drawn = true;
  g.x = *xd;
  g.y = *yd;
  g.scale = ScaleFor(g.x, g.y, W, H, f);
  g.strip = strip && strip->shown;
  GraphGrid(g);
  if (g.strip) GraphGridOut(g, H);
  GraphPlot(g, s);
  // Passing strip != nullptr rather than g.strip keeps the High and Low places defined for a strip
  // that is turned off.
  GraphLabels(g, H, strip != nullptr);
  // The output trace goes over the finished graph.
  if (g.strip) GraphDrawOut(g, strip->trace, H);
  return g;
}

}  // namespace kav
