#pragma once
#include <QColor>
#include <QLineF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "model/appstate.h"

namespace kav {

// The arithmetic of the program listing, free of widgets: column widths,
// vertical fit, scrolling a line into view, flow-arrow geometry, concurrency
// marks, limit-branch target and drive-label texts. The
// listing widget and the main window apply the results.

// ---- Layout ---------------------------------------------------------------

inline constexpr int kRowPitch = 24;
inline constexpr int kDesignClientWidth = 640;
inline constexpr double kDesignOuterHeightTwips = 7230;
inline constexpr int kProgWinBaseHeight = 413;
inline constexpr int kListingX = 272;
inline constexpr int kListingTop = 40;
inline constexpr int kScrollMax = 4393;
inline constexpr int kScrollSmallChange = 24;
inline constexpr int kScrollLargeChange = 336;

// Column widths for a client width (pixels). Lengths are pixels except the
// three header positions, which are twips.
struct WidthLayout {
  double arrowZoneWidth = 73;   // ArrowZone width Z
  double arrowEnd = 72;         // ArrowZoneWidth: Z - 1
  int descWidth = 185;          // D
  double headerWidth = 365;     // LineDescClear
  double maskWidth = 381;       // ProgWinMask
  double lblLineTwips = 960;
  double lblDescTwips = 2520;
  double btnClearTwips = 4260;
  double progLabelLeft = 76;
  double progIconLeft = 112;
  double descLeft = 152;
  double scrollLeft = 620;
  double listingWidth = 345;    // ProgWindow
};
WidthLayout AdjustWidths(int clientWidth);

// Vertical fit for the window's outer height in twips.
struct VerticalFit {
  double dH = 0;
  double listingHeight = kProgWinBaseHeight;  // scroll value + base height + dH
  double scrollHeight = 409;
  int largeChange = kScrollLargeChange;
};
VerticalFit FitHeight(double outerHeightTwips, int scrollValue, int baseHeight = kProgWinBaseHeight);

// The mouse wheel over the listing: the change of the scroll value for a
// wheel turn of angleDelta eighths of a degree (120 per notch; finer wheels
// send less). Each whole notch moves one small change (one row), down the
// program for a turn towards the user; parts of a notch are kept in pending
// until they add up.
int WheelScrollChange(int& pending, int angleDelta, int smallChange);

// The scroll value that brings `line` into view, or no value when the line
// is already visible. top/height: the listing's current top and height.
std::optional<int> AutoScrollValue(double top, double height, int line, double dH,
                                   int minimum = 0, int maximum = kScrollMax);

// ---- Flow arrows ------------------------------------------------------------

inline const std::array<QColor, 7> kArrowPalette = {
    QColor(0, 0, 0),   QColor(0, 0, 128), QColor(0, 128, 0),  QColor(0, 128, 128),
    QColor(128, 0, 0), QColor(128, 0, 128), QColor(128, 128, 0)};

struct Arrow {
  int from = 0;
  int to = 0;
  double x = 0;
  int colour = 0;  // palette index
  bool dotted = false;
};

struct ArrowStroke {
  QLineF line;
  int colour = 0;
  bool dotted = false;
};

// One redraw of the arrows: the groups add their arrows in drawing order and
// step the colour through the palette.
struct ArrowPlan {
  explicit ArrowPlan(double arrowZoneWidth) : ArrowZoneWidth(arrowZoneWidth) {}
  double ArrowZoneWidth;  // x where every arrow starts and every head ends
  int ArrowColour = 0;    // palette index of the next arrow
  std::vector<Arrow> arrows;

  void DrawArrow(int from, int to, double x);
  void DrawDottedArrow(int from, int to, double x);
  // Each group starts below the last line and works upwards, one arrow per
  // line of the group, the k-th at x0 + k * spacing.
  void DrawGotoArrows(const AppState& st, double spacing, int count, double x0);
  void DrawBranchArrows(const AppState& st, double spacing, int count, double x0);
  void DrawRepeatArrows(const AppState& st, double spacing, int count, double x0);
};

// The arrows of the program, in drawing order; arrowEnd is ArrowZoneWidth.
std::vector<Arrow> ComputeArrows(const AppState& st, double arrowEnd);
// The five strokes of one arrow in arrow-zone coordinates.
std::array<ArrowStroke, 5> ArrowStrokes(const Arrow& a, double arrowEnd);

// Line-number colours that menus and Calls give their targets.
enum class LabelColour { WindowText, Blue, Red };
// Colours the labels of the targets of one menu or Call line.
void ColorTargetLabels(const AppState& st, int line, std::array<LabelColour, kLineCount>& colours);
// Every label's colour: window text, then each menu and Call in line order.
std::array<LabelColour, kLineCount> TargetLabelColours(const AppState& st);

// ---- Marks ----------------------------------------------------------------------

// Concurrency levels of all rows: 3 marked, 1 plain.
inline constexpr int kMarkPlain = 1;
inline constexpr int kMarkConcurrent = 3;
std::array<int, kLineCount> ConcurrencyLevels(const AppState& st);

// The limit-branch target row, or -1 when the limit list is not at "branch
// to line number" or the box holds no line number 1..200.
int LimitTargetRow(const AppState& st);

// ---- Colours ------------------------------------------------------------------

inline const QColor kDescPlainBack(255, 255, 255);
inline const QColor kDescTargetBack(170, 255, 255);
inline const QColor kDescText(0, 0, 0);
inline const QColor kExecutingBack(255, 255, 128);
inline const QColor kRedReportBack(255, 192, 192);

// ---- Main window ---------------------------------------------------------------

// Whether Ctrl+T opens the terminal: the leading number of the shown hub
// firmware is at least 1.19 (a text without a number counts as 0).
bool TerminalAllowed(const QString& driveVersionText);

// ---- Drive labels -----------------------------------------------------------

std::array<QString, 8> DriveLabelTexts(const AppState& st);

}  // namespace kav
