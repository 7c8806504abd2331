#include "dialogs/common/slidertextpair.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "dialogs/common/textbox.h"

namespace kav {

SliderTextPair::SliderTextPair(AppState& st, QScrollBar* bar, QLineEdit* text,
                               std::function<QString(int)> barToText, BarGuard guard,
                               std::function<void()> onTextDone)
    : QObject(bar), st_(st), bar_(bar), text_(text), barToText_(std::move(barToText)), guard_(guard) {
  connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { Echo(false, v); });
  // A drag reports the thumb's position before the value follows it.
  connect(bar_, &QScrollBar::sliderMoved, this, [this](int position) { Echo(true, position); });
  WatchTextBox(text_, std::move(onTextDone));
}

void SliderTextPair::Echo(bool scroll, int value) {
  if (text_ && barToText_ && BarWritesText(guard_, scroll, st_.SettingBars)) text_->setText(barToText_(value));
}

void SliderTextPair::SetBarQuietly(int value) {
  const int held = std::clamp(value, bar_->minimum(), bar_->maximum());
  const Flag before = st_.SettingBars;
  st_.SettingBars = kTrue;
  bar_->setValue(held);
  st_.SettingBars = before;
  if (held != value && text_ && barToText_) text_->setText(barToText_(held));
}

void SliderTextPair::SetBar(int value) {
  const int held = std::clamp(value, bar_->minimum(), bar_->maximum());
  const int old = bar_->value();
  bar_->setValue(held);
  // A value outside the range: the box shows what the slider holds, also
  // when the slider did not move.
  if (held != value && held == old && text_ && barToText_) text_->setText(barToText_(held));
}

}  // namespace kav
