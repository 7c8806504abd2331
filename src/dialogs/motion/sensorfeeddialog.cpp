/*
 * One template window serves Feed to Sensor and Feed to Sensor & Return, explicitly instantiated
 * for both rule types. Two subclasses lay out the tabs. Slider moves and finished edits reach the
 * rules through Apply: the fields are read from the controls, changed, and written back in full.
 * The safety controls exist only in FeedSenseDialog, and the ChkSafety checks keep the shared code
 * from touching them elsewhere. Enter runs OnEnter through an invisible default button, so the
 * window stays open.
 */
#include "dialogs/motion/sensorfeeddialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/motion/heading.h"
#include "dialogs/motion/motioncontrols.h"
#include "dialogs/motion/sensorcontrols.h"

namespace kav::motion {

// The SensorControls has eight numbered inputs and the servo-only label; its condition captions
// depend on whether the rules include the return.
template <class Rules>
SensorFeedDialog<Rules>::SensorFeedDialog(AppState& st, const QString& name, QWidget* parent)
    : RulesDialog<Rules>(st, name, parent),
      mc_(new MotionControls(this, st, this->rules_.Family().Members())),
      sc_(new SensorControls(this, 8, SensorConditionCaptions(this->rules_.WithReturn()), true)),
      SSTab1(new QTabWidget(this)),
      deceldist(new QLabel(this)) {
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  deceldist->setObjectName(QStringLiteral("deceldist"));
  // r refers to the dialog's own rules_, which outlives every lambda stored in mc_.
  const SensorFeedRules& r = this->rules_;
  mc_->onDrive = [this, &r](int axis) { Apply([&](Fields& f) { r.OnDrive(f, this->State(), axis); }); };
  // The speed, decel and return-speed bars go through the window rules. The accel and return-delay
  // bars go straight to the family rules.
  mc_->onBar = [this, &r](QScrollBar* bar, int v) {
    const AxisConfig& cfg = this->State().Axes;
    Apply([&](Fields& f) {
      if (bar == mc_->SpeedBar) r.OnSpeedBar(f, cfg, v);
      else if (bar == mc_->decelbar) r.OnDecelBar(f, cfg, v);
      else if (bar == mc_->RetSpeedBar) r.OnRetSpeedBar(f, cfg, v);
      else if (bar == mc_->AccelBar) r.Family().OnAccelBar(f.move, cfg, v);
      else if (bar == mc_->retdelaybar) r.Family().OnRetDelayBar(f.move, v);
    });
  };
  // SafetyDist and SafetyLine report through WatchBox; each box is matched by pointer against the
  // list.
  mc_->onTextDone = [this, &r](QLineEdit* box) {
    const AxisConfig& cfg = this->State().Axes;
    Apply([&](Fields& f) {
      if (box == mc_->SpeedText) r.OnSpeedText(f, cfg);
      else if (box == mc_->retspeedtext) r.OnRetSpeedText(f, cfg);
      else if (box == mc_->AccelText || box == mc_->DecelText) r.OnAccelDecelText(f, cfg);
      else if (box == mc_->disttext) r.CleanUpDist(f, cfg);
      else if (box == mc_->retdelay) r.Family().CleanUpRetDelay(f.move);
      else if (box == SafetyDist) r.CleanUpSFdist(f, cfg);
      else if (box == SafetyLine) r.CleanUpLineNum(f);
    });
  };
  // Enter normalises speed, return speed, distance and delay, then selects the distance text for
  // the next entry.
  this->UseInvisibleDefault([this, &r] {
    Apply([&](Fields& f) { r.OnEnter(f, this->State().Axes); });
    mc_->disttext->selectAll();
  });
}

template <class Rules>
QWidget* SensorFeedDialog<Rules>::MinDistFrame() {
  auto* g = new QGroupBox(this);
  auto* l = new QHBoxLayout(g);
  l->addWidget(deceldist);
  l->addWidget(new QLabel(QStringLiteral("Minimum Distance based on speed and decel rate"), g), 1);
  return g;
}

template <class Rules>
void SensorFeedDialog<Rules>::Apply(const std::function<void(Fields&)>& change) {
  Fields f = FromControls();
  change(f);
  ToControls(f);
}

template <class Rules>
void SensorFeedDialog<Rules>::Activate(ProgLine& line) {
  mc_->FillLists(this->State());
  RulesDialog<Rules>::Activate(line);
  if (!mc_->getmmidst->isChecked()) {
    mc_->disttext->setFocus();
    mc_->disttext->selectAll();
  }
}

template <class Rules>
void SensorFeedDialog<Rules>::CleanUpValues() {
  // A focused, changed box runs its lost-focus rule before the base clean-up.
  mc_->FlushFocusedBox();
  RulesDialog<Rules>::CleanUpValues();
}

template <class Rules>
void SensorFeedDialog<Rules>::ToControls(const Fields& f) {
  vars_ = f;
  mc_->ToControls(f.move);
  sc_->ToControls(f.inputs, f.input, f.cond);
  deceldist->setText(f.decelDist);
  if (ChkSafety) {
    ChkSafety->setChecked(f.safety);
    // SetBoxText skips boxes whose text is unchanged, so their cursor and modified flag are kept.
    SetBoxText(SafetyLine, f.safetyLine);
    SetBoxText(SafetyDist, f.safetyDist);
    LblSafeDist->setText(f.safeDistUnit);
  }
}

template <class Rules>
typename SensorFeedDialog<Rules>::Fields SensorFeedDialog<Rules>::FromControls() const {
  Fields f = vars_;
  f.move = mc_->FromControls();
  f.input = sc_->SelectedInput(vars_.input);
  f.cond = sc_->SelectedCondition(vars_.cond);
  // Unlike Seek Home, the clearance text is read back from the label, not taken from vars_.
  f.decelDist = deceldist->text();
  if (ChkSafety) {
    f.safety = ChkSafety->isChecked();
    f.safetyLine = SafetyLine->text();
    f.safetyDist = SafetyDist->text();
  }
  return f;
}

// The member definitions live in this file, so these two rule types are the only ones the template
// can be used with.
template class SensorFeedDialog<FeedSenseRules>;
template class SensorFeedDialog<FeedSenseRetRules>;

// FeedSense has three tabs: motion, sensor and safety. The safety controls are created only here.
FeedSenseDialog::FeedSenseDialog(AppState& st, QWidget* parent)
    : SensorFeedDialog<FeedSenseRules>(st, QStringLiteral("FeedSense"), parent) {
  auto* top = new QVBoxLayout(this);
  top->addWidget(MakeHeading(this, QStringLiteral("Move Motor a Fixed Distance Past Sensor"), kFeedSensor));
  top->addWidget(SSTab1);

  auto* motion = new QWidget(SSTab1);
  auto* grid = new QGridLayout(motion);
  grid->addWidget(mc_->DriveFrame(), 0, 0);
  grid->addWidget(mc_->DistanceFrame(), 0, 1);
  grid->addWidget(mc_->DistVarFrame(), 0, 2);
  grid->addWidget(MinDistFrame(), 1, 0, 1, 2);
  grid->addWidget(mc_->DirectionFrame(QStringLiteral("Dir")), 1, 2);
  grid->addWidget(mc_->SpeedFrame(), 2, 0, 1, 2);
  grid->addWidget(mc_->SpeedVarFrame(), 2, 2);
  grid->addWidget(mc_->AccelFrame(), 3, 0, 1, 2);
  grid->addWidget(mc_->ExecutionFrame(), 4, 0, 1, 3);
  SSTab1->addTab(motion, QStringLiteral("Motion"));

  auto* sensor = new QWidget(SSTab1);
  auto* sl = new QHBoxLayout(sensor);
  sl->addWidget(sc_->FrameSensor, 0, Qt::AlignTop);
  sl->addWidget(sc_->FrameCondition, 0, Qt::AlignTop);
  sl->addStretch();
  SSTab1->addTab(sensor, QStringLiteral("Sensor"));

  auto* safety = new QWidget(SSTab1);
  auto* safetyLayout = new QVBoxLayout(safety);
  auto* frame = new QGroupBox(QStringLiteral("Safety Distance"), safety);
  frame->setObjectName(QStringLiteral("FrameSafety"));
  auto* fl = new QGridLayout(frame);
  ChkSafety = new QCheckBox(
      QStringLiteral("If distance exceeds safety limit before sensor is found, stop motor and goto line"), frame);
  ChkSafety->setObjectName(QStringLiteral("ChkSafety"));
  SafetyLine = new QLineEdit(frame);
  SafetyLine->setObjectName(QStringLiteral("SafetyLine"));
  SafetyLine->setMaximumWidth(60);
  SafetyDist = new QLineEdit(frame);
  SafetyDist->setObjectName(QStringLiteral("SafetyDist"));
  SafetyDist->setMaximumWidth(100);
  LblSafeDist = new QLabel(QStringLiteral("Steps"), frame);
  LblSafeDist->setObjectName(QStringLiteral("LblSafeDist"));
  // Both safety boxes select their text on focus, and their lost-focus report is routed to
  // CleanUpLineNum and CleanUpSFdist.
  mc_->WatchBox(SafetyLine);
  mc_->WatchBox(SafetyDist);
  fl->addWidget(ChkSafety, 0, 0, 1, 3);
  fl->addWidget(SafetyLine, 0, 3);
  fl->addWidget(SafetyDist, 1, 1);
  fl->addWidget(LblSafeDist, 1, 2);
  fl->setColumnStretch(2, 1);
  safetyLayout->addWidget(frame);
  safetyLayout->addStretch();
  SSTab1->addTab(safety, QStringLiteral("Safety Dist"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  top->addLayout(buttons);
}

// FeedSenseRet has two tabs and creates no safety controls.
FeedSenseRetDialog::FeedSenseRetDialog(AppState& st, QWidget* parent)
    : SensorFeedDialog<FeedSenseRetRules>(st, QStringLiteral("FeedSenseRet"), parent) {
  auto* top = new QVBoxLayout(this);
  top->addWidget(MakeHeading(this, QStringLiteral("Move Motor Fixed Distance Past Sensor & Return"), kFeedSensorReturn));
  top->addWidget(SSTab1);

  auto* params = new QWidget(SSTab1);
  auto* grid = new QGridLayout(params);
  grid->addWidget(mc_->DriveFrame(), 0, 0);
  grid->addWidget(mc_->DistanceFrame(), 0, 1);
  grid->addWidget(mc_->DistVarFrame(), 0, 2);
  grid->addWidget(mc_->SpeedFrame(QString()), 1, 0, 1, 2);
  grid->addWidget(mc_->SpeedVarFrame(), 1, 2);
  grid->addWidget(mc_->AccelFrame(), 2, 0, 1, 2);
  grid->addWidget(mc_->DirectionFrame(), 2, 2);
  // The return speed and delay frame uses the short captions "Speed" and "Delay".
  grid->addWidget(mc_->ReturnFrame(QStringLiteral("Return"), QStringLiteral("Speed"), QStringLiteral("Delay")), 3, 0, 1,
                  2);
  grid->addWidget(MinDistFrame(), 3, 2);
  grid->addWidget(mc_->ExecutionFrame(), 4, 0, 1, 3);
  SSTab1->addTab(params, QStringLiteral("Parameters"));

  auto* sensor = new QWidget(SSTab1);
  auto* sl = new QHBoxLayout(sensor);
  // The condition frame comes before the sensor frame here, the reverse of FeedSense's order.
  sl->addWidget(sc_->FrameCondition, 0, Qt::AlignTop);
  sl->addWidget(sc_->FrameSensor, 0, Qt::AlignTop);
  sl->addStretch();
  SSTab1->addTab(sensor, QStringLiteral("Sensor"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  top->addLayout(buttons);
}

}  // namespace kav::motion
