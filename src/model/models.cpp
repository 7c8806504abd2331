/*
 * Answers questions about the hub model and the drive models: the axis count, family predicates
 * over numeric model codes, per-axis predicates read from the drive configuration, and tables
 * mapping a model code to a current limit or a name, and a drive's reported number to a model
 * code. The hub model index comes from st.HubModel, where any value but 1 counts as index 0. The
 * per-axis functions go through DriveModelOf, so axes outside 0..7 read as model 0.
 */
#include "model/models.h"

#include <array>

namespace kav {

// Any HubModel other than 1 counts as index 0, so AxisCount is 4 only for index 1 and 8 for
// everything else.
int16_t HubModelIndex(const AppState& st) { return st.HubModel == 1 ? 1 : 0; }
int16_t AxisCount(const AppState& st) { return HubModelIndex(st) == 1 ? 4 : 8; }
int AxisCountVar(const AppState& st) { return AxisCount(st); }

// Index 1 maps to 24 and every other index to 8, so HubModelFromCode(HubModelCode(i)) gives 0 for
// any i but 1.
int HubModelCode(int index) { return index == 1 ? 24 : 8; }
int HubModelFromCode(int code) {
  if (code == 8) return 0;
  if (code == 24) return 1;
  return -1;
}

namespace {
// Both bounds are inclusive.
bool In(int c, int lo, int hi) { return c >= lo && c <= hi; }
bool OneOf(int c, std::initializer_list<int> set) {
  for (int v : set)
    if (v == c) return true;
  return false;
}
}  // namespace

// Codes 48..50 are both servo and Pelm; IsDspServo adds 20..23 to the Corva range.
bool IsServoModel(int c) { return In(c, 8, 18) || In(c, 48, 50); }
bool IsDspServo(int c) { return In(c, 10, 18) || In(c, 20, 23) || In(c, 48, 50); }
bool IsDspCorva(int c) { return In(c, 10, 18) || In(c, 20, 23); }
bool IsTolmModel(int c) { return In(c, 26, 35); }
bool IsDrunModel(int c) { return In(c, 36, 43); }
bool IsQuonModel(int c) { return In(c, 44, 47); }
bool IsPelmModel(int c) { return In(c, 48, 50); }
bool IsDrunWPlusQuon(int c) { return OneOf(c, {36, 37, 40, 41, 44, 45, 46, 47}); }
bool IsCorvaW(int c) { return OneOf(c, {10, 12, 16, 26}); }
bool IsCorvaJ(int c) { return OneOf(c, {14, 15, 18, 28}); }
bool IsCorvaWX(int c) { return OneOf(c, {20, 22, 24, 27}); }
bool IsCorvaJX(int c) { return OneOf(c, {21, 23, 25, 29}); }
bool IsCorvaIxo(int c) { return OneOf(c, {11, 13, 17, 30}); }
bool IsCorvaDcIxo(int c) { return c == 11 || c == 13; }
bool IsCorvaAC(int c) { return OneOf(c, {16, 17, 18, 24, 25}); }

int16_t DriveModelOf(const AppState& st, int axis) {
  if (axis < 0 || axis > 7) return 0;
  return st.Axes.DriveModel[axis];
}

bool AxisIsDrun(const AppState& st, int axis) { return In(DriveModelOf(st, axis), 36, 43); }
bool AxisIsPelm(const AppState& st, int axis) { return In(DriveModelOf(st, axis), 48, 50); }

// On hub index 1, axis 4 answers true whatever model it holds and axes 5..7 answer false; for
// lower axes, and for every axis on index 0, the drive model decides through the list.
bool AxisHasOutput4(const AppState& st, int axis) {
  if (HubModelIndex(st) == 1) {
    if (axis == 4) return true;
    if (axis > 4) return false;
  }
  return OneOf(DriveModelOf(st, axis),
               {11, 13, 17, 19, 20, 21, 22, 23, 24, 25, 27, 29, 30, 38, 39, 42, 43, 48, 49, 50});
}

// Only axes 0..AxisCount-1 are checked, so axes 4..7 are ignored on hub index 1.
bool AnyDspCorvaOrTolm(const AppState& st) {
  for (int a = 0; a < AxisCount(st); ++a) {
    const int c = DriveModelOf(st, a);
    if (IsDspCorva(c) || IsTolmModel(c)) return true;
  }
  return false;
}

// Tests run in order and the first match wins; codes in no set, such as 0, 44..47 or anything
// above 50, fall through to 5.5.
float MaxDriveCurrent(int c) {
  if (c == 1 || c == 3) return 5.5f;
  if (c == 4 || c == 5) return 3.5f;
  if (OneOf(c, {2, 8, 9, 48, 49, 50})) return 7.0f;
  if (OneOf(c, {6, 10, 11, 15, 20, 21})) return 4.5f;
  if (OneOf(c, {12, 13, 14, 22, 23})) return 9.0f;
  if (OneOf(c, {16, 17, 18, 24, 25})) return 5.0f;
  if (In(c, 26, 30)) return 6.0f;
  if (In(c, 31, 35)) return 3.2f;
  if (In(c, 36, 39)) return 5.0f;
  if (In(c, 40, 43)) return 10.0f;
  if (c == 7) return 1.2f;
  if (c == 19) return 2.0f;
  return 5.5f;
}

// Linear search over pairs of reported number and model code. A number not listed returns 100,
// which DriveModelName shows as "unknown type" because it is above 50.
int16_t ModelFromDriveCode(int reported) {
  static constexpr std::array<std::pair<int, int16_t>, 46> kTable{{
      {0, 0},   {1, 6},   {2, 3},   {3, 4},   {4, 5},   {5, 1},   {6, 7},   {7, 2},   {9, 8},
      {10, 19}, {11, 48}, {12, 49}, {13, 50}, {18, 9},  {20, 36}, {21, 40}, {22, 38}, {23, 39},
      {24, 42}, {25, 43}, {26, 37}, {27, 41}, {31, 10}, {32, 11}, {34, 12}, {35, 13}, {36, 16},
      {37, 18}, {38, 17}, {39, 15}, {40, 14}, {41, 26}, {42, 28}, {43, 30}, {49, 46}, {50, 44},
      {63, 20}, {66, 22}, {68, 24}, {69, 25}, {71, 21}, {72, 23}, {73, 27}, {74, 29}, {149, 47},
      {150, 45},
  }};
  for (const auto& [num, code] : kTable)
    if (num == reported) return code;
  return 100;
}

// Indexed directly by model code 0..50; anything outside that range gives "unknown type".
QString DriveModelName(int code) {
  static const char* const kNames[51] = {
      "none",         "Ixo 2035",     "Ixo 3540",     "Ixo 5530",     "Ixo 3520",
      "Ixo 3530",     "Ixo 4540",     "Ixo 1208",     "Corva IX",     "Corva Ixo-A",
      "Corva W",      "Corva Ixo",    "Corva-2 W",    "Corva-2 Ixo",  "Corva-2 J",
      "Corva J",      "Corva AC W",   "Corva AC Ixo", "Corva AC J",   "Ixo 2020",
      "Corva WX",     "Corva JX",     "Corva-2 WX",   "Corva-2 JX",   "Corva AC WX",
      "Corva AC JX",  "Tolm W",       "Tolm WX",      "Tolm J",       "Tolm JX",
      "Tolm Ixo",     "Tolm-220 W",   "Tolm-220 WX",  "Tolm-220 J",   "Tolm-220 JX",
      "Tolm-220 Ixo", "Drun S W",     "Drun S plus",  "Drun S J",     "Drun S Ixo",
      "Drun L W",     "Drun L plus",  "Drun L J",     "Drun L Ixo",   "Quon J",
      "Quon J-2",     "Quon W",       "Quon W-2",     "Pelm W",       "Pelm J",
      "Pelm Ixo",
  };
  if (code < 0 || code > 50) return QStringLiteral("unknown type");
  return QString::fromLatin1(kNames[code]);
}

}  // namespace kav
