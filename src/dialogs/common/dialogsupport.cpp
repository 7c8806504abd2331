/*
 * Connects a motion dialog's named controls to the model's normalisers. Each Fix function finds
 * its line edits and scroll bars by object name, reads the axis from the Drive list, passes the
 * texts to the normaliser of the same name, and writes the canonical text and bar value back.
 * Every bar move goes through SetBar. A control that findChild does not find is null and is
 * skipped at each use.
 */
#include "dialogs/common/dialogsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWidget>

namespace kav {

void SelectAllText(QLineEdit* box) {
  // The selection runs from 0 over the whole text length; a null box is ignored.
  if (box) box->setSelection(0, static_cast<int>(box->text().size()));
}

namespace {
void SetBar(AppState& st, QScrollBar* bar, int value) {
  if (!bar) return;
  // SettingBars is raised only around setValue, so a bar handler run during this call sees kTrue,
  // and the user's own drags later see kFalse.
  st.SettingBars = kTrue;
  bar->setValue(value);
  st.SettingBars = kFalse;
}

// findChild searches every descendant by object name and yields null when there is none.
QLineEdit* Box(const QWidget& dialog, const char* name) {
  return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}
QScrollBar* Bar(const QWidget& dialog, const char* name) {
  return dialog.findChild<QScrollBar*>(QString::fromLatin1(name));
}
// A missing box reads as empty text, so the normaliser still runs and its result, such as
// FixRetSpeed's revs, is still produced.
QString BoxText(const QLineEdit* box) { return box ? box->text() : QString(); }
}  // namespace

namespace {
void Apply(AppState& st, const QString& shown, int barValue, QLineEdit* text, QScrollBar* bar) {
  if (text) text->setText(shown);
  SetBar(st, bar, barValue);
}
}  // namespace

void ApplySpeedFix(AppState& st, const SpeedFix& fix, QLineEdit* text, QScrollBar* bar) {
  Apply(st, fix.text, fix.bar, text, bar);
}

void ApplyAccelFix(AppState& st, const AccelFix& fix, QLineEdit* text, QScrollBar* bar) {
  Apply(st, fix.text, fix.bar, text, bar);
}

void ApplyBarLimits(const BarLimits& l, QScrollBar* speed, QScrollBar* accel, QScrollBar* decel,
                    QScrollBar* retSpeed) {
  if (speed) speed->setRange(l.speedMin, l.speedMax);
  if (accel) accel->setMinimum(l.accelMin);
  // Limits the normaliser leaves unset keep the bar's current range; the return-speed range is set
  // only when both ends are given.
  if (decel && l.decelMin) decel->setMinimum(*l.decelMin);
  if (retSpeed && l.retSpeedMin && l.retSpeedMax) retSpeed->setRange(*l.retSpeedMin, *l.retSpeedMax);
}

int DialogAxis(const QWidget& dialog) {
  const QString name = QString::fromLatin1(ctl::Drive);
  // The combo box is tried first. A dialog with neither kind of list gives -1, which is passed on
  // to the normalisers as the axis.
  if (const auto* combo = dialog.findChild<QComboBox*>(name)) return combo->currentIndex();
  if (const auto* list = dialog.findChild<QListWidget*>(name)) return list->currentRow();
  return -1;
}

void FixSpeed(AppState& st, QWidget& dialog) {
  QLineEdit* text = Box(dialog, ctl::SpeedText);
  // Unlike FixRetSpeed, this returns early without a text box, so the bar is then left as it is.
  if (!text) return;
  ApplySpeedFix(st, FixSpeed(text->text(), st.Axes, DialogAxis(dialog)), text, Bar(dialog, ctl::SpeedBar));
}

float FixRetSpeed(AppState& st, QWidget& dialog) {
  QLineEdit* text = Box(dialog, ctl::retspeedtext);
  const SpeedFix fix = FixRetSpeed(BoxText(text), st.Axes, DialogAxis(dialog));
  ApplySpeedFix(st, fix, text, Bar(dialog, ctl::RetSpeedBar));
  // This is returned even when the dialog has no return-speed box; the value is then normalised
  // from empty text.
  return static_cast<float>(fix.revs);
}

void FixAccelDecel(AppState& st, QWidget& dialog) {
  QLineEdit* accel = Box(dialog, ctl::AccelText);
  QLineEdit* decel = Box(dialog, ctl::DecelText);
  // Both texts go to one normaliser together, so each result can depend on the other box.
  const AccelDecelFix fix = FixAccelDecel(BoxText(accel), BoxText(decel), st.Axes, DialogAxis(dialog));
  ApplyAccelFix(st, fix.accel, accel, Bar(dialog, ctl::AccelBar));
  ApplyAccelFix(st, fix.decel, decel, Bar(dialog, ctl::decelbar));
}

void FixAccel(AppState& st, QWidget& dialog) {
  QLineEdit* accel = Box(dialog, ctl::AccelText);
  if (!accel) return;
  // With a null bar, only the text is rewritten.
  ApplyAccelFix(st, FixAccel(accel->text(), st.Axes, DialogAxis(dialog)), accel, nullptr);
}

void SetBarLimits(const AppState& st, QWidget& dialog) {
  ApplyBarLimits(SetBarLimits(dialog.objectName(), st.Axes, DialogAxis(dialog)), Bar(dialog, ctl::SpeedBar),
                 Bar(dialog, ctl::AccelBar), Bar(dialog, ctl::decelbar), Bar(dialog, ctl::RetSpeedBar));
}

}  // namespace kav
