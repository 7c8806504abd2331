/*
 * Guarded reads of program lines and axis settings for the printed texts: a line outside
 * 0..kLineCount-1 reads as one shared default record, and an axis outside 0..kAxisSlots-1 gives
 * empty names, no units and an undivided value. DistanceText builds on these to print steps or
 * user units.
 */
#include "editor/print/printfields.h"

#include "editor/listing/linetext.h"
#include "model/models.h"
#include "model/numconv.h"

namespace kav::printfields {

const ProgLine& Rec(const AppState& st, int line) {
  // Static, so the returned reference stays valid for the program's lifetime.
  static const ProgLine kEmpty{};
  if (line < 0 || line >= kLineCount) return kEmpty;
  return st.Prog[static_cast<size_t>(line)];
}

bool ValidAxis(int axis) { return axis >= 0 && axis < kAxisSlots; }

QString AxisNameOf(const AppState& st, int axis) {
  return ValidAxis(axis) ? st.Axes.AxisName[static_cast<size_t>(axis)] : QString();
}

bool UsesUnits(const AppState& st, int axis) {
  return ValidAxis(axis) && IsSet(st.Axes.UseUnits[static_cast<size_t>(axis)]);
}

QString UnitNameOf(const AppState& st, int axis) {
  return ValidAxis(axis) ? st.Axes.UnitName[static_cast<size_t>(axis)] : QString();
}

QString UnitPerSecond(const AppState& st, int axis) {
  // For a unit named mm the text is mps; an empty name gives ps.
  return UnitNameOf(st, axis).left(1) + QStringLiteral("ps");
}

double PerUnit(const AppState& st, int axis, double value) {
  const int32_t spu = ValidAxis(axis) ? st.Axes.StepsPerUnit[static_cast<size_t>(axis)] : 0;
  // With 400 steps per unit, 1000 steps gives 2.5; with 0 or below, 1000 is returned unchanged,
  // avoiding a division by zero.
  return spu > 0 ? value / spu : value;
}

QString VarName(const AppState& st, int var) {
  // Bounded by the list's own size rather than by a fixed count.
  if (var < 0 || var >= static_cast<int>(st.MMIVarNames.size())) return QString();
  return st.MMIVarNames[static_cast<size_t>(var)];
}

QString InputNameOf(const AppState& st, int code, int axis) {
  return InputName(st, code, axis);
}

bool NamesOutputsY(const AppState& st, int axis) {
  const int model = DriveModelOf(st, axis);
  return IsCorvaW(model) || IsCorvaJ(model);
}

QString DistanceText(const AppState& st, int axis, double steps) {
  // The units form divides by steps per unit first; otherwise the raw step count is printed.
  if (UsesUnits(st, axis)) {
    return FormatPattern(PerUnit(st, axis, steps), QStringLiteral("#.0#")) + QLatin1Char(' ') +
           UnitNameOf(st, axis);
  }
  return FormatPattern(steps, QStringLiteral("#,###,###")) + QStringLiteral(" steps");
}

}  // namespace kav::printfields
