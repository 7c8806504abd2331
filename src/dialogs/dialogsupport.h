#pragma once
#include "model/appstate.h"
#include "model/normalisers.h"

class QLineEdit;
class QScrollBar;

namespace kav {

// Selects the whole text of a box when it gains the focus.
void SelectAllText(QLineEdit* box);

// Writes a normalised value into a dialog's box and bar. The bar is set with
// SettingBars raised, so the bar's own change handler leaves the text alone.
void ApplySpeedFix(AppState& st, const SpeedFix& fix, QLineEdit* text, QScrollBar* bar);
void ApplyAccelFix(AppState& st, const AccelFix& fix, QLineEdit* text, QScrollBar* bar);
void ApplyBarLimits(const BarLimits& limits, QScrollBar* speed, QScrollBar* accel, QScrollBar* decel,
                    QScrollBar* retSpeed);

}  // namespace kav
