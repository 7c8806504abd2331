/*
 * Converts between a program line and ChangeCurrentFields. Load takes the action from the
 * instruction type and MotorOn, and Type turns New into kSetCurrent and every other action into
 * kMotorOnOff. Store writes the current, the idle code, the axis and, for Resume or Disable,
 * MotorOn. CleanUp only limits the current to the drive's maximum.
 */
#include "dialogs/motion/changecurrentrules.h"

#include <cmath>

#include "dialogs/motion/moverules.h"
#include "model/models.h"
#include "model/numconv.h"

namespace kav::motion {


QString ChangeCurrentRules::CleanUpCurrent(const QString& text, int model) {
  const double v = LeadingNumber(text);
  if (v <= 0) return QStringLiteral("0");
  const float max = MaxDriveCurrent(model);
  // Example: with a maximum of 7, "9" becomes the text of 7, while "2.5" stays as typed.
  if (v > max) return SingleText(max);  // the maximum in its shortest form
  return text;
}

int ChangeCurrentRules::SetOptIdle(int code) { return code >= 0 && code <= 3 ? code : 1; }

QString ChangeCurrentRules::ResumeCaption(const AxisConfig& cfg, int axis) {
  // An axis outside 0..7, or a non-finite current, is shown as 0 A.
  float amps = axis >= 0 && axis <= 7 ? cfg.MotorCurrent[axis] : 0.0f;
  if (!std::isfinite(amps)) amps = 0;
  return QStringLiteral("Resume normal current (") + SingleText(amps) + QStringLiteral(" A)");
}

void ChangeCurrentRules::OnDrive(Fields& f, const AxisConfig& cfg, int axis) {
  f.axis = axis;
  f.resumeCaption = ResumeCaption(cfg, axis);
}

ChangeCurrentRules::Fields ChangeCurrentRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  OnDrive(f, st.Axes, AxisIndex(line.Axis, st));
  // A non-finite stored current loads as "0.00".
  f.curr = FormatPattern(std::isfinite(line.Amps) ? line.Amps : 0.0, QStringLiteral("#0.00"));
  f.idle = SetOptIdle(line.IdleCurrentCode);
  // Only kMotorOnOff lines load as Resume or Disable; every other type loads as New.
  if (line.InstType == kMotorOnOff)
    f.action = IsSet(line.MotorOn) ? CurrentAction::Resume : CurrentAction::Disable;
  else
    f.action = CurrentAction::New;
  return f;
}

ChangeCurrentRules::Fields ChangeCurrentRules::CleanUp(const Fields& in, const AppState& st) const {
  Fields f = in;
  f.curr = CleanUpCurrent(f.curr, DriveModelOf(st, f.axis));
  return f;
}

int16_t ChangeCurrentRules::Type(const Fields& f) const {
  return f.action == CurrentAction::New ? kSetCurrent : kMotorOnOff;
}

void ChangeCurrentRules::Store(const Fields& f, ProgLine& line, AppState&) const {
  line.Amps = static_cast<float>(LeadingNumber(f.curr));
  line.IdleCurrentCode = static_cast<int16_t>(SetOptIdle(f.idle));
  // For New, MotorOn keeps whatever the line held.
  if (f.action == CurrentAction::Resume) line.MotorOn = kTrue;
  else if (f.action == CurrentAction::Disable) line.MotorOn = kFalse;
  line.Axis = static_cast<int16_t>(f.axis);
}

}  // namespace kav::motion
