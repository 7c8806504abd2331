#pragma once
// What the drive on an axis offers the dialogs: the drive families the
// input, output and sensor choices test, told by model code, in one table.
#include <cstdint>

#include "model/appstate.h"

namespace kav {

struct DriveCaps {
  bool corvaW = false;      // W and J editions of Corva and Tolm (10, 12, 14, 15, 16, 18, 26, 28):
                            // seven inputs named X1..X7, jog inputs on X1/X2
  bool corvaWX = false;     // WX editions (20, 22, 24, 27)
  bool corvaJX = false;     // JX editions (21, 23, 25, 29)
  bool corvaIxo = false;    // Ixo editions (11, 13, 17, 30)
  bool corvaAcIxo = false;  // the AC Ixo editions (17, 30), a subset of corvaIxo
  bool corvaServo = false;  // older Corva servos (8, 9)
  bool threeInputs = false; // Drun W and plus editions and every Quon (36, 37, 40, 41, 44..47):
                            // three inputs, one output
  bool extIO = false;       // X inputs and Y outputs beside the numbered ones: JX, WX, Ixo
  bool jogsOnX12() const { return corvaW; }
};

// The families of a model code; any code outside the table has none.
DriveCaps CapsOfModel(int modelCode);

// The model code behind an entry of a dialog's axis list (for the four-axis
// hub's "Hub" entry, the code stored for axis index 4).
int EntryModel(const AppState& st, int entry);
DriveCaps EntryCaps(const AppState& st, int entry);

// The axis entry has four outputs: a Pelm or Drun drive, model 19, or the
// four-axis hub's "Hub" entry.
bool FourOutputs(const AppState& st, int entry);

// The single sensor or input choices and the values they keep: the feed to
// sensor dialogs offer inputs 0..7 (and X inputs by family); Seek Home has
// only 0..5 and its own X sets.
enum class InputChoice { Sensor, SeekHome };

// A stored input number normalised for a drive: a negative value becomes 0;
// a value the drive does not keep becomes 0 (Seek Home: 2 on a three-input
// drive, whatever was stored). The result always names an element of the
// dialog's input options, though it may be one hidden for the drive.
int16_t CleanUpIOnum(int value, int modelCode, InputChoice choice);

}  // namespace kav
