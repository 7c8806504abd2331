#include "dialogs/common/slidertextpair.h"

#include <QLineEdit>
#include <QScrollBar>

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
  const Flag before = st_.SettingBars;
  st_.SettingBars = kTrue;
  bar_->setValue(value);
  st_.SettingBars = before;
}

void SliderTextPair::SetBar(int value) { bar_->setValue(value); }

}  // namespace kav
