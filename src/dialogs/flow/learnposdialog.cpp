/*
 * Builds the Save Abs Position and Add Comment windows. Each constructs its controls with a
 * heading and the standard buttons, then maps its rules' Fields to and from those controls.
 * LearnPos fills its axis and variable lists before the base activation runs. Comment runs the
 * base activation first, then focuses and selects its text.
 */
#include "dialogs/flow/learnposdialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/common/axislist.h"
#include "dialogs/common/axislistbox.h"
#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/flow/flowwidgets.h"

namespace kav {

LearnPosDialog::LearnPosDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("LearnPos"), parent) {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(MakeHeading(this, QStringLiteral("Save current absolute position to an MMI variable"), kLearnPosition));
  auto* row = new QHBoxLayout;
  auto* frameDrive = MakeFrame(this, QStringLiteral("FrameDrive"), QStringLiteral("Drive"));
  auto* l1 = new QHBoxLayout(frameDrive);
  drive_ = new QComboBox(frameDrive);
  drive_->setObjectName(QStringLiteral("Drive"));
  l1->addWidget(drive_);
  // An empty callback is passed, so picking an axis does nothing beyond selecting it.
  driveList_ = new AxisListBox(drive_, {});
  auto* frameVar = MakeFrame(this, QStringLiteral("FrameMMI"), QStringLiteral("MMI Variable"));
  auto* l2 = new QHBoxLayout(frameVar);
  varname_ = new QComboBox(frameVar);
  varname_->setObjectName(QStringLiteral("varname"));
  l2->addWidget(varname_);
  row->addWidget(frameDrive);
  row->addWidget(frameVar);
  outer->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  outer->addLayout(buttons);
}

void LearnPosDialog::Activate(ProgLine& line) {
  // The axis list is refilled on each activation with the line's axis selected; the variable names
  // are added only once, while the combo is still empty.
  driveList_->Fill(AxisListNames(State()), line.Axis);
  if (varname_->count() == 0) varname_->addItems(PanelVarNames(State()));
  RulesDialog::Activate(line);
}

void LearnPosDialog::ToControls(const Fields& f) {
  driveList_->Select(f.axis);
  varname_->setCurrentIndex(f.var);
}

LearnPosDialog::Fields LearnPosDialog::FromControls() const {
  // An unselected combo (−1) is stored as 0.
  return Fields{std::max(0, driveList_->Index()), std::max(0, varname_->currentIndex())};
}

CommentDialog::CommentDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("comment"), parent) {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(MakeHeading(this, QStringLiteral("Add a comment to your program"), kComment));
  commtext_ = new QLineEdit(this);
  commtext_->setObjectName(QStringLiteral("commtext"));
  // Typing is capped at kCommentMax, and Store truncates to the same length.
  commtext_->setMaxLength(kCommentMax);
  commtext_->setMinimumWidth(260);
  outer->addWidget(commtext_);
  outer->addWidget(new QLabel(QStringLiteral("Enter up to 27 characters"), this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  outer->addLayout(buttons);
}

void CommentDialog::Activate(ProgLine& line) {
  // Focus and selection come after the base activation, so the whole loaded comment is selected
  // and typing replaces it.
  RulesDialog::Activate(line);
  commtext_->setFocus();
  SelectAllText(commtext_);
}

void CommentDialog::ToControls(const Fields& f) { commtext_->setText(f.text); }

CommentDialog::Fields CommentDialog::FromControls() const { return Fields{commtext_->text()}; }

}  // namespace kav
