#pragma once
// The rules of the Set Output window (type 9): one output of a drive, or of
// the four-axis hub, set high or low or pulsed for 5..500 ms. Which outputs
// the drive has and what they are called.
#include <QString>
#include <array>
#include <vector>

#include "dialogs/common/rulesunit.h"

namespace kav {

// The output elements: 0..3 outputs 1..4, 128..130 Y1..Y3.
inline constexpr int kOutputElements[] = {0, 1, 2, 3, 128, 129, 130};

// Where an element stands in the "Output" frame, in twips.
struct OutputPlace {
  int element = 0;
  int left = 0;
  int top = 0;
};

struct OutputLayout {
  std::array<QString, 4> captions;  // elements 0..3; 128..130 are always "Y1".."Y3"
  std::vector<OutputPlace> shown;   // the elements shown, in frame order
  bool Shows(int element) const;
};

// LabelOutputs and the layout of the axis-list click for the selected entry.
OutputLayout OutputsOf(const AppState& st, int entry);

struct SetOutputFields {
  int axis = 0;      // axis list index (with "Hub" on the four-axis hub)
  int ioNum = 0;     // the selected output element
  int ioCond = 0;    // OptState 0..3
  QString pwText;    // pw, milliseconds
  bool operator==(const SetOutputFields&) const = default;
};

class SetOutputRules : public DialogRules<SetOutputFields> {
 public:
  // A Duration below 1 becomes 1 in the record (it stays after Cancel); the
  // pulse width shows 5..500; an output the entry does not show selects
  // output 1.
  Fields Load(ProgLine& line, AppState& st) const override;
  // The pulse width 5..500; an output the entry does not show becomes
  // output 1.
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

  // The pulse-width box after it lost the focus or Enter: 5..500 to the
  // nearest whole number (halves to even).
  static QString CleanPulseWidth(const QString& text);
  // The box is enabled for the pulse conditions only.
  static bool PulseEnabled(int ioCond) { return ioCond == 2 || ioCond == 3; }
};

}  // namespace kav
