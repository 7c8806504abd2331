#pragma once
#include <QString>
#include <cstdint>

#include "model/appstate.h"

// Range-safe reads of the record and axis fields that the printed texts use.
// Internal to the printed listing.
namespace kav::printfields {

inline constexpr QChar kDq = QLatin1Char('"');

// The record of line 0..199; any other index reads as an empty record.
const ProgLine& Rec(const AppState& st, int line);

bool ValidAxis(int axis);
QString AxisNameOf(const AppState& st, int axis);
bool UsesUnits(const AppState& st, int axis);
QString UnitNameOf(const AppState& st, int axis);
// The first character of the unit name (empty for an empty name) + "ps".
QString UnitPerSecond(const AppState& st, int axis);

// value ÷ steps per unit of the axis; a steps-per-unit of 0 or below does
// not divide.
double PerUnit(const AppState& st, int axis, double value);

// MMIVarNames entry; empty outside 0..50.
QString VarName(const AppState& st, int var);

// Input name as the listing texts give it.
QString InputNameOf(const AppState& st, int code, int axis);

// The axis's drive names its outputs with a "Y" (W and J editions).
bool NamesOutputsY(const AppState& st, int axis);

// Steps in "#,###,###" + " steps", or user units in "#.0#" + " " + unit.
QString DistanceText(const AppState& st, int axis, double steps);

}  // namespace kav::printfields
