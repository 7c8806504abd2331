#pragma once
// The rules of the Wait Input window: one input with a condition (type 5,
// with jogging on the drive's jog inputs meanwhile) or several inputs
// (type 23).
#include <QString>
#include <array>

#include "dialogs/common/rulesunit.h"
#include "dialogs/flow/inputcond.h"
#include "dialogs/flow/jogvalues.h"

namespace kav {

struct WaitInputFields {
  int axis = 0;              // axis list index
  bool multi = false;        // "Multiple Inputs"
  bool andInputs = true;     // "AND", else "OR"
  int ioNum = 0;             // the single choice (0..7, 128..135)
  int ioCond = 1;            // OptState 0..3
  inputs::Grid grid{};       // the 16 grid rows
  bool jog = false;          // "Activate Jog Inputs"
  QString speedText;         // SpeedText
  QString accelText;         // AccelText
  JogLoaded jogLoaded;       // what the jog boxes opened with
  bool operator==(const WaitInputFields&) const = default;
};

// What the jog settings enable and show (SetInput, GrayJog, the jog frame).
struct WaitInputEnables {
  std::array<bool, 8> single{};               // OptIn 0..7
  std::array<bool, inputs::kGridRows> rows{};  // grid rows (their three options)
  bool jogBox = true;
  bool jogValues = false;  // speed and acceleration boxes and labels
  bool jogFrame = false;   // shown
};

class WaitInputRules : public DialogRules<WaitInputFields> {
 public:
  Fields Load(ProgLine& line, AppState& st) const override;
  // The jog boxes the user changed normalised; a hidden single choice becomes a shown one; a
  // three-input drive cannot jog.
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  // Several inputs: at least one must take part.
  Verdict Check(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

  static WaitInputEnables Enables(const Fields& f, const AppState& st);
  // The drive's jog inputs are inputs 1 and 2 (else 5 and 6).
  static bool JogsOnX12(const AppState& st, int axis);
  // The clockwise (counter-clockwise) jog input is the selected single input.
  static bool JogCWused(const Fields& f, const AppState& st);
  static bool JogCCWused(const Fields& f, const AppState& st);
  // After a change of axis or a click of the jog box: a ticked jog box is
  // cleared when a jog input is the selected single input.
  static Fields SetInput(const Fields& f, const AppState& st);
  // The first step of a change of axis: the boxes read in the new axis's
  // unit and normalised for it (CleanUpSpeed, FixAccel).
  static Fields SetUnits(const Fields& f, const AppState& st, int axis);
  // A change of axis: SetUnits, then SetInput.
  static Fields AxisChanged(const Fields& f, const AppState& st, int axis);
  // The speed box after it lost the focus.
  static QString CleanUpSpeed(const QString& text, const AppState& st, int axis);
  // Unit labels of the entry: unit name & "/sec" and & "/s/s".
  static QString SpeedUnit(const AppState& st, int axis);
  static QString AccelUnit(const AppState& st, int axis);
};

}  // namespace kav
