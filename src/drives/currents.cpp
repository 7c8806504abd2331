/*
 * Holds the state of the drive window's two current panels: a slider position for each current, in
 * hundredths of an ampere, and its "0.00" text. Open loads a row's working currents into these
 * positions and records which panel is open. SetPosition and TextLostFocus keep each position and
 * its text in step, and hold the servo currents to the row's limits. Ok writes the positions back
 * into the working copies, redraws the row's label and closes the panel.
 */
#include "drives/currents.h"

#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

namespace {
// Amperes to a slider position, rounded half-even; for example, 4.5 A becomes 450.
int Hundredths(double amps) { return static_cast<int>(RoundHalfEven(amps * 100.0)); }
QString AmpsText(int position) { return FormatPattern(position / 100.0, QStringLiteral("0.00")); }
}  // namespace

// Continuous and peak currents are limited by the row's servo limits. Running, accel and idle
// currents are limited by the model's MaxDriveCurrent.
float CurrentPanels::Limit(const DriveRows& rows, int axis, PanelCurrent which) {
  switch (which) {
    case PanelCurrent::Cont: return rows.MaxContCurrent(axis);
    case PanelCurrent::Peak: return rows.MaxPeakCurrent(axis);
    default: return MaxDriveCurrent(rows.ModelOf(axis));
  }
}

bool CurrentPanels::Open(int axis) {
  // Only one panel may be open at a time; a second click is refused.
  if (open_ != CurrentPanelKind::None) return false;
  // Only rows whose layout shows a current label (servo and integrated-motor rows) have a panel.
  if (axis < 0 || axis >= kDriveRows || !LayoutOf(rows_.ModelOf(axis)).lblCurrent) return false;
  rows_.PanelAxis = static_cast<int16_t>(axis);
  if (IsQuonModel(rows_.ModelOf(axis))) {
    SetPosition(PanelCurrent::Run, Hundredths(rows_.WorkRunCurrent[axis]));
    SetPosition(PanelCurrent::Accel, Hundredths(rows_.WorkAccelCurrent[axis]));
    SetPosition(PanelCurrent::Idle, Hundredths(rows_.WorkIdleCurrent[axis]));
    open_ = CurrentPanelKind::Quon;
  } else {
    SetPosition(PanelCurrent::Cont, Hundredths(rows_.WorkContCurrent[axis]));
    SetPosition(PanelCurrent::Peak, Hundredths(rows_.WorkPeakCurrent[axis]));
    open_ = CurrentPanelKind::Servo;
  }
  return true;
}

void CurrentPanels::LimitContCurrent() {
  const int max = Hundredths(rows_.MaxContCurrent(rows_.PanelAxis));
  int& pos = pos_[Index(PanelCurrent::Cont)];
  if (pos > max) pos = max;
}

void CurrentPanels::LimitPeakCurrent() {
  const int max = Hundredths(rows_.MaxPeakCurrent(rows_.PanelAxis));
  int& pos = pos_[Index(PanelCurrent::Peak)];
  if (pos > max) pos = max;
}

void CurrentPanels::SetPosition(PanelCurrent which, int position) {
  pos_[Index(which)] = position;
  // The limit is applied before the text is built, so the text shows the limited value. For
  // example, on model 10 (4.5 A continuous) a position of 600 becomes 450, shown as "4.50".
  if (which == PanelCurrent::Cont) LimitContCurrent();
  if (which == PanelCurrent::Peak) LimitPeakCurrent();
  text_[Index(which)] = AmpsText(pos_[Index(which)]);
}

void CurrentPanels::TextLostFocus(PanelCurrent which, const QString& text) {
  // The typed value is clamped to 0 .. Limit, formatted to two decimals and read back, so the
  // position matches the text. For example, "7.123" on model 48 (7.0 A continuous) becomes "7.00"
  // and then 700.
  const double v = ClampTextVal(text, 0, Limit(rows_, rows_.PanelAxis, which));
  const QString shown = FormatPattern(v, QStringLiteral("0.00"));
  SetPosition(which, Hundredths(LeadingNumber(shown)));
}

void CurrentPanels::Ok() {
  const int a = rows_.PanelAxis;
  // With no panel open, neither branch runs, but the label is still redrawn and the panel state
  // reset.
  if (open_ == CurrentPanelKind::Servo) {
    rows_.WorkContCurrent[a] = static_cast<float>(Position(PanelCurrent::Cont) / 100.0);
    rows_.WorkPeakCurrent[a] = static_cast<float>(Position(PanelCurrent::Peak) / 100.0);
  } else if (open_ == CurrentPanelKind::Quon) {
    rows_.WorkRunCurrent[a] = static_cast<float>(Position(PanelCurrent::Run) / 100.0);
    rows_.WorkIdleCurrent[a] = static_cast<float>(Position(PanelCurrent::Idle) / 100.0);
    rows_.WorkAccelCurrent[a] = static_cast<float>(Position(PanelCurrent::Accel) / 100.0);
  }
  rows_.DispCORVACurrent(a);
  open_ = CurrentPanelKind::None;
}

}  // namespace kav
