/*
 * Shared dialog helpers: selecting a box's text, writing a normaliser's result into a box and its
 * slider, and applying slider ranges. Sliders are written through a local setter that sets
 * SettingBars to kTrue around setValue and then to kFalse.
 */
#include "dialogs/dialogsupport.h"

#include <QLineEdit>
#include <QScrollBar>

namespace kav {

void SelectAllText(QLineEdit* box) {
  if (box) box->setSelection(0, static_cast<int>(box->text().size()));
}

namespace {
void SetBar(AppState& st, QScrollBar* bar, int value) {
  if (!bar) return;
  st.SettingBars = kTrue;
  bar->setValue(value);
  st.SettingBars = kFalse;
}
}  // namespace

void ApplySpeedFix(AppState& st, const SpeedFix& fix, QLineEdit* text, QScrollBar* bar) {
  if (text) text->setText(fix.text);
  SetBar(st, bar, fix.bar);
}

void ApplyAccelFix(AppState& st, const AccelFix& fix, QLineEdit* text, QScrollBar* bar) {
  if (text) text->setText(fix.text);
  SetBar(st, bar, fix.bar);
}

void ApplyBarLimits(const BarLimits& l, QScrollBar* speed, QScrollBar* accel, QScrollBar* decel,
                    QScrollBar* retSpeed) {
  if (speed) speed->setRange(l.speedMin, l.speedMax);
  if (accel) accel->setMinimum(l.accelMin);
  // The deceleration minimum and the return-speed range are optional. The return-speed slider
  // changes only when both of its bounds are present.
  if (decel && l.decelMin) decel->setMinimum(*l.decelMin);
  if (retSpeed && l.retSpeedMin && l.retSpeedMax) retSpeed->setRange(*l.retSpeedMin, *l.retSpeedMax);
}

}  // namespace kav
