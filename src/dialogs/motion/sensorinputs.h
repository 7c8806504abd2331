#pragma once
// The sensor input of a move line: which inputs of the axis's drive a
// Feed to Sensor (with or without return) or Seek Home line may name, how
// they are captioned, which are shown and enabled, and how a stored input
// is brought into the drive's set. Plain rules; the windows only show them.
#include <QString>
#include <array>
#include <optional>

namespace kav::motion {

// Drive families by model code, as the input choice tells them apart.
bool CORVA_W(int model);      // W and J editions of Corva and Tolm: inputs X1..X7
bool CORVA_WX(int model);     // WX editions
bool CORVA_JX(int model);     // JX editions
bool CORVA_Ixo(int model);    // Ixo editions
bool CORVAAC_Ixo(int model);  // Ixo editions of the AC versions
bool Corva_servo(int model);  // older Corva servos

// The elements of the input choice: 0..7 are the numbered inputs, 128..135
// the X inputs X0..X7. The element index is what a line stores in IOnum.
inline constexpr int kXInput0 = 128;
inline constexpr int kInputSlots = 16;
// Slot 0..15 of an element (0..7 -> 0..7, 128..135 -> 8..15); -1 for any
// other value.
int InputSlot(int element);
int InputElement(int slot);

// What the input choice shows for one drive.
struct InputProfile {
  std::array<QString, kInputSlots> captions;
  std::array<bool, kInputSlots> visible{};
  std::array<bool, kInputSlots> enabled{};
  bool servoOnlyVisible = false;  // the "(servo only)" label beside X0
  int frameHeightTwips = 3315;    // FrameSensor
  // Seek Home selects input 3 by itself on a drive that has only that one.
  std::optional<int> forcedInput;

  bool Visible(int element) const;
  bool Enabled(int element) const;
  QString Caption(int element) const;
};

// ---- Feed to Sensor and Feed to Sensor & Return -------------------------
// limitMode is the axis's LimitMode (2: limit switches not used, so the
// limit inputs are free to serve as sensors).
InputProfile SensorInputs(int model, int limitMode);
// Captions of elements 0..7 for the drive.
std::array<QString, 8> LabelInputs(int model);
// Enabled state of every element for the drive and limit mode.
std::array<bool, kInputSlots> DimLimits(int model, int limitMode);
// A stored input the drive does not offer becomes 0.
int CleanUpIOnum(int input, int model);

// ---- Seek Home: its own tables (elements 0..5 and 128..135) -------------
InputProfile HomeInputs(int model);
std::array<QString, 6> HomeLabelInputs(int model);
int HomeCleanUpIOnum(int input, int model);

// The condition captions of the windows (OptState 0..3).
std::array<QString, 4> SensorConditionCaptions(bool withReturn);
std::array<QString, 4> HomeConditionCaptions();
// An IOcond outside 0..3 reads as the first condition.
int ConditionIndex(int stored);

// OK's refusal when the selected input is hidden for the drive.
QString HiddenInputMessage();
QString HiddenInputTitle();

}  // namespace kav::motion
