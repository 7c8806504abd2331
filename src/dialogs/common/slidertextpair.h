#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "dialogs/common/slidertext.h"
#include "model/appstate.h"

class QLineEdit;
class QScrollBar;

namespace kav {

// A slider and its text box. A change of the slider's value, or a drag of its
// thumb, writes barToText(value) into the box unless `guard` says to leave the
// box alone while SettingBars is set (BarWritesText). The box selects its
// text on focus and runs `onTextDone` (its normaliser) when it loses the
// focus. Owned by the slider.
class SliderTextPair : public QObject {
 public:
  SliderTextPair(AppState& st, QScrollBar* bar, QLineEdit* text, std::function<QString(int)> barToText,
                 BarGuard guard, std::function<void()> onTextDone = {});

  // Writes the slider as a normaliser does: with SettingBars raised, so a
  // guarded slider leaves the box's finer text alone.
  void SetBarQuietly(int value);
  // Writes the slider as loading a line does: its change writes the box.
  void SetBar(int value);
  // Both hold a value within the slider's range; a value outside it puts the
  // slider's value into the box, so the box never shows what is not stored.

  QScrollBar* bar() const { return bar_; }
  QLineEdit* text() const { return text_; }

 private:
  void Echo(bool scroll, int value);

  AppState& st_;
  QScrollBar* bar_;
  QLineEdit* text_;
  std::function<QString(int)> barToText_;
  BarGuard guard_;
};

}  // namespace kav
