#pragma once
// The drive window "Configure Drives": one row per axis (model, name,
// resolution, current, limit switches, user units), the two current panels,
// the scan panel and OK, Cancel, Scan and Help. What the window decides is
// in DriveRows, CurrentPanels and the drive scan; this class only mirrors
// that state in its controls.
#include <QDialog>
#include <array>
#include <functional>

#include "drives/currents.h"
#include "drives/driverows.h"
#include "drives/drivescan.h"
#include "gui/onfirstuse.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kav {

class HubExchange;
class CurrentPanelsUi;
class ScanPanelUi;

class HardwareDialog : public QDialog {
  Q_OBJECT

 public:
  using HelpFunction = std::function<void(const QString& doc)>;
  // The hub link, when there is one; without it Scan stays disabled.
  using ExchangeFunction = std::function<HubExchange*()>;

  HardwareDialog(AppState& st, QWidget* parent = nullptr, HelpFunction help = {}, ExchangeFunction exchange = {});
  ~HardwareDialog() override;

  // Shows the window modally and returns when it is hidden again, by OK or
  // by Cancel. Every showing runs the activation.
  void ShowModal();
  // The activation alone (the window's showing runs it).
  void Activate();

  // Scan's layout of rows 5 to 8.
  void HideDrives5678();
  void ShowDrives5678();

  DriveRows& Rows() { return rows_; }
  CurrentPanels& Panels() { return panels_; }
  // Mirrors the rows' state in the controls.
  void Refresh();

 public slots:
  void OkClicked();
  void CancelClicked();
  void HelpClicked();
  void ScanClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct RowControls {
    QLabel* number = nullptr;
    QLabel* numberRight = nullptr;
    QComboBox* model = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* spr = nullptr;
    QComboBox* sprAll = nullptr;
    QLineEdit* sprText = nullptr;
    QLineEdit* current = nullptr;
    QLabel* currentLabel = nullptr;
    QComboBox* limits = nullptr;
    QLineEdit* uuPitch = nullptr;
    QLineEdit* uuName = nullptr;
  };
  void BuildRows(QGridLayout* grid);
  void ModelClicked(int a, int index);
  void CurrentLabelClicked(int a);
  void SetLabelHighlight(int a, bool on);
  void OptionsChanged();

  AppState& st_;
  HelpFunction help_;
  ExchangeFunction exchange_;
  DriveRows rows_;
  CurrentPanels panels_{rows_};
  std::array<RowControls, kDriveRows> row_{};
  QRadioButton* sameLimits_ = nullptr;
  QRadioButton* diffLimits_ = nullptr;
  QRadioButton* sameUnits_ = nullptr;
  QRadioButton* diffUnits_ = nullptr;
  QPushButton* scan_ = nullptr;
  CurrentPanelsUi* currentUi_ = nullptr;
  ScanPanelUi* scanUi_ = nullptr;
  bool refreshing_ = false;
};

// The drive window of the main window's Change button and drive labels:
// made over `parent` on first use, shown modally on every Show().
class DriveWindow {
 public:
  DriveWindow(AppState& st, QWidget* parent, HardwareDialog::HelpFunction help,
              HardwareDialog::ExchangeFunction exchange);
  void Show();
  HardwareDialog* Existing() const { return window_.Existing(); }

 private:
  OnFirstUse<HardwareDialog> window_;
};

}  // namespace kav
