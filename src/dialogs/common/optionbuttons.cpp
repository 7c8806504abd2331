/*
 * Builds the "Execution" and "Direction" group boxes with radio buttons named as the window rules
 * expect, and converts between their checked buttons and WaitOption or the stored direction. The
 * buttons of one frame share that frame as parent, so Qt's auto-exclusive radio buttons keep at
 * most one of them checked.
 */
#include "dialogs/common/optionbuttons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kav {

namespace {
// Each button is parented to the frame and added to its layout, so call order sets its position in
// the frame.
QRadioButton* Option(QGroupBox* frame, QBoxLayout* layout, const char* name, const QString& caption) {
  auto* b = new QRadioButton(caption, frame);
  b->setObjectName(QString::fromLatin1(name));
  layout->addWidget(b);
  return b;
}
}  // namespace

WaitOptionButtons WaitOptionButtons::Make(QWidget* parent) {
  WaitOptionButtons w;
  w.frame = new QGroupBox(QStringLiteral("Execution"), parent);
  auto* layout = new QVBoxLayout(w.frame);
  w.proceed = Option(w.frame, layout, "OptProceed",
                     QStringLiteral("Start move and immediately proceed to the next instruction"));
  w.wait = Option(w.frame, layout, "OptWait",
                  QStringLiteral("Wait for end of THIS move before executing the next instruction"));
  w.waitAll = Option(w.frame, layout, "OptWaitAll",
                     QStringLiteral("Wait for end of ALL moves before executing the next instruction"));
  return w;
}

void WaitOptionButtons::Set(WaitOption option) {
  (option == WaitOption::Proceed ? proceed : option == WaitOption::WaitThis ? wait : waitAll)->setChecked(true);
}

WaitOption WaitOptionButtons::Get() const {
  // Proceed is tested before WaitThis; with none checked the result is WaitAll.
  if (proceed->isChecked()) return WaitOption::Proceed;
  if (wait->isChecked()) return WaitOption::WaitThis;
  return WaitOption::WaitAll;
}

DirectionButtons DirectionButtons::Make(QWidget* parent) {
  DirectionButtons d;
  d.frame = new QGroupBox(QStringLiteral("Direction"), parent);
  auto* layout = new QHBoxLayout(d.frame);
  d.cw = Option(d.frame, layout, "cw", QStringLiteral("CW"));
  d.ccw = Option(d.frame, layout, "ccw", QStringLiteral("CCW"));
  return d;
}

// Any nonzero stored direction checks ccw; the other button clears by auto-exclusivity.
void DirectionButtons::Set(int16_t direction) { (IsCcw(direction) ? ccw : cw)->setChecked(true); }

// Only cw is read: cw unchecked, including no button checked, gives 1.
int16_t DirectionButtons::Get() const { return DirectionValue(!cw->isChecked()); }

}  // namespace kav
