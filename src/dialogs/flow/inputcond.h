#pragma once
// The input condition that the Wait Input and If Input windows edit: one
// input with a condition, or several inputs each required high, low or
// ignored and combined by AND or OR. What the inputs are called and which of
// them a drive has, the packing of the 16 grid rows into a line's four masks
// and back, the summary and the acceptance test.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "dialogs/common/drivecaps.h"
#include "model/appstate.h"

namespace kav::inputs {

// The two windows differ in one caption row (model 30) and their layout.
enum class Window { WaitInput, IfInput };

// One grid row: the element of its three options.
enum RowChoice : int { kHi = 0, kLo = 1, kDontCare = 2 };
inline constexpr int kGridRows = 16;  // rows 1..8 inputs 1..8, rows 9..16 X0..X7
using Grid = std::array<int, kGridRows>;

// Single-input choices: elements 0..7 are inputs 1..8, 128..135 are X0..X7.
inline constexpr int kFirstX = 128;
inline constexpr int kLastX = 135;
bool IsChoiceIndex(int ioNum);

// The selected entry of the axis list (AxisListNames with the hub entry).
struct Entry {
  int index = 0;     // list index = axis index
  int model = 0;     // the drive model of that index (for "Hub": the code stored for index 4)
  bool hub = false;  // the four-axis hub's own inputs (index 4)
  DriveCaps caps;
};
Entry EntryOf(const AppState& st, int listIndex);
// The entry's drive has the X inputs.
inline bool ExtIO(const Entry& e) { return e.caps.extIO; }

struct Captions {
  std::array<QString, 8> single;  // OptIn 0..7
  std::array<QString, kGridRows> rows;
};
Captions LabelInputs(int model, Window w);

// Which choices and rows the selected entry shows. The X choices all follow
// `xChoices`.
struct Shown {
  std::array<bool, 8> single{};
  std::array<bool, kGridRows> rows{};
  bool xChoices = false;
};
Shown ShowHideInputs(const Entry& e);
// Whether a single choice (0..7, 128..135) is shown for the entry.
bool ChoiceShown(const Shown& s, int ioNum);

// The single choice OK keeps: the selected one when the entry shows it,
// otherwise the first shown choice among inputs 1..8 that `enabled` allows
// (input 1 unless jogging holds it), so a line never waits on an input the
// drive does not have.
int VisibleChoice(const Shown& s, int ioNum, const std::array<bool, 8>& enabled);

// Grid row k (1..16) holds the option array OptSumk: elements 0 Hi, 1 Lo,
// 2 Don't care (OptSum1 .. OptSum8 the numbered inputs, OptSum9 .. OptSum16
// the X inputs).
// One row from a care bit and a level bit.
int SetOptions(bool care, bool level);
// The 16 rows of a line's masks.
Grid GridOf(const ProgLine& line);

struct Masks {
  int16_t care = 0, level = 0, xCare = 0, xLevel = 0;
  bool operator==(const Masks&) const = default;
};
// Packs the rows the entry shows; a hidden row never takes part, and without
// X inputs both X masks are 0, so a condition never waits on an input the
// drive does not have.
Masks ReadOptions(const Grid& grid, const Entry& e);

// The summary of rows 1..8.
QString UpdateSumDesc(const Grid& grid, bool andInputs);
inline const QString kNoInputSelected = QStringLiteral(" Please select at least one input to be HI or LO.");

// A several-input condition is accepted when some packed row takes part.
bool Accepts(const Masks& m, bool extIO);
inline const QString kSelectOneInput = QStringLiteral("You must select at least one input to be high or low.");
// OK's test of the condition: one input always passes; several pass when
// some row the entry shows takes part.
bool ConditionAccepted(const AppState& st, int axis, bool multi, const Grid& grid);
// Writes the condition into a line: the masks and AND/OR of several inputs,
// or the one input and its condition.
void StoreCondition(ProgLine& line, const AppState& st, int axis, bool multi, bool andInputs, const Grid& grid,
                    int ioNum, int ioCond);

// Heights in twips and positions of the mode layouts.
struct Layout {
  int rows = 8;            // grid rows shown in several-input mode
  int logicDescTop = 0;    // twips from the top of the grid frame
  int windowHeight = 0;    // twips
  int chkWaitTop = 0;      // If Input: pixels from the top of the inner area
};
Layout SingleLayout(Window w);
Layout AdjMulti(bool extIO, Window w);
// The window's height in twips in its mode.
int WindowHeight(bool multi, bool extIO, Window w);

}  // namespace kav::inputs
