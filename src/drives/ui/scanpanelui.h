#pragma once
// The scan panel of the drive window: a picture of the hub with a label and
// a line for each port, "Copy to "Drive Model"" and OK.
#include <QObject>
#include <array>
#include <functional>

#include "drives/drivescan.h"

class QFrame;
class QLabel;
class QWidget;

namespace kav {

class ScanPanelUi : public QObject {
  Q_OBJECT

 public:
  ScanPanelUi(QWidget* window, std::function<void()> copy);

  // Shows the panel with the labels of a scan that got the "D" reply.
  void ShowResult(const ScanResult& result);
  void Hide();
  bool IsVisible() const;
  QFrame* Panel() const { return panel_; }

 private:
  QWidget* window_;
  QFrame* panel_ = nullptr;
  QWidget* hubPic_ = nullptr;
  QWidget* hubTreskPic_ = nullptr;
  std::array<QLabel*, 8> labels_{};
  std::array<QFrame*, 8> lines_{};
};

}  // namespace kav
