/*
 * Binds one QLineEdit to the line-number rules. WatchTextBox runs Clean on the box, the spin
 * buttons step its text, Load fills it from a record, and Store cleans it and converts it to a
 * stored line. The object's QObject parent is the box, so it is destroyed with the box.
 */
#include "dialogs/common/linenumberbox.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/textbox.h"

namespace kav {

LineNumberBox::LineNumberBox(QLineEdit* box, LineBoxClean clean, std::optional<LineSpin> spin,
                             std::function<int()> curLine)
    : QObject(box), box_(box), clean_(clean), spin_(spin), curLine_(std::move(curLine)) {
  WatchTextBox(box_, [this] { Clean(); });
}

QWidget* LineNumberBox::MakeSpin(QWidget* parent) {
  // Without a spin mode no buttons are made, and the caller gets null.
  if (!spin_) return nullptr;
  auto* spin = new QWidget(parent);
  spin->setObjectName(QStringLiteral("Spin1"));
  auto* layout = new QVBoxLayout(spin);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto add = [&](const char* name, Qt::ArrowType arrow, void (LineNumberBox::*step)()) {
    auto* b = new QToolButton(spin);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrowType(arrow);
    // The box keeps the focus, so a click on a spin button does not move focus away from the box
    // between steps.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    connect(b, &QToolButton::clicked, this, step);
    layout->addWidget(b);
  };
  add("Spin1Up", Qt::UpArrow, &LineNumberBox::SpinUp);
  add("Spin1Down", Qt::DownArrow, &LineNumberBox::SpinDown);
  return spin;
}

void LineNumberBox::Load(int16_t gotoLine, int curLine) {
  box_->setText(LineTargetText(gotoLine, curLine));
  // Focusing the box and selecting all of its text lets typing replace the target outright.
  box_->setFocus();
  SelectAllText(box_);
}

void LineNumberBox::Clean() { box_->setText(CleanLineText(box_->text(), clean_)); }

// A spin is the user's change of the box: its loss of focus then cleans it.
void LineNumberBox::SpinUp() {
  if (spin_) box_->setText(SpinLineText(box_->text(), true, *spin_, curLine_ ? curLine_() : 0));
  box_->setModified(true);
}

void LineNumberBox::SpinDown() {
  if (spin_) box_->setText(SpinLineText(box_->text(), false, *spin_, curLine_ ? curLine_() : 0));
  box_->setModified(true);
}

int16_t LineNumberBox::Store() {
  // Cleaning first makes the box show what is stored. Cleaning the already cleaned text again
  // inside StoredLineTarget changes nothing, since "8" cleans to "8".
  Clean();
  return StoredLineTarget(box_->text(), clean_);
}

}  // namespace kav
