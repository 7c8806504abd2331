/*
 * Runs the Set Position window: an axis list and a position box with its unit label, wired to the
 * static helpers of SetPosnRules. Each edit reads Fields from the controls, runs one rule on them
 * and writes them back. The updating_ counter makes the signals fired by those writes return early
 * instead of running the handlers again. distSteps_ carries the cleaned step count between round
 * trips, because no control holds it.
 */
#include "dialogs/motion/setposndialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/common/axislist.h"
#include "dialogs/common/textbox.h"
#include "dialogs/motion/heading.h"
#include "dialogs/motion/motioncontrols.h"

namespace kav::motion {

SetPosnDialog::SetPosnDialog(AppState& st, QWidget* parent)
    : RulesDialog<SetPosnRules>(st, QStringLiteral("SetPosn"), parent),
      Drive(new QComboBox(this)),
      disttext(new QLineEdit(this)),
      distunit(new QLabel(QStringLiteral("steps"), this)) {
  Drive->setObjectName(QStringLiteral("Drive"));
  disttext->setObjectName(QStringLiteral("disttext"));
  distunit->setObjectName(QStringLiteral("distunit"));
  // Editing the position parses the text again as signed steps and rewrites it in the axis's
  // format.
  WatchTextBox(disttext, [this] {
    if (updating_) return;
    Fields f = FromControls();
    SetPosnRules::CleanUpDist(f, State().Axes);
    ToControls(f);
  });
  auto* top = new QVBoxLayout(this);
  top->addWidget(MakeHeading(this, QStringLiteral("Define the present position (for ABS moves)"), kSetPosition));
  auto* row = new QHBoxLayout;
  auto* pos = new QGroupBox(QStringLiteral("Position"), this);
  auto* pl = new QHBoxLayout(pos);
  pl->addWidget(disttext);
  pl->addWidget(distunit);
  auto* drive = new QGroupBox(QStringLiteral("Drive"), this);
  auto* dl = new QHBoxLayout(drive);
  dl->addWidget(Drive);
  row->addWidget(pos);
  row->addWidget(drive);
  top->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  top->addLayout(buttons);
  // A cleared list reports index -1, which is ignored.
  connect(Drive, &QComboBox::currentIndexChanged, this, [this](int axis) {
    if (updating_ || axis < 0) return;
    Fields f = FromControls();
    SetPosnRules::OnDrive(f, State().Axes, axis);
    ToControls(f);
  });
}

void SetPosnDialog::Activate(ProgLine& line) {
  // Refilling the axis list fires index changes, and the counter keeps OnDrive from running on a
  // half-built list.
  ++updating_;
  Drive->clear();
  Drive->addItems(AxisListNames(State()));
  --updating_;
  RulesDialog::Activate(line);
  // The text is selected so that typing replaces the whole position.
  disttext->setFocus();
  disttext->selectAll();
}

void SetPosnDialog::CleanUpValues() { RulesDialog::CleanUpValues(); }

void SetPosnDialog::ToControls(const Fields& f) {
  ++updating_;
  SetListIndex(Drive, f.axis);
  SetBoxText(disttext, f.distText);
  distunit->setText(f.distUnit);
  distSteps_ = f.DistSteps;
  --updating_;
}

SetPosnDialog::Fields SetPosnDialog::FromControls() const {
  Fields f;
  // With no selection, axis 0 is used.
  f.axis = std::max(0, Drive->currentIndex());
  f.distText = disttext->text();
  f.distUnit = distunit->text();
  f.DistSteps = distSteps_;
  return f;
}

}  // namespace kav::motion
