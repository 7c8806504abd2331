/*
 * Shows the Change Current window: a drive list, three action buttons, a current box and four
 * idle-current buttons. ToControls writes a ChangeCurrentFields record into these widgets and
 * FromControls reads one back. A change of drive is applied through ChangeCurrentRules::OnDrive on
 * a record read from the controls, which is then written back. The updating_ counter keeps the
 * handlers quiet while the dialog fills its own widgets.
 */
#include "dialogs/motion/changecurrentdialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/common/axislist.h"
#include "dialogs/common/textbox.h"
#include "dialogs/motion/heading.h"
#include "dialogs/motion/motioncontrols.h"
#include "model/models.h"

namespace kav::motion {

ChangeCurrentDialog::ChangeCurrentDialog(AppState& st, QWidget* parent)
    : RulesDialog<ChangeCurrentRules>(st, QStringLiteral("ChangeCurrent"), parent) {
  auto* top = new QVBoxLayout(this);
  top->addWidget(MakeHeading(this, QStringLiteral("Change Motor Current"), kSetCurrent));
  auto* grid = new QGridLayout;
  auto* drive = new QGroupBox(QStringLiteral("Drive"), this);
  Drive = new QComboBox(drive);
  Drive->setObjectName(QStringLiteral("Drive"));
  (new QVBoxLayout(drive))->addWidget(Drive);
  grid->addWidget(drive, 0, 0);

  auto* actionBox = new QWidget(this);
  auto* al = new QVBoxLayout(actionBox);
  OptNew = new QRadioButton(QStringLiteral("New current setting"), actionBox);
  OptNew->setObjectName(QStringLiteral("OptNew"));
  OptResume = new QRadioButton(QStringLiteral("Resume normal current"), actionBox);
  OptResume->setObjectName(QStringLiteral("OptResume"));
  OptDisable = new QRadioButton(QStringLiteral("Disable (no current - motor turns freely)"), actionBox);
  OptDisable->setObjectName(QStringLiteral("OptDisable"));
  // The button ids are the CurrentAction values, so checkedId and button(id) convert straight to
  // and from the action.
  actions_ = new QButtonGroup(this);
  actions_->addButton(OptNew, static_cast<int>(CurrentAction::New));
  actions_->addButton(OptResume, static_cast<int>(CurrentAction::Resume));
  actions_->addButton(OptDisable, static_cast<int>(CurrentAction::Disable));
  al->addWidget(OptNew);
  al->addWidget(OptResume);
  al->addWidget(OptDisable);
  OptNew->setChecked(true);
  grid->addWidget(actionBox, 0, 1, 2, 1);

  FrameCurr = new QGroupBox(QStringLiteral("Current"), this);
  FrameCurr->setObjectName(QStringLiteral("FrameCurr"));
  auto* cl = new QHBoxLayout(FrameCurr);
  Curr = new QLineEdit(FrameCurr);
  Curr->setObjectName(QStringLiteral("Curr"));
  Curr->setMaxLength(5);
  Curr->setMaximumWidth(70);
  // A finished edit is limited by the model of the drive currently selected.
  WatchTextBox(Curr, [this] {
    if (!updating_)
      SetBoxText(Curr, ChangeCurrentRules::CleanUpCurrent(Curr->text(), DriveModelOf(State(), Drive->currentIndex())));
  });
  Label2 = new QLabel(QStringLiteral("A/phase"), FrameCurr);
  Label2->setObjectName(QStringLiteral("Label2"));
  cl->addWidget(Curr);
  cl->addWidget(Label2);
  grid->addWidget(FrameCurr, 1, 0);

  FrameIdle = new QGroupBox(QStringLiteral("Idle Current"), this);
  FrameIdle->setObjectName(QStringLiteral("FrameIdle"));
  auto* il = new QHBoxLayout(FrameIdle);
  OptIdleCurrent = new QButtonGroup(this);
  OptIdleCurrent->setObjectName(QStringLiteral("OptIdleCurrent"));
  const char* idleCaptions[4] = {"0%", "25%", "50%", "100%"};
  for (int i = 0; i < 4; ++i) {
    idle_[i] = new QRadioButton(QString::fromLatin1(idleCaptions[i]), FrameIdle);
    // All four buttons share one object name, so each is told apart by its "index" property, which
    // equals its button id and idle code.
    idle_[i]->setObjectName(QStringLiteral("OptIdleCurrent"));
    idle_[i]->setProperty("index", i);
    OptIdleCurrent->addButton(idle_[i], i);
    il->addWidget(idle_[i]);
  }
  idle_[2]->setChecked(true);
  grid->addWidget(FrameIdle, 2, 0, 1, 2);
  top->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  top->addLayout(buttons);

  // idClicked fires only on clicks, so ToControls calls EnableCurrent itself after setting the
  // action.
  connect(actions_, &QButtonGroup::idClicked, this,
          [this](int id) { EnableCurrent(ChangeCurrentRules::CurrentEnabled(static_cast<CurrentAction>(id))); });
  connect(Drive, &QComboBox::currentIndexChanged, this, [this](int axis) {
    // A negative index comes from clearing the list during Activate.
    if (updating_ || axis < 0) return;
    Fields f = FromControls();
    ChangeCurrentRules::OnDrive(f, State().Axes, axis);
    ToControls(f);
  });
}

void ChangeCurrentDialog::EnableCurrent(bool on) {
  FrameCurr->setEnabled(on);
  FrameIdle->setEnabled(on);
  Curr->setEnabled(on);
  Label2->setEnabled(on);
  for (QRadioButton* b : idle_) b->setEnabled(on);
}

void ChangeCurrentDialog::Activate(ProgLine& line) {
  // clear and addItems change the current index, and the counter keeps the drive handler from
  // running on a half-filled list.
  ++updating_;
  Drive->clear();
  Drive->addItems(AxisListNames(State()));
  --updating_;
  // The list is filled first because SetListIndex falls back to item 0, or to -1 for an empty
  // list, when the index has no item.
  RulesDialog::Activate(line);
  if (OptNew->isChecked()) {
    Curr->setFocus();
    Curr->selectAll();
  }
}

void ChangeCurrentDialog::ToControls(const Fields& f) {
  ++updating_;
  SetListIndex(Drive, f.axis);
  OptResume->setText(f.resumeCaption);
  SetBoxText(Curr, f.curr);
  // SetOptIdle maps any code outside 0..3 to 1, so idle_ is never indexed out of range.
  idle_[ChangeCurrentRules::SetOptIdle(f.idle)]->setChecked(true);
  actions_->button(static_cast<int>(f.action))->setChecked(true);
  EnableCurrent(ChangeCurrentRules::CurrentEnabled(f.action));
  --updating_;
}

ChangeCurrentDialog::Fields ChangeCurrentDialog::FromControls() const {
  Fields f;
  // An empty list, or no checked button, reads as 0: the first axis, 0 % idle, or New.
  f.axis = std::max(0, Drive->currentIndex());
  f.resumeCaption = OptResume->text();
  f.curr = Curr->text();
  f.idle = std::max(0, OptIdleCurrent->checkedId());
  f.action = static_cast<CurrentAction>(std::max(0, actions_->checkedId()));
  return f;
}

}  // namespace kav::motion
