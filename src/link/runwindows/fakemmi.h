#pragma once
#include <QPushButton>
#include <array>

#include "link/runwindows/panelstream.h"
#include "link/runwindows/runwindowbase.h"

class QFrame;
class QLabel;

namespace kav {

// The operator-panel emulator: the panel's four-line display, its keypad
// and, at the right, the indicator grid with the run buttons. While it is
// up the hub's panel text goes to its display (MMIActive).
class FakeMMI : public RunWindowBase {
  Q_OBJECT
 public:
  FakeMMI(AppState& st, RunWindowDeps deps, PanelEmuState& panel, QWidget* parent = nullptr);

  bool IsPanel() const override { return true; }
  void ShowPanelLines(const PanelLines& lines) override;

  QLabel& TextLine(int k) const { return *textline_.at(k); }
  QLabel& UpdateLabel() const { return *lblUpdate_; }
  // A keypad key (its character is sent).
  void KeyClicked(PanelKey c);

 protected:
  void Activate() override;
  void AfterStopSent() override;
  void ShowUpdateText(const QString& text) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildDisplay();
  void BuildKeypad();

  PanelEmuState& panel_;
  std::array<QLabel*, 4> textline_{};
  QLabel* lblUpdate_ = nullptr;
};

}  // namespace kav
