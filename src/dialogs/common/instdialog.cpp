#include "dialogs/common/instdialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "dialogs/common/textbox.h"
#include "model/messages.h"

namespace kav {

InstDialog::InstDialog(AppState& st, const QString& name, QWidget* parent)
    : QDialog(parent), st_(st) {
  setObjectName(name);
  setModal(true);
  if (const InstDialogInfo* info = InstDialogByName(name)) {
    setWindowTitle(info->caption);
    helpDoc_ = info->helpDoc;
  }
}

int InstDialog::CurRow() const { return std::clamp<int>(st_.CurLine, 0, kLineCount - 1); }

ProgLine& InstDialog::CurRecord() { return st_.Prog[CurRow()]; }

void InstDialog::ShowModal() { exec(); }

void InstDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // A QDialog makes the first push button the default when there is none;
    // here Enter follows the dialog's policy (and a focused button takes it,
    // see keyPressEvent), so no button may become the default on its own.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // Axis and unit names, comments and prompt texts come from the program
    // file and the user: every label shows its text as it is, never as markup.
    for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
    // The boxes show the new line: nothing in them is the user's yet, also
    // where loading leaves a text as it was.
    ForgetEdits(*this);
    Activate(CurRecord());
    ForgetEdits(*this);
  }
  QDialog::showEvent(event);
}

void InstDialog::keyPressEvent(QKeyEvent* event) {
  // Esc does nothing in an instruction dialog.
  if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter) {
    // A push button with the focus takes Enter itself, whatever the default.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisible()) {
      if (b->isEnabled()) b->click();
      event->accept();
      return;
    }
    if (enter_ == EnterPolicy::None) {
      event->accept();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

bool InstDialog::ShowVerdict(const Verdict& v) {
  if (!v.message.text.isEmpty()) st_.Messages().Show(v.message);
  if (!v.ok && !v.focus.isEmpty()) {
    if (auto* w = findChild<QWidget*>(v.focus)) w->setFocus();
  }
  return v.ok;
}

void InstDialog::OkClicked() {
  ProgLine& rec = CurRecord();
  for (OkStep step : okSteps_) {
    switch (step) {
      case OkStep::Check:
        if (!CheckValues()) return;
        break;
      case OkStep::CleanUp:
        CleanUpValues();
        break;
      case OkStep::WriteType:
        rec.InstType = TypeToWrite();
        break;
      case OkStep::ShowIcon:
        st_.View().ShowLineIcon(CurRow(), rec.InstType);
        break;
      case OkStep::Store:
        StoreValues(rec);
        break;
      case OkStep::SetChanged:
        st_.ProgChanged = kTrue;
        break;
      case OkStep::Hide:
        done(QDialog::Accepted);
        break;
    }
  }
}

void InstDialog::CancelClicked() { done(QDialog::Rejected); }

void InstDialog::HelpClicked() {
  if (help_ && !helpDoc_.isEmpty()) help_(helpDoc_);
}

void InstDialog::AddStandardButtons(QBoxLayout* layout) {
  auto add = [&](const QString& objectName, const QString& caption, void (InstDialog::*slot)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    layout->addWidget(b);
    return b;
  };
  okButton_ = add(QStringLiteral("OKButton"), QStringLiteral("OK"), &InstDialog::OkClicked);
  okButton_->setDefault(enter_ == EnterPolicy::Ok);
  add(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), &InstDialog::CancelClicked);
  add(QStringLiteral("HelpButton"), QStringLiteral("Help"), &InstDialog::HelpClicked);
}

QPushButton* InstDialog::UseInvisibleDefault(std::function<void()> onEnter) {
  enter_ = EnterPolicy::Invisible;
  if (okButton_) okButton_->setDefault(false);
  if (!invisible_) {
    // Shown, so Qt lets it be the default button, but placed outside the
    // window's visible area and never in a layout.
    invisible_ = new QPushButton(this);
    invisible_->setObjectName(QStringLiteral("invisible"));
    invisible_->setAutoDefault(false);
    invisible_->setFocusPolicy(Qt::NoFocus);
    invisible_->setGeometry(-200, -200, 10, 10);
  }
  invisible_->disconnect();
  connect(invisible_, &QPushButton::clicked, this, [fn = std::move(onEnter)] {
    if (fn) fn();
  });
  invisible_->setDefault(true);
  return invisible_;
}

void InstDialog::NoDefaultButton() {
  enter_ = EnterPolicy::None;
  if (okButton_) okButton_->setDefault(false);
  if (invisible_) invisible_->setDefault(false);
}

}  // namespace kav
