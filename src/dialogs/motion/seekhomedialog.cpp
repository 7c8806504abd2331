/*
 * Builds the Seek Home window from the shared MotionControls, a SensorControls with six numbered
 * inputs, and the clearance labels, then wires the controls' callbacks to SeekHomeRules. Every
 * user action goes through Apply: the fields are read back from the controls, one rule changes
 * them, and ToControls rewrites every control. vars_ holds the last fields written, so values no
 * control shows, such as the input profile and the clearance steps, survive each round trip.
 */
#include "dialogs/motion/seekhomedialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/motion/heading.h"
#include "dialogs/motion/motioncontrols.h"
#include "dialogs/motion/sensorcontrols.h"

namespace kav::motion {

SeekHomeDialog::SeekHomeDialog(AppState& st, QWidget* parent)
    : RulesDialog<SeekHomeRules>(st, QStringLiteral("SeekHome"), parent),
      mc_(new MotionControls(this, st, rules_.Family().Members())),
      sc_(new SensorControls(this, 6, HomeConditionCaptions(), false)),
      deceldist(new QLabel(this)),
      distunit(new QLabel(QStringLiteral("Steps"), this)) {
  deceldist->setObjectName(QStringLiteral("deceldist"));
  distunit->setObjectName(QStringLiteral("distunit"));
  auto* top = new QVBoxLayout(this);
  top->addWidget(MakeHeading(this, QStringLiteral("Find the Home Sensor"), kSeekHome));
  auto* grid = new QGridLayout;
  grid->addWidget(mc_->DriveFrame(), 0, 0);
  grid->addWidget(mc_->DirectionFrame(), 0, 1);
  auto* motion = new QGroupBox(this);
  auto* ml = new QGridLayout(motion);
  ml->addWidget(new QLabel(QStringLiteral("Speed"), motion), 0, 0);
  ml->addWidget(mc_->SpeedBar, 0, 1);
  ml->addWidget(mc_->SpeedText, 0, 2);
  ml->addWidget(mc_->SpeedUnit, 0, 3);
  ml->addWidget(new QLabel(QStringLiteral("Accel"), motion), 1, 0);
  ml->addWidget(mc_->AccelBar, 1, 1);
  ml->addWidget(mc_->AccelText, 1, 2);
  ml->addWidget(mc_->AccelUnit, 1, 3);
  ml->addWidget(new QLabel(QStringLiteral("Decel"), motion), 2, 0);
  ml->addWidget(mc_->decelbar, 2, 1);
  ml->addWidget(mc_->DecelText, 2, 2);
  ml->addWidget(mc_->DecelUnit, 2, 3);
  grid->addWidget(motion, 1, 0, 1, 2);
  auto* clearance = new QGroupBox(this);
  auto* cl = new QHBoxLayout(clearance);
  auto* lbl = new QLabel(QStringLiteral("Required clearance between limits & hard stop"), clearance);
  lbl->setObjectName(QStringLiteral("LblClearance"));
  cl->addWidget(lbl, 1);
  cl->addWidget(deceldist);
  cl->addWidget(distunit);
  grid->addWidget(clearance, 2, 0, 1, 2);
  grid->addWidget(sc_->FrameSensor, 0, 2, 3, 1, Qt::AlignTop);
  grid->addWidget(sc_->FrameCondition, 0, 3, 2, 1, Qt::AlignTop);
  grid->addWidget(mc_->ExecutionFrame(), 3, 0, 1, 4);
  top->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // No default button is set for this window.
  NoDefaultButton();
  AddStandardButtons(buttons);
  top->addLayout(buttons);

  // r refers to the dialog's own rules_ member, so the lambdas' captured reference lives as long
  // as the dialog.
  const SeekHomeRules& r = rules_;
  mc_->onDrive = [this, &r](int axis) { Apply([&](Fields& f) { r.OnDrive(f, State(), axis); }); };
  // Only the speed, decel and accel bars reach a rule here; any other bar is read back and
  // rewritten unchanged.
  mc_->onBar = [this, &r](QScrollBar* bar, int v) {
    const AxisConfig& cfg = State().Axes;
    Apply([&](Fields& f) {
      if (bar == mc_->SpeedBar) r.OnSpeedBar(f, cfg, v);
      else if (bar == mc_->decelbar) r.OnDecelBar(f, cfg, v);
      else if (bar == mc_->AccelBar) r.OnAccelBar(f, cfg, v);
    });
  };
  // The accel and decel boxes share one rule because the two are normalised together. A box not
  // listed here still triggers a read-back and rewrite.
  mc_->onTextDone = [this, &r](QLineEdit* box) {
    const AxisConfig& cfg = State().Axes;
    Apply([&](Fields& f) {
      if (box == mc_->SpeedText) r.OnSpeedText(f, cfg);
      else if (box == mc_->AccelText || box == mc_->DecelText) r.OnAccelDecelText(f, cfg);
    });
  };
}

// The full read-modify-write means a change to one control can update others: for example, a decel
// move also rewrites the clearance label.
void SeekHomeDialog::Apply(const std::function<void(Fields&)>& change) {
  Fields f = FromControls();
  change(f);
  ToControls(f);
}

void SeekHomeDialog::Activate(ProgLine& line) {
  // The axis and variable lists are filled before the base Activate loads the line, so ToControls
  // has entries to select.
  mc_->FillLists(State());
  RulesDialog::Activate(line);
}

void SeekHomeDialog::CleanUpValues() {
  // A box that still has the focus when OK is pressed runs its lost-focus rule first, so the base
  // clean-up sees normalised values.
  mc_->FlushFocusedBox();
  RulesDialog::CleanUpValues();
}

void SeekHomeDialog::ToControls(const Fields& f) {
  // vars_ is stored before the controls are written, so FromControls during any later action
  // starts from these fields.
  vars_ = f;
  mc_->ToControls(f.move);
  sc_->ToControls(f.inputs, f.input, f.cond);
  deceldist->setText(f.decelDist);
  distunit->setText(f.move.distUnit);
}

SeekHomeDialog::Fields SeekHomeDialog::FromControls() const {
  Fields f = vars_;
  f.move = mc_->FromControls();
  // The distance unit is taken from this window's label. The input and condition fall back to
  // vars_ when no button is checked.
  f.move.distUnit = distunit->text();
  f.input = sc_->SelectedInput(vars_.input);
  f.cond = sc_->SelectedCondition(vars_.cond);
  return f;
}

}  // namespace kav::motion
