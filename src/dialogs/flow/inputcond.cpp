/*
 * Translates the input condition between a program line's masks and the windows' 16-row grid, and
 * works out which inputs the selected axis entry shows. EntryOf gathers the entry's model and
 * capabilities, and ShowHideInputs turns them into the visibility that ReadOptions and
 * VisibleChoice consult. GridOf unpacks the masks into rows. StoreCondition writes either the
 * masks packed by ReadOptions or the single input and its condition. LabelInputs names the inputs
 * per drive model, and the layout functions give twip heights per mode.
 */
#include "dialogs/flow/inputcond.h"

#include "dialogs/common/axislist.h"
#include "model/models.h"

namespace kav::inputs {

bool IsChoiceIndex(int ioNum) { return (ioNum >= 0 && ioNum <= 7) || (ioNum >= kFirstX && ioNum <= kLastX); }

Entry EntryOf(const AppState& st, int listIndex) {
  Entry e;
  e.index = listIndex;
  e.hub = IsHubEntry(st, listIndex);
  e.model = EntryModel(st, listIndex);
  e.caps = CapsOfModel(e.model);
  return e;
}

Captions LabelInputs(int model, Window w) {
  Captions c;
  // set fills the eight single captions in order, and with rowsToo also copies them into grid rows
  // 0..7.
  auto set = [&c](std::initializer_list<const char*> names, bool rowsToo) {
    int k = 0;
    for (const char* n : names) c.single[k++] = QString::fromLatin1(n);
    if (rowsToo)
      for (int i = 0; i < 8; ++i) c.rows[i] = c.single[i];
  };
  // X rows default to X0..X7. xRows then overwrites rows 8, 9, 10, 14 and 15 (X0, X1, X2, X6, X7),
  // leaving X3..X5 at their defaults.
  for (int j = 0; j < 8; ++j) c.rows[8 + j] = QStringLiteral("X%1").arg(j);
  auto xRows = [&c](const char* x0, const char* x1, const char* x2, const char* x6, const char* x7) {
    c.rows[8] = QString::fromLatin1(x0);
    c.rows[9] = QString::fromLatin1(x1);
    c.rows[10] = QString::fromLatin1(x2);
    c.rows[14] = QString::fromLatin1(x6);
    c.rows[15] = QString::fromLatin1(x7);
  };
  if (IsCorvaW(model) || IsCorvaJ(model)) {
    // Seven inputs named X1..X7; choice 7 and row 8 are hidden.
    set({"X1/cwjog", "X2/ccwjog", "X3", "X4", "X5", "X6/ccwlim", "X7/cwlim", "8"}, false);
    // For these models the grid rows drop the X prefix, and rows 14 and 15 become plain X6 and X7.
    const char* rows[] = {"1/cwjog", "2/ccwjog", "3", "4", "5", "6/ccwlim", "7/cwlim", "8"};
    for (int i = 0; i < 8; ++i) c.rows[i] = QString::fromLatin1(rows[i]);
    c.rows[14] = QStringLiteral("X6");
    c.rows[15] = QStringLiteral("X7");
  } else if (IsCorvaJX(model) || IsCorvaWX(model)) {
    set({"1", "2", "3", "4", "5", "6", "7", "8"}, true);
    xRows("X0/index", "X1/cwjog", "X2/ccwjog", "X6/ccwlim", "X7/cwlim");
  } else if (model == 17 || (model == 30 && w == Window::WaitInput)) {
    set({"1", "2", "3", "4", "5/cwjog", "6/ccwjog", "7", "8"}, true);
    // Model 30 takes these captions only in the Wait Input window; in If Input it is tested by the
    // later branches.
    xRows("X0/index", "X1", "X2", "X6/ccwlim", "X7/cwlim");
  } else if (IsCorvaIxo(model)) {
    set({"1", "2", "3", "4", "5/cwjog", "6/ccwjog", "7/cwlim", "8/ccwlim"}, true);
    xRows("X0/index", "X1", "X2", "X6", "X7");
  } else {
    set({"1", "2", "3", "4", "5/cwjog", "6/ccwjog", "7/cwlim", "8/ccwlim"}, true);
  }
  return c;
}

Shown ShowHideInputs(const Entry& e) {
  Shown s;
  const bool three = e.caps.threeInputs;
  for (int k = 0; k < 8; ++k) {
    bool shown = true;
    // Three-input drives hide input 4 and up. The hub entry hides inputs 5..8 but keeps 4, so a
    // hub without threeInputs shows inputs 1..4.
    if (k == 3) shown = !three;
    if (k >= 4) shown = !three && !e.hub;
    s.single[k] = shown;
    s.rows[k] = shown;
  }
  // The editions with seven inputs have no eighth.
  if (e.caps.corvaW) {
    s.single[7] = false;
    s.rows[7] = false;
  }
  s.xChoices = ExtIO(e);
  for (int j = 0; j < 8; ++j) s.rows[8 + j] = s.xChoices;
  return s;
}

bool ChoiceShown(const Shown& s, int ioNum) {
  if (ioNum >= 0 && ioNum <= 7) return s.single[ioNum];
  if (ioNum >= kFirstX && ioNum <= kLastX) return s.xChoices;
  return false;
}

int VisibleChoice(const Shown& s, int ioNum, const std::array<bool, 8>& enabled) {
  if (ChoiceShown(s, ioNum)) return ioNum;
  // The fallback is the first input that is both shown and enabled; if none qualifies, the result
  // is choice 0.
  for (int k = 0; k < 8; ++k)
    if (s.single[k] && enabled[k]) return k;
  return 0;
}

int SetOptions(bool care, bool level) {
  if (!care) return kDontCare;
  return level ? kHi : kLo;
}

Grid GridOf(const ProgLine& l) {
  Grid g{};
  for (int k = 0; k < 8; ++k) {
    // Bit k of the care mask marks input k+1 as taking part, and the level bit says high. For
    // example, CareMask 0b101 with LevelMask 0b001 gives row 0 Hi, row 1 Don't care and row 2 Lo.
    g[k] = SetOptions((l.CareMask >> k) & 1, (l.LevelMask >> k) & 1);
    g[8 + k] = SetOptions((l.XCareMask >> k) & 1, (l.XLevelMask >> k) & 1);
  }
  return g;
}

Masks ReadOptions(const Grid& grid, const Entry& e) {
  const Shown shown = ShowHideInputs(e);
  Masks m;
  // A Hi row sets both bits, a Lo row only the care bit, and Don't care neither.
  auto pack = [&grid](int row, int bit, int16_t& care, int16_t& level) {
    if (grid[row] == kHi) {
      care = static_cast<int16_t>(care | (1 << bit));
      level = static_cast<int16_t>(level | (1 << bit));
    } else if (grid[row] == kLo) {
      care = static_cast<int16_t>(care | (1 << bit));
    }
  };
  for (int k = 0; k < 8; ++k)
    if (shown.rows[k]) pack(k, k, m.care, m.level);
  for (int j = 0; j < 8; ++j)
    if (shown.rows[8 + j]) pack(8 + j, j, m.xCare, m.xLevel);
  return m;
}

QString UpdateSumDesc(const Grid& grid, bool andInputs) {
  QStringList pieces;
  for (int k = 0; k < 8; ++k) {
    // Only rows 0..7 are summarised, numbered from 1, so X rows never appear in the text.
    if (grid[k] == kHi) pieces << QStringLiteral("IN%1 hi").arg(k + 1);
    if (grid[k] == kLo) pieces << QStringLiteral("IN%1 lo").arg(k + 1);
  }
  if (pieces.isEmpty()) return kNoInputSelected;
  return pieces.join(andInputs ? QStringLiteral(" and ") : QStringLiteral(" or "));
}

bool Accepts(const Masks& m, bool extIO) { return m.care != 0 || (extIO && m.xCare != 0); }

Layout SingleLayout(Window w) {
  Layout l;
  l.windowHeight = w == Window::IfInput ? 4000 : 5280;
  l.chkWaitTop = 216;
  return l;
}

Layout AdjMulti(bool extIO, Window w) {
  Layout l;
  // With X inputs all 16 rows show and the description moves lower. Wait Input leaves chkWaitTop
  // at 0.
  l.rows = extIO ? 16 : 8;
  l.logicDescTop = extIO ? 4740 : 2820;
  if (w == Window::IfInput) {
    l.windowHeight = extIO ? 7185 : 5280;
    l.chkWaitTop = extIO ? 428 : 300;
  } else {
    l.windowHeight = extIO ? 6855 : 5280;
  }
  return l;
}

int WindowHeight(bool multi, bool extIO, Window w) {
  return multi ? AdjMulti(extIO, w).windowHeight : SingleLayout(w).windowHeight;
}

bool ConditionAccepted(const AppState& st, int axis, bool multi, const Grid& grid) {
  if (!multi) return true;
  const Entry e = EntryOf(st, axis);
  return Accepts(ReadOptions(grid, e), ExtIO(e));
}

void StoreCondition(ProgLine& line, const AppState& st, int axis, bool multi, bool andInputs, const Grid& grid,
                    int ioNum, int ioCond) {
  if (multi) {
    // Only the chosen mode's fields are written; the other mode's fields on the line keep their
    // previous values.
    const Masks m = ReadOptions(grid, EntryOf(st, axis));
    line.CareMask = m.care;
    line.LevelMask = m.level;
    line.XCareMask = m.xCare;
    line.XLevelMask = m.xLevel;
    line.AndInputs = ToFlag(andInputs);
  } else {
    line.IOnum = static_cast<int16_t>(ioNum);
    line.IOcond = static_cast<int16_t>(ioCond);
  }
}

}  // namespace kav::inputs
