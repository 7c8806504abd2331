#pragma once
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

#include "dialogs/common/linenumber.h"

class QLineEdit;
class QToolButton;
class QWidget;

namespace kav {

// The line-number box `linenum` with its optional spin buttons `Spin1`
// (the box keeps the focus while they are pressed). `curLine` gives the
// edited line (0-based) when a spin runs. Owned by the box.
class LineNumberBox : public QObject {
 public:
  LineNumberBox(QLineEdit* box, LineBoxClean clean, std::optional<LineSpin> spin, std::function<int()> curLine);

  // The spin buttons: a widget named "Spin1" holding "Spin1Up" and
  // "Spin1Down"; nullptr when the box has no spin.
  QWidget* MakeSpin(QWidget* parent);

  // Activation: the target's text, the focus on the box, its text selected.
  void Load(int16_t gotoLine, int curLine);
  void Clean();  // the loss-of-focus rule
  void SpinUp();
  void SpinDown();
  // What OK stores in GotoLine (the box is cleaned first).
  int16_t Store();

  QLineEdit* box() const { return box_; }

 private:
  QLineEdit* box_;
  LineBoxClean clean_;
  std::optional<LineSpin> spin_;
  std::function<int()> curLine_;
};

}  // namespace kav
