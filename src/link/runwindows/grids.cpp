/*
 * Pure layout functions for the indicator grid that both run windows share. They read the drive
 * models and the hub model from AppState and return labels, twip positions and which elements of
 * each IoArray are shown. FitGrid builds a GridFit that a window applies when it is activated;
 * MakeLimitsRed gives the unlit red or green pictures of the limit inputs. Elements are numbered
 * axis * rows + row, as ElementOf gives.
 */
#include "link/runwindows/grids.h"

#include "model/models.h"

namespace kav {

namespace {

int Idx(IoArray a) { return static_cast<int>(a); }

}  // namespace

int GridModel(const AppState& st, int axis) {
  if (axis < 0 || axis >= kAxisSlots) return 0;
  const int m = st.Axes.DriveModel[axis];
  // For example, a code of 60 or -1 reads as 0, and so does any code asked for axis 9.
  return m >= 0 && m <= 50 ? m : 0;
}

bool ExtendedIoShown(const AppState& st) {
  if (AnyDspCorvaOrTolm(st)) return true;
  const int hub = GridModel(st, 4);
  // On the four-axis hub (HubModelIndex 1), the drive model of column 4, the hub's own, also
  // counts.
  return HubModelIndex(st) == 1 && (IsDspCorva(hub) || IsTolmModel(hub));
}

int RowsOf(IoArray a) {
  switch (a) {
    case IoArray::INlo: return 8;
    case IoArray::OUTlo: return 4;
    case IoArray::INX: return 7;
    case IoArray::OUTY: return 3;
  }
  // Reached only for a value outside the four enumerators.
  return 0;
}

QString RowLabel(RunKind w, IoArray a, int row) {
  static const char* const kInStatus[8] = {"IN1", "IN2", "IN3", "IN4", "IN5/cwjog", "IN6/ccwjog", "IN7/cwlim", "IN8/ccwlim"};
  static const char* const kInPanel[8] = {"IN1", "IN2", "IN3", "IN4", "IN5 (cwjog)", "IN6 (ccwjog)", "IN7 (cwlim)", "IN8 (ccwlim)"};
  static const char* const kX[7] = {"X1", "X2", "X3", "X4", "X5", "X6/ccwlim", "X7/cwlim"};
  static const char* const kOut[4] = {"OUT1", "OUT2", "OUT3", "OUT4"};
  static const char* const kY[3] = {"Y1/Brake", "Y2/InPosn", "Y3/Fault"};
  // A row outside the array gives an empty label, for example row 7 of OUTY.
  if (row < 0 || row >= RowsOf(a)) return {};
  switch (a) {
    case IoArray::INlo: return QString::fromLatin1(w == RunKind::Status ? kInStatus[row] : kInPanel[row]);
    case IoArray::INX: return QString::fromLatin1(kX[row]);
    case IoArray::OUTlo: return QString::fromLatin1(kOut[row]);
    case IoArray::OUTY: return QString::fromLatin1(kY[row]);
  }
  return {};
}

TwipPos RowLabelPos(RunKind w, IoArray a, int row, bool extShown) {
  const bool st = w == RunKind::Status;
  const int pitch = st ? 240 : 180;
  int top = 0;
  switch (a) {
    case IoArray::INlo: top = 720; break;
    case IoArray::INX: top = st ? 2640 : 2280; break;
    // Worked example: in the status window, OUTlo row 2 is at 4320 + 2*240 = 4800 with extended
    // I/O, or else at 2640 + 480 = 3120, the same top the INX rows would take.
    case IoArray::OUTlo: top = st ? (extShown ? 4320 : 2640) : 3660; break;
    case IoArray::OUTY: top = st ? 5280 : 4500; break;
  }
  return {120, top + pitch * row};
}

TwipPos IndicatorPos(RunKind w, IoArray a, int axis, int row, bool extShown) {
  // Columns step 300 twips in the status window and 180 in the emulator, so axis 3 is at 2100 or
  // 1770.
  const int left = w == RunKind::Status ? 1200 + 300 * axis : 1230 + 180 * axis;
  return {left, RowLabelPos(w, a, row, extShown).top};
}

TwipPos ColumnNumberPos(RunKind w, int k) {
  static const int kStatus[8] = {1260, 1575, 1875, 2175, 2340, 2775, 3075, 3375};
  static const int kPanel[8] = {1260, 1440, 1620, 1800, 1980, 2160, 2340, 2520};
  // A k outside 0..7 gives {0, 0}.
  if (k < 0 || k > 7) return {};
  return {w == RunKind::Status ? kStatus[k] : kPanel[k], 420};
}

bool GridFit::Shown(IoArray a, int element) const {
  const auto& v = shown[Idx(a)];
  // An element outside the array reads as not shown.
  return element >= 0 && element < static_cast<int>(v.size()) && v[element];
}

GridFit FitGrid(const AppState& st, RunKind w) {
  GridFit f;
  // Every element starts hidden, so any row the loop leaves unset stays hidden.
  for (IoArray a : kIoArrays) f.shown[Idx(a)].assign(ElementsOf(a), false);
  const bool tresk = HubModelIndex(st) == 1;
  auto set = [&](IoArray a, int axis, int row, bool on) { f.shown[Idx(a)][ElementOf(a, axis, row)] = on; };
  for (int a = 0; a < kGridAxes; ++a) {
    const int m = GridModel(st, a);
    const bool beyond = tresk && a > 4;
    const bool hubColumn = tresk && a == 4;
    const bool noIn13 = m == 0 || IsCorvaW(m) || IsCorvaJ(m);
    const bool noIn4 = noIn13 || IsDrunWPlusQuon(m);
    // On the four-axis hub, columns 5..7 stay dark and column 4 (the hub) shows IN1..IN4; other
    // columns follow the drive model. Model 0 hides every input, and a model for which only
    // IsDrunWPlusQuon holds shows IN1..IN3.
    for (int j = 0; j < 8; ++j) {
      bool on = false;
      if (beyond) on = false;
      else if (hubColumn) on = j < 4;
      else on = j < 3 ? !noIn13 : !noIn4;
      set(IoArray::INlo, a, j, on);
    }
    for (int j = 0; j < 3; ++j) {
      bool on = false;
      if (beyond) on = false;
      else if (hubColumn) on = true;
      else on = j == 0 ? !noIn13 : !noIn4;
      set(IoArray::OUTlo, a, j, on);
    }
    set(IoArray::OUTlo, a, 3, AxisHasOutput4(st, a));
    // The X and Y rows show for DspCorva and Tolm drives, including the hub's own column.
    const bool ext = !beyond && (IsDspCorva(m) || IsTolmModel(m));
    for (int j = 0; j < 7; ++j) set(IoArray::INX, a, j, ext);
    for (int j = 0; j < 3; ++j) set(IoArray::OUTY, a, j, ext);
    if (AxisHasOutput4(st, a)) f.out4Label = true;
  }
  f.extLabels = ExtendedIoShown(st);
  // The four-axis hub hides the column numbers 6..8.
  for (int k = 0; k < 8; ++k) f.columnShown[k] = k < 5 || !tresk;
  f.column5Caption = tresk ? QStringLiteral("Hub") : QStringLiteral("5");
  // Only the status window sets frame and window heights and the button top. The emulator sets
  // widths only, and its zero fields leave the other sizes unchanged.
  if (w == RunKind::Status) {
    f.driveHeaderLeft = tresk ? 1560 : 2160;
    f.frameLeft = tresk ? 38 : 8;
    f.frameWidth = tresk ? 189 : 249;
    f.windowHeightTwips = f.extLabels ? 7395 : 4995;
    f.buttonTop = f.extLabels ? 408 : 248;
    f.frameHeight = f.extLabels ? 401 : 241;
  } else {
    f.driveHeaderLeft = 1740;
    f.frameWidth = tresk ? 161 : 185;
    f.windowWidthTwips = tresk ? 6750 : 7110;
  }
  return f;
}

std::vector<IoSet> MakeLimitsRed(const AppState& st) {
  std::vector<IoSet> out;
  const int n = AxisCount(st);
  // The loop is bounded both by AxisCount and by the eight grid columns.
  for (int a = 0; a < n && a < kGridAxes; ++a) {
    const int m = GridModel(st, a);
    const bool onX = IsCorvaW(m) || IsCorvaJ(m) || IsCorvaWX(m) || IsCorvaJX(m) || IsCorvaAC(m) || IsTolmModel(m);
    const Led x = onX ? Led::RedOff : Led::GreenOff;
    const Led in = onX ? Led::GreenOff : Led::RedOff;
    // X6 and X7 are INX rows 5 and 6; IN7 and IN8 are INlo rows 6 and 7. For axis 2 these are INX
    // elements 19 and 20 and INlo elements 22 and 23.
    out.push_back({IoArray::INX, a * 7 + 5, x});
    out.push_back({IoArray::INX, a * 7 + 6, x});
    out.push_back({IoArray::INlo, a * 8 + 6, in});
    out.push_back({IoArray::INlo, a * 8 + 7, in});
  }
  return out;
}

}  // namespace kav
