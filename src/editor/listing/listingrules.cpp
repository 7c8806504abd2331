/*
 * Turns the program in AppState into the numbers the listing draws with, free of widgets. Arrows
 * take two passes: ComputeArrows counts the goto/call, branch and repeat lines to share the arrow
 * zone evenly, then an ArrowPlan adds each group in turn while one colour index runs through the
 * palette across all groups. ArrowStrokes later turns each arrow into lines. Widths, heights,
 * scroll values, marks and label texts are each computed from their inputs alone.
 */
#include "editor/listing/listingrules.h"

#include <cmath>

#include "model/twips.h"
#include "model/lineclass.h"
#include "model/models.h"
#include "model/numconv.h"

namespace kav {

WidthLayout AdjustWidths(int clientWidth) {
  // Extra pixels over the design width, capped at 310 (950 - 640), so the cap meets the middle
  // case without a jump.
  const int e = clientWidth <= kDesignClientWidth ? 0
                : clientWidth <= 950             ? clientWidth - kDesignClientWidth
                                                 : 310;
  WidthLayout w;
  // Each extra pixel gives 0.6 to the arrow zone and 0.4 to the description: client width 800
  // gives e = 160, z = 169 and d = 249.
  const double z = 73 + 0.6 * e;
  const int d = static_cast<int>(RoundHalfEven(185 + 0.4 * e));
  w.arrowZoneWidth = z;
  w.arrowEnd = z - 1;
  w.descWidth = d;
  w.headerWidth = z + d + 107;
  w.maskWidth = z + d + 123;
  w.lblLineTwips = 960 + (z - 73) * twips::kPerPixel;
  w.lblDescTwips = 2520 + (z - 73) * twips::kPerPixel;
  w.btnClearTwips = 4260 + (z - 73 + d - 185) * twips::kPerPixel;
  w.progLabelLeft = z + 3;
  w.progIconLeft = z + 39;
  w.descLeft = z + 79;
  w.scrollLeft = z + d + 362;
  w.listingWidth = z + d + 87;
  return w;
}

VerticalFit FitHeight(double outerHeightTwips, int scrollValue, int baseHeight) {
  VerticalFit f;
  f.dH = (outerHeightTwips - kDesignOuterHeightTwips) / twips::kPerPixel;
  f.listingHeight = scrollValue + baseHeight + f.dH;
  f.scrollHeight = 409 + f.dH;
  f.largeChange = static_cast<int>(RoundHalfEven(kScrollLargeChange + f.dH));
  return f;
}

std::optional<int> AutoScrollValue(double top, double height, int line, double dH, int minimum,
                                   int maximum) {
  const int64_t first = RoundHalfEven((kListingTop - top) / kRowPitch);
  const int64_t last = RoundHalfEven((height - 5) / kRowPitch) - 1;
  if (first <= line && line <= last) return std::nullopt;
  const double v = static_cast<double>(kRowPitch) * line - 192 - dH / 2;
  if (v < minimum) return minimum;
  if (v > maximum) return maximum;
  return static_cast<int>(RoundHalfEven(v));
}

namespace {

bool IsGotoArrow(const AppState& st, int i) {
  const int t = st.Prog[i].InstType;
  return t == kGoTo || t == kCall;
}
bool IsRepeatArrow(const AppState& st, int i) {
  return st.Prog[i].InstType == kEndRepeat && st.Prog[i].GotoLine != kNoTarget;
}

template <typename Pred>
void DrawGroup(ArrowPlan& plan, const AppState& st, Pred inGroup, double spacing, int count, double x0) {
  // Starts past the last line and searches upwards, so the k-th line found from the bottom goes at
  // x0 + k * spacing; it stops early if fewer lines match.
  int line = kLineCount;
  for (int k = 0; k < count; ++k) {
    do {
      --line;
    } while (line >= 0 && !inGroup(line));
    if (line < 0) return;
    // Only a safety branch of a sensor feed is drawn dotted.
    if (st.Prog[line].InstType == kFeedSensorSafety)
      plan.DrawDottedArrow(line, st.Prog[line].GotoLine, x0 + k * spacing);
    else
      plan.DrawArrow(line, st.Prog[line].GotoLine, x0 + k * spacing);
    // The index lives in the plan, so the next group continues the palette where this one stopped.
    plan.ArrowColour = (plan.ArrowColour + 1) % static_cast<int>(kArrowPalette.size());
  }
}

}  // namespace

void ArrowPlan::DrawArrow(int from, int to, double x) { arrows.push_back(Arrow{from, to, x, ArrowColour, false}); }
void ArrowPlan::DrawDottedArrow(int from, int to, double x) {
  arrows.push_back(Arrow{from, to, x, ArrowColour, true});
}
void ArrowPlan::DrawGotoArrows(const AppState& st, double spacing, int count, double x0) {
  DrawGroup(*this, st, [&](int i) { return IsGotoArrow(st, i); }, spacing, count, x0);
}
void ArrowPlan::DrawBranchArrows(const AppState& st, double spacing, int count, double x0) {
  DrawGroup(*this, st, [&](int i) { return IsBranchLine(st, i); }, spacing, count, x0);
}
void ArrowPlan::DrawRepeatArrows(const AppState& st, double spacing, int count, double x0) {
  DrawGroup(*this, st, [&](int i) { return IsRepeatArrow(st, i); }, spacing, count, x0);
}

std::vector<Arrow> ComputeArrows(const AppState& st, double arrowEnd) {
  int gotos = 0, branches = 0, repeats = 0;
  for (int i = 0; i < kLineCount; ++i) {
    if (IsGotoArrow(st, i)) ++gotos;
    if (IsBranchLine(st, i)) ++branches;
    if (IsRepeatArrow(st, i)) ++repeats;
  }
  ArrowPlan plan(arrowEnd);
  const int total = gotos + branches + repeats;
  if (total == 0) return {};
  plan.arrows.reserve(total);
  // The zone is shared evenly and groups sit left to right: a 72-pixel zone with 3 gotos, 1 branch
  // and 2 repeats gives spacing 12, gotos at 4, 16, 28, the branch at 40, repeats at 52 and 64.
  const double spacing = plan.ArrowZoneWidth / total;
  plan.DrawGotoArrows(st, spacing, gotos, 4);
  plan.DrawBranchArrows(st, spacing, branches, 4 + gotos * spacing);
  plan.DrawRepeatArrows(st, spacing, repeats, 4 + (gotos + branches) * spacing);
  return std::move(plan.arrows);
}

std::array<ArrowStroke, 5> ArrowStrokes(const Arrow& a, double e) {
  // The arrow leaves the source row 17 pixels below its top at the zone's right edge e, runs left
  // to column x, along it to the target row (9 below its top) and back to e.
  const double ys = static_cast<double>(kRowPitch) * a.from + 17;
  const double yt = static_cast<double>(kRowPitch) * a.to + 9;
  return {ArrowStroke{QLineF(e, ys, a.x, ys), a.colour, a.dotted},
          ArrowStroke{QLineF(a.x, ys, a.x, yt), a.colour, a.dotted},
          ArrowStroke{QLineF(e, yt, a.x, yt), a.colour, a.dotted},
          ArrowStroke{QLineF(e, yt, e - 5, yt - 5), a.colour, false},
          ArrowStroke{QLineF(e, yt, e - 5, yt + 5), a.colour, false}};
}

void ColorTargetLabels(const AppState& st, int line, std::array<LabelColour, kLineCount>& out) {
  if (line < 0 || line >= kLineCount) return;
  auto colour = [&](int target, LabelColour c) {
    if (target >= 0 && target < kLineCount) out[target] = c;
  };
  const ProgLine& l = st.Prog[line];
  // A prompt of subtype 6 colours each used menu target blue; a Call colours its target red.
  // Targets outside the listing are ignored.
  if (l.InstType == kMMIPrompt && l.SubType == 6) {
    for (int k = 1; k <= 8; ++k)
      if (IsSet(l.MenuUsed[k])) colour(l.MenuLine[k], LabelColour::Blue);
  } else if (l.InstType == kCall) {
    colour(l.GotoLine, LabelColour::Red);
  }
}

std::array<LabelColour, kLineCount> TargetLabelColours(const AppState& st) {
  std::array<LabelColour, kLineCount> out;
  out.fill(LabelColour::WindowText);
  for (int i = 0; i < kLineCount; ++i) ColorTargetLabels(st, i, out);
  return out;
}

std::array<int, kLineCount> ConcurrencyLevels(const AppState& st) {
  std::array<int, kLineCount> level{};
  for (int i = 0; i < kLineCount; ++i) {
    // A proceed move is marked, and so is a move or instant line right after a proceed move or a
    // marked instant line: proceed move at 5, instant lines at 6 and 7, another line at 8 give 3,
    // 3, 3, 1.
    if (IsProceedMove(st, i)) {
      level[i] = kMarkConcurrent;
    } else if (i > 0 && (IsProceedMove(st, i - 1) ||
                         (IsInstantLine(st, i - 1) && level[i - 1] > kMarkPlain))) {
      level[i] = (IsMoveLine(st, i) || IsInstantLine(st, i)) ? kMarkConcurrent : kMarkPlain;
    } else {
      level[i] = kMarkPlain;
    }
  }
  return level;
}

int LimitTargetRow(const AppState& st) {
  if (st.LimitListIndex != 1) return -1;
  const double v = LeadingNumber(st.LimitBranchText);
  // Only a whole number 1..200 counts: "7" gives row 6, "7.5" or "0" gives -1.
  if (v != std::floor(v) || v < 1 || v > kLineCount) return -1;
  return static_cast<int>(v) - 1;
}

bool TerminalAllowed(const QString& driveVersionText) {
  return LeadingNumber(driveVersionText) >= 1.19;
}

std::array<QString, 8> DriveLabelTexts(const AppState& st) {
  std::array<QString, 8> out;
  const int shown = HubModelIndex(st) == 1 ? 4 : 8;
  for (int axis = 0; axis < shown; ++axis) {
    const int model = st.Axes.DriveModel[axis];
    if (model == 0) {
      out[axis] = QStringLiteral("none");
      continue;
    }
    const float current = IsDspServo(model)    ? st.Axes.ServoContCurrent[axis]
                          : IsQuonModel(model) ? st.Axes.RunCurrent[axis]
                                               : st.Axes.MotorCurrent[axis];
    out[axis] = st.Axes.AxisName[axis] + u' ' + DriveModelName(model) + u' ' +
                FormatPattern(current, QStringLiteral("0.0")) + u'A';
  }
  return out;
}

int WheelScrollChange(int& pending, int angleDelta, int smallChange) {
  constexpr int kNotch = 120;
  // A turn the other way drops what was kept of the last one.
  if ((pending > 0 && angleDelta < 0) || (pending < 0 && angleDelta > 0)) pending = 0;
  pending += angleDelta;
  // Division truncates towards zero, so a remainder of either sign stays pending: two turns of 60
  // give 0, then one notch (-smallChange); a turn of -240 gives 2 * smallChange.
  const int notches = pending / kNotch;
  pending -= notches * kNotch;
  return -notches * smallChange;
}

}  // namespace kav
