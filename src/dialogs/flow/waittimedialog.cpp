/*
 * Builds the Wait Time window: a box of seconds beside a horizontal bar of hundredths. Moving the
 * bar rewrites the box through DelayBarText. Leaving the box or pressing Enter runs the typed text
 * through WaitTimeRules::Normalise, and ToControls writes the result to both controls. ToControls
 * blocks the bar's signals while setting it, so the normalised text is not overwritten by the
 * bar's own text.
 */
#include "dialogs/flow/waittimedialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/slidertext.h"
#include "dialogs/common/textbox.h"
#include "dialogs/flow/flowwidgets.h"

namespace kav {

WaitTimeDialog::WaitTimeDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("WaitTime"), parent) {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(MakeHeading(this, QStringLiteral("Wait a Fixed Amount of Time"), kWaitTime));
  auto* row = new QHBoxLayout;
  delaytime_ = new QLineEdit(this);
  delaytime_->setObjectName(QStringLiteral("delaytime"));
  delaytime_->setMaximumWidth(80);
  row->addWidget(delaytime_);
  row->addWidget(new QLabel(QStringLiteral("Seconds"), this));
  row->addStretch();
  outer->addLayout(row);
  timebar_ = new QScrollBar(Qt::Horizontal, this);
  timebar_->setObjectName(QStringLiteral("timebar"));
  // One step is one hundredth and a page is 100 hundredths, one second. The bar runs from 0.01 s
  // to 300.00 s.
  timebar_->setRange(kWaitBarMin, kWaitBarMax);
  timebar_->setSingleStep(1);
  timebar_->setPageStep(100);
  timebar_->setMinimumWidth(300);
  outer->addWidget(timebar_);
  // Change and drag both write the text.
  connect(timebar_, &QScrollBar::valueChanged, this, [this](int v) { delaytime_->setText(DelayBarText(v)); });
  WatchTextBox(delaytime_, [this] { NormaliseBox(); });
  // Enter does not close the window. It normalises the box and selects its text, so the next
  // typing replaces it.
  UseInvisibleDefault([this] {
    NormaliseBox();
    SelectAllText(delaytime_);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  outer->addLayout(buttons);
}

void WaitTimeDialog::NormaliseBox() { ToControls(WaitTimeRules::Normalise(delaytime_->text())); }

void WaitTimeDialog::Activate(ProgLine& line) {
  RulesDialog::Activate(line);
  // The focus moves after the base Activate has loaded the line, so the selection covers the
  // loaded text.
  delaytime_->setFocus();
  SelectAllText(delaytime_);
}

void WaitTimeDialog::ToControls(const Fields& f) {
  {
    // Without the blocker, valueChanged would rewrite the box from the bar before f.text is
    // written.
    const QSignalBlocker quiet(timebar_);
    timebar_->setValue(f.bar);
  }
  delaytime_->setText(f.text);
}

WaitTimeDialog::Fields WaitTimeDialog::FromControls() const { return Fields{delaytime_->text(), timebar_->value()}; }

}  // namespace kav
