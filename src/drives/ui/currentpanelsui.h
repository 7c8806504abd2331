#pragma once
// The current panels of the drive window as widgets over the window:
// CurrentPanel (servo: continuous and peak) and QuonCurrentPanel (integrated
// motor: accel/decel, running, idle). The values live in CurrentPanels.
#include <QObject>
#include <array>
#include <functional>

#include "drives/currents.h"

class QFrame;
class QLineEdit;
class QSlider;
class QWidget;

namespace kav {

class CurrentPanelsUi : public QObject {
  Q_OBJECT

 public:
  // closed runs after a panel's OK or Cancel (the window redraws the label).
  CurrentPanelsUi(CurrentPanels& panels, QWidget* window, std::function<void()> closed);

  // Shows the panel that CurrentPanels has open, with its values.
  void ShowOpen();
  // Hides both panels; nothing is stored.
  void HideAll();
  bool AnyVisible() const;

  QFrame* ServoPanel() const { return servo_; }
  QFrame* QuonPanel() const { return quon_; }

 private:
  struct Entry {
    PanelCurrent which;
    QLineEdit* text = nullptr;
    QSlider* slider = nullptr;
  };
  QFrame* MakePanel(const char* name, const QString& okName, const QString& cancelName,
                    std::initializer_list<std::pair<PanelCurrent, QString>> rows);
  void Show(PanelCurrent which);
  void Close(bool store);

  CurrentPanels& panels_;
  QWidget* window_;
  std::function<void()> closed_;
  QFrame* servo_ = nullptr;
  QFrame* quon_ = nullptr;
  std::array<Entry, 5> entries_{};
  bool updating_ = false;
};

}  // namespace kav
