/*
 * Shows the Feed & Return window. Its widgets come from a MotionControls object built for every
 * member of the move family, and this file lays their frames out in a four-row grid. Each user
 * action reaches a single MoveFamily rule through Apply, which reads a record from the controls,
 * changes it and writes it back. CleanUpValues first runs the cleanup of any box still being
 * edited, so that value is settled before the base cleanup.
 */
#include "dialogs/motion/feedreturndialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/motion/heading.h"
#include "dialogs/motion/motioncontrols.h"

namespace kav::motion {

FeedReturnDialog::FeedReturnDialog(AppState& st, QWidget* parent)
    : RulesDialog<FeedReturnRules>(st, QStringLiteral("FeedReturn"), parent),
      mc_(new MotionControls(this, st, rules_.Family().Members())) {
  const MoveFamily& fam = rules_.Family();
  auto* top = new QVBoxLayout(this);
  top->addWidget(MakeHeading(this, QStringLiteral("Move Motor Fixed Distance, then Return"), kFeedReturn));
  auto* grid = new QGridLayout;
  grid->addWidget(mc_->DriveFrame(), 0, 0);
  grid->addWidget(mc_->DistanceFrame(), 0, 1);
  grid->addWidget(mc_->DistVarFrame(), 0, 2);
  grid->addWidget(mc_->SpeedFrame(), 1, 0, 1, 2);
  grid->addWidget(mc_->SpeedVarFrame(), 1, 2);
  grid->addWidget(mc_->AccelFrame(), 2, 0, 1, 2);
  grid->addWidget(mc_->DirectionFrame(), 2, 2);
  grid->addWidget(mc_->ReturnFrame(), 3, 0, 1, 2);
  grid->addWidget(mc_->ExecutionFrame(), 3, 2);
  top->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  top->addLayout(buttons);

  mc_->onDrive = [this, &fam](int axis) { Apply([&](Fields& f) { fam.OnDrive(f, State().Axes, axis); }); };
  // The bar is identified by pointer, and each one maps to its own family rule.
  mc_->onBar = [this, &fam](QScrollBar* bar, int v) {
    const AxisConfig& cfg = State().Axes;
    Apply([&](Fields& f) {
      if (bar == mc_->SpeedBar) fam.OnSpeedBar(f, cfg, v);
      else if (bar == mc_->RetSpeedBar) fam.OnRetSpeedBar(f, cfg, v);
      else if (bar == mc_->AccelBar) fam.OnAccelBar(f, cfg, v);
      else if (bar == mc_->decelbar) fam.OnDecelBar(f, cfg, v);
      else if (bar == mc_->retdelaybar) fam.OnRetDelayBar(f, v);
    });
  };
  mc_->onTextDone = [this, &fam](QLineEdit* box) {
    const AxisConfig& cfg = State().Axes;
    Apply([&](Fields& f) {
      if (box == mc_->SpeedText) fam.FixSpeed(f, cfg);
      else if (box == mc_->retspeedtext) fam.FixRetSpeed(f, cfg);
      else if (box == mc_->AccelText || box == mc_->DecelText) fam.FixAccelDecel(f, cfg);
      else if (box == mc_->disttext) fam.CleanUpDist(f, cfg);
      else if (box == mc_->retdelay) fam.CleanUpRetDelay(f);
    });
  };
  // The callback given to UseInvisibleDefault applies OnEnter and then reselects the distance text
  // for the next entry.
  UseInvisibleDefault([this, &fam] {
    Apply([&](Fields& f) { fam.OnEnter(f, State().Axes); });
    mc_->disttext->selectAll();
  });
}

// Writing the record back through MotionControls::ToControls sets SettingBars, so moving the bars
// there does not call onBar again.
void FeedReturnDialog::Apply(const std::function<void(Fields&)>& change) {
  Fields f = FromControls();
  change(f);
  ToControls(f);
}

void FeedReturnDialog::Activate(ProgLine& line) {
  // The lists are filled before the base Activate so that the loaded axis and variable indices
  // have items to select.
  mc_->FillLists(State());
  RulesDialog::Activate(line);
  // The distance box gets focus only when the distance is typed rather than taken from a panel
  // variable.
  if (!mc_->getmmidst->isChecked()) {
    mc_->disttext->setFocus();
    mc_->disttext->selectAll();
  }
}

void FeedReturnDialog::CleanUpValues() {
  // A box with focus may hold an edit whose finished-edit signal has not fired yet.
  mc_->FlushFocusedBox();
  RulesDialog::CleanUpValues();
}

void FeedReturnDialog::ToControls(const Fields& f) { mc_->ToControls(f); }

FeedReturnDialog::Fields FeedReturnDialog::FromControls() const { return mc_->FromControls(); }

}  // namespace kav::motion
