/*
 * Builds Feed to Position from FeedControls alone, with no tabs, no second distance and no
 * direction frame; the signed distance carries the direction. The dialog lays out the frames,
 * orders the loading steps and the unit changes, and cleans the distance on OK.
 */
#include "dialogs/motion-profile/feedposndialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/motion-profile/feedpieces.h"
#include "dialogs/motion-profile/feedcontrols.h"

namespace kav {

FeedPosnDialog::FeedPosnDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("FeedPosn"), parent) {
  SetOkSteps(kFeedOkSteps);
  FeedControls::Options o;
  o.formName = QStringLiteral("FeedPosn");
  o.position = true;
  o.rateUnitSuffix = QStringLiteral("/s/s");
  move_ = new FeedControls(st, this, o);

  auto* top = AddHeadedLayout(this, QStringLiteral("Move the Motor to an Absolute Position"));
  auto* g = new QGridLayout;
  g->addWidget(move_->FrameSpeed, 0, 0);
  g->addWidget(move_->FrameAccel, 0, 1);
  g->addWidget(move_->FrameDistance, 1, 0);
  g->addWidget(move_->FrameDrive, 1, 1);
  g->addWidget(move_->FrameExecution, 2, 0, 1, 2);
  top->addLayout(g);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  AddStandardButtons(buttons);
  top->addLayout(buttons);
  UseInvisibleDefault([this] { move_->EnterPressed(); });
  move_->setUnits = [this](int axis) { SetUnits(axis); };
}

void FeedPosnDialog::SetUnits(int axis) {
  // Unlike the other feed dialogs, this one cleans the distance before the speed and the rates.
  move_->SetUnitLabels(axis);
  move_->CleanUpDist();
  move_->FixSpeed();
  move_->FixAccelDecel();
}

void FeedPosnDialog::ToControls(const Fields& f) {
  move_->FillAxes(f.axis);
  move_->SetUnitLabels(f.axis);
  move_->SetBarLimits();
  move_->SetDistances(f);
  move_->SetExec(f.wait);
  // The bars first, then their boxes: the box shows the stored speed.
  move_->SetBars(f);
  move_->SetBoxes(f);
  move_->SelectDistText();
  move_->SetPanelChoices(f);
  // The bar limits are applied again after the panel choices, as the last step of loading.
  move_->SetBarLimits();
}

FeedPosnDialog::Fields FeedPosnDialog::FromControls() const { return move_->Read(); }

// Only the distance is cleaned, because this dialog has no second distance.
void FeedPosnDialog::CleanUpValues() { move_->CleanUpDist(); }

}  // namespace kav
