/*
 * Declares the MMI Prompt window over PromptRules. It keeps the controls of every kind's frames,
 * all made in the constructor, together with the text-box reference values and the filling_ guard
 * that the change handlers share.
 */
#pragma once
// The MMI Prompt window.
#include <array>

#include "dialogs/common/instdialog.h"
#include "dialogs/flow/promptrules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

namespace kav {

class PromptDialog : public RulesDialog<PromptRules> {
 public:
  explicit PromptDialog(AppState& st, QWidget* parent = nullptr);

  // What the gauge shows now, in bytes.
  int GaugeBytes() const { return gaugeBytes_; }

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;
  bool CheckValues() override;

 private:
  // The controls of one jog row, left/right or up/down, filled in by MakeJogRow.
  struct JogControls {
    QCheckBox* chk = nullptr;
    QWidget* params = nullptr;
    QComboBox* drive = nullptr;
    QLineEdit* speed = nullptr;
    QLabel* speedUnit = nullptr;
    QLineEdit* accel = nullptr;
    QLabel* accelUnit = nullptr;
    JogLoaded loaded;  // what the boxes opened with
  };
  // Object names for a jog row's controls, in the order MakeJogRow hands them out.
  struct JogNames {
    const char *chk, *params, *drive, *speed, *accel, *speedUnit, *accelUnit;
  };
  QGroupBox* MakeJogRow(QWidget* parent, JogControls& j, const JogNames& names, const QString& caption);
  // The jog groups shown while their box is ticked.
  void GrayLRparams();
  void GrayUDparams();
  // Unit labels of a jog pair; with the boxes read again in the axis's units.
  void SetLRUnitLabels(int axis);
  void SetUDUnitLabels(int axis);
  void SetLRUnits(int axis);
  void SetUDUnits(int axis);
  void KindClicked();
  void SetLimitUnits();
  void SetJogUnitLabels(JogControls& j, int axis);
  void CleanJogBoxes(JogControls& j, int axis);
  void LimitLostFocus(bool upper);
  void TextChanged();
  void ShowGauge();
  int Kind() const;

  QPlainTextEdit* mmiText_;
  QLabel* reserved_;
  // Indexed by kind number, not by display order. Kind() reads every entry, so each kind must have
  // a button.
  std::array<QRadioButton*, kPromptKinds> kinds_{};
  QGroupBox* frameDrive_;
  QComboBox* drive_;
  QGroupBox* frameVar_;
  QComboBox* varname_;
  QGroupBox* frameLine_;
  QLineEdit* linenum_;
  QGroupBox* frameBranch_;
  // Entry k belongs to key k + 1.
  std::array<QCheckBox*, 8> check1_{};
  std::array<QLineEdit*, 8> addr_{};
  QGroupBox* frameJog_;
  JogControls lr_, ud_;
  QGroupBox* frameLimits_;
  QLineEdit* upper_;
  QLineEdit* lower_;
  QLabel* lblUL_;
  QLabel* lblLL_;
  QProgressBar* gauge_;
  int gaugeBytes_ = 0;
  // The loaded prompt in box form and as stored; TextChanged's length limit and FromControls both
  // use them.
  QString loadedBox_;
  QString loadedText_;
  // Set while the window changes its own controls, so the change handlers return without acting.
  bool filling_ = false;
};

}  // namespace kav
