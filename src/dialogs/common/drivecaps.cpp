/*
 * Derives a drive's family flags from its numeric model code and uses them to decide which stored
 * input numbers a dialog keeps. CleanUpIOnum rebuilds the flags from the code on every call and
 * reads no dialog state. EntryCaps and FourOutputs reach the same table from an axis entry through
 * DriveModelOf.
 */
#include "dialogs/common/drivecaps.h"

#include "model/models.h"

namespace kav {

namespace {
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

DriveCaps CapsOfModel(int m) {
  DriveCaps c;
  c.corvaW = IsCorvaW(m) || IsCorvaJ(m);
  c.corvaWX = IsCorvaWX(m);
  c.corvaJX = IsCorvaJX(m);
  c.corvaIxo = IsCorvaIxo(m);
  c.corvaAcIxo = m == 17 || m == 30;
  c.corvaServo = m == 8 || m == 9;
  c.threeInputs = IsDrunWPlusQuon(m);
  c.extIO = c.corvaWX || c.corvaJX || c.corvaIxo;
  return c;
}

int EntryModel(const AppState& st, int entry) { return DriveModelOf(st, entry); }

DriveCaps EntryCaps(const AppState& st, int entry) { return CapsOfModel(EntryModel(st, entry)); }

bool FourOutputs(const AppState& st, int entry) {
  // The hub entry is tested before any model lookup, so it has four outputs whatever code is
  // stored for it.
  if (HubModelIndex(st) == 1 && entry == 4) return true;
  return AxisIsPelm(st, entry) || AxisIsDrun(st, entry) || EntryModel(st, entry) == 19;
}

int16_t CleanUpIOnum(int v, int modelCode, InputChoice choice) {
  const DriveCaps c = CapsOfModel(modelCode);
  if (v < 0) v = 0;
  if (choice == InputChoice::Sensor) {
    // Example: 130 is kept on an Ixo drive, but on a W drive it becomes 0 while 128 stays.
    bool keep = In(v, 0, 7);
    if (c.corvaIxo) keep = keep || In(v, 128, 135);
    else if (c.corvaW || c.corvaServo) keep = keep || v == 128;
    else if (c.corvaWX || c.corvaJX) keep = keep || In(v, 129, 135);
    return static_cast<int16_t>(keep ? v : 0);
  }
  bool keep;
  // The families are tested in this order, so a code with several flags takes the first match's
  // set. Example: a WX drive keeps 133 and turns 134 into 0.
  if (c.corvaIxo) keep = In(v, 0, 5) || In(v, 128, 135);
  else if (c.corvaW) keep = In(v, 0, 4) || v == 128;
  else if (c.corvaServo) keep = In(v, 0, 5) || v == 128;
  else if (c.corvaWX || c.corvaJX) keep = In(v, 0, 5) || In(v, 128, 133);
  else if (c.threeInputs) return 2;
  else keep = In(v, 0, 5);
  return static_cast<int16_t>(keep ? v : 0);
}

}  // namespace kav
