#pragma once
#include "model/appstate.h"
#include "model/normalisers.h"

class QLineEdit;
class QScrollBar;
class QWidget;

namespace kav {

// Selects the whole text of a box when it gains the focus.
void SelectAllText(QLineEdit* box);

// Writes a normalised value into a dialog's box and bar. The bar is set with
// SettingBars raised, so the bar's own change handler leaves the text alone.
void ApplySpeedFix(AppState& st, const SpeedFix& fix, QLineEdit* text, QScrollBar* bar);
void ApplyAccelFix(AppState& st, const AccelFix& fix, QLineEdit* text, QScrollBar* bar);
void ApplyBarLimits(const BarLimits& limits, QScrollBar* speed, QScrollBar* accel, QScrollBar* decel,
                    QScrollBar* retSpeed);

// The motion dialogs' controls, found by these object names. `Drive` is the
// axis list (a combo box or a list widget; its current index is the axis),
// the texts are line edits, the bars scroll bars. A control a dialog does not
// have is skipped.
namespace ctl {
inline constexpr const char* Drive = "Drive";
inline constexpr const char* SpeedText = "SpeedText";
inline constexpr const char* SpeedBar = "SpeedBar";
inline constexpr const char* AccelText = "AccelText";
inline constexpr const char* DecelText = "DecelText";
inline constexpr const char* AccelBar = "AccelBar";
inline constexpr const char* decelbar = "decelbar";
inline constexpr const char* retspeedtext = "retspeedtext";
inline constexpr const char* RetSpeedBar = "RetSpeedBar";
}  // namespace ctl

// The axis selected in the dialog's Drive list; -1 when there is none.
int DialogAxis(const QWidget& dialog);

// The normalisers applied to a dialog's controls by name: each reads its
// text box(es) and the Drive list, writes the canonical text and moves the
// bar(s) with SettingBars raised.
void FixSpeed(AppState& st, QWidget& dialog);
float FixRetSpeed(AppState& st, QWidget& dialog);  // the return speed written, rev/s
void FixAccelDecel(AppState& st, QWidget& dialog);
void FixAccel(AppState& st, QWidget& dialog);      // AccelText only; no bar
// Bar ranges for the dialog's axis; the dialog's objectName tells which
// bars it has ("StartStop": no deceleration bar; "FeedReturn" and
// "FeedSenseRet": a return-speed bar).
void SetBarLimits(const AppState& st, QWidget& dialog);

}  // namespace kav
