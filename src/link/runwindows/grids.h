#pragma once
#include <QString>
#include <array>
#include <vector>

#include "link/runwindow.h"
#include "link/runwindows/iostatus.h"
#include "model/appstate.h"

namespace kav {

// The two run windows share one indicator grid; where they differ the
// functions take the window.
enum class RunKind { Status, Panel };  // ExecStatus, fakeMMI

inline constexpr int kGridAxes = 8;
// The drive model code of an axis as the grid and the status display read
// it: a code outside 0..50 (a damaged file) or an axis outside the table is
// taken as "none".
int GridModel(const AppState& st, int axis);

// Whether the extended I/O rows (X1..X7, Y1..Y3) have their labels and
// room: some drive of the hub's axes has extended I/O, or, on the four-axis
// hub, the hub's own column (index 4) shows it, so its X and Y indicators
// never sit unlabelled on top of the output rows.
bool ExtendedIoShown(const AppState& st);

// Rows per axis and elements of each array.
int RowsOf(IoArray a);
inline int ElementsOf(IoArray a) { return RowsOf(a) * kGridAxes; }
// Element of axis a (0..7) and row j: INlo a*8+j, OUTlo a*4+j, INX a*7+j,
// OUTY a*3+j.
inline int ElementOf(IoArray a, int axis, int row) { return axis * RowsOf(a) + row; }
inline constexpr std::array<IoArray, 4> kIoArrays = {IoArray::INlo, IoArray::OUTlo, IoArray::INX, IoArray::OUTY};

// Row labels of an array in the given window.
QString RowLabel(RunKind w, IoArray a, int row);

// Twips inside the frame.
struct TwipPos {
  int left = 0;
  int top = 0;
  bool operator==(const TwipPos&) const = default;
};
// Where an indicator sits; extShown: extended I/O is shown (the status
// window's output rows move below the X rows then).
TwipPos IndicatorPos(RunKind w, IoArray a, int axis, int row, bool extShown);
// Row label position (Left 120, the row's Top).
TwipPos RowLabelPos(RunKind w, IoArray a, int row, bool extShown);
// Column number k (0..7) position (Top 420).
TwipPos ColumnNumberPos(RunKind w, int k);

// How the grid fits the hub and the drives, worked out at every activation.
struct GridFit {
  std::array<std::vector<bool>, 4> shown;  // per IoArray (index as kIoArrays)
  bool extLabels = false;                  // X1..X7, Y1..Y3 row labels
  bool out4Label = false;                  // "OUT4" row label
  std::array<bool, 8> columnShown{};       // column numbers "1".."8"
  QString column5Caption;                  // "5" or "Hub"
  int driveHeaderLeft = 0;                 // "Drive" header Left, twips
  // Pixels in the window's scale (15 twips each); 0: unchanged.
  int frameLeft = 0, frameWidth = 0, frameHeight = 0;
  int windowWidthTwips = 0, windowHeightTwips = 0;
  int buttonTop = 0;  // pixels; 0: unchanged

  bool Shown(IoArray a, int element) const;
};
GridFit FitGrid(const AppState& st, RunKind w);

// The limit inputs of each axis 0..AxisCount-1 at activation: X6/X7 red
// and IN7/IN8 green (unlit) on W, J, WX, JX, AC Corva and Tolm drives; the
// other way round otherwise.
std::vector<IoSet> MakeLimitsRed(const AppState& st);

}  // namespace kav
