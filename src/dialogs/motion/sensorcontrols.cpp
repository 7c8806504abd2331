/*
 * Builds the sensor input and condition radio groups. Each input button's id in OptIn is its
 * element number from InputElement, so checkedId yields the element directly. Numbered slots at or
 * beyond `numbered` are skipped, and their inputs_ entries stay null. ToControls applies an
 * InputProfile slot by slot and checks the chosen buttons; SelectedInput and SelectedCondition
 * read the ids back.
 */
#include "dialogs/motion/sensorcontrols.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kav::motion {

SensorControls::SensorControls(QWidget* dialog, int numbered, std::array<QString, 4> conditionCaptions,
                               bool servoOnlyLabel)
    : QObject(dialog) {
  FrameSensor = new QGroupBox(QStringLiteral("Sensor Input"), dialog);
  FrameSensor->setObjectName(QStringLiteral("FrameSensor"));
  OptIn = new QButtonGroup(this);
  OptIn->setObjectName(QStringLiteral("OptIn"));
  auto* grid = new QGridLayout(FrameSensor);
  for (int slot = 0; slot < kInputSlots; ++slot) {
    // With numbered = 6, slots 6 and 7 are skipped. Slots from 8 upward are never skipped.
    if (slot < 8 && slot >= numbered) continue;
    const int element = InputElement(slot);
    auto* b = new QRadioButton(slot < 8 ? QString::number(slot + 1) : QString(), FrameSensor);
    b->setObjectName(QStringLiteral("OptIn"));
    b->setProperty("index", element);
    OptIn->addButton(b, element);
    inputs_[slot] = b;
    // Numbered slots fill column 0; the others fill column 1 from row 0.
    if (slot < 8) grid->addWidget(b, slot, 0);
    else grid->addWidget(b, slot - 8, 1);
  }
  // Slot 8 is never skipped, so inputs_[8] exists here.
  inputs_[8]->setToolTip(QStringLiteral("X0 is the encoder index (use condition \"high\")"));
  if (servoOnlyLabel) {
    ServoOnly = new QLabel(QStringLiteral("(servo only)"), FrameSensor);
    ServoOnly->setObjectName(QStringLiteral("ServoOnly"));
    grid->addWidget(ServoOnly, 0, 2);
  }
  grid->setRowStretch(8, 1);

  FrameCondition = new QGroupBox(QStringLiteral("Condition"), dialog);
  OptState = new QButtonGroup(this);
  OptState->setObjectName(QStringLiteral("OptState"));
  auto* l = new QVBoxLayout(FrameCondition);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(conditionCaptions[i], FrameCondition);
    b->setObjectName(QStringLiteral("OptState"));
    b->setProperty("index", i);
    OptState->addButton(b, i);
    conds_[i] = b;
    l->addWidget(b);
  }
  l->addStretch();
}

QRadioButton* SensorControls::Input(int element) const {
  // Returns null for an element with no slot, and also for a skipped slot.
  const int s = InputSlot(element);
  return s >= 0 ? inputs_[s] : nullptr;
}

QRadioButton* SensorControls::Condition(int index) const { return index >= 0 && index < 4 ? conds_[index] : nullptr; }

void SensorControls::ToControls(const InputProfile& p, int input, int cond) {
  for (int slot = 0; slot < kInputSlots; ++slot) {
    QRadioButton* b = inputs_[slot];
    // Skipped slots have no button and take nothing from the profile.
    if (!b) continue;
    b->setText(p.captions[slot]);
    b->setVisible(p.visible[slot]);
    b->setEnabled(p.enabled[slot]);
  }
  if (ServoOnly) ServoOnly->setVisible(p.servoOnlyVisible);
  // Twips are converted to pixels at 15 twips per pixel; for example, 3000 twips gives a height of
  // 200.
  FrameSensor->setFixedHeight(p.frameHeightTwips / 15);
  // An element or condition with no button leaves the previous check in place.
  if (QRadioButton* b = Input(input)) b->setChecked(true);
  if (QRadioButton* b = Condition(ConditionIndex(cond))) b->setChecked(true);
}

int SensorControls::SelectedInput(int keep) const {
  // checkedId is -1 when no button is checked.
  const int id = OptIn->checkedId();
  return id >= 0 ? id : keep;
}

int SensorControls::SelectedCondition(int keep) const {
  const int id = OptState->checkedId();
  return id >= 0 ? id : keep;
}

}  // namespace kav::motion
