#pragma once
#include "dialogs/common/instdialog.h"
#include "dialogs/motion-profile/feedlengthrules.h"
#include "dialogs/motion-profile/profile/profilepoints.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kav {

class AnalysisTable;
class FeedControls;
class SpeedGraph;

// Feed to Length: a move of a fixed distance, with an optional change to a
// second speed, its analysis and its speed graph.
class FeedLengthDialog : public RulesDialog<FeedLengthRules> {
 public:
  explicit FeedLengthDialog(AppState& st, QWidget* parent = nullptr);

  // Computes the analysis from the dialog's values and shows the table and
  // the graph.
  void UpdateAnalysis();
  void CleanUpSpeed2();
  void SetUnits(int axis);
  void BlankCScontrols();
  void UnBlankCScontrols();
  void blankMMIspd2();
  void unblankMMIspd2();

  FeedControls& Controls() { return *move_; }
  int DriveAxis = 0;      // the axis of the last analysis
  float Speed2 = 0;       // the second speed as last cleaned up, rev/s
  bool RedoAnalysis = false;
  ProfilePoints Points;   // TimePts, SpeedPts, DistPts of the last analysis

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void CleanUpValues() override;

 private:
  void TabChanged(int index);

  FeedControls* move_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QCheckBox* chkChangeSpeed_ = nullptr;
  QLineEdit* speed2text_ = nullptr;
  QLabel* speed2unit_ = nullptr;
  QLabel* cstoLabel_ = nullptr;
  QCheckBox* getmmispd2_ = nullptr;
  QComboBox* spd2name_ = nullptr;
  QRadioButton* optTime_ = nullptr;
  QRadioButton* optDistance_ = nullptr;
  AnalysisTable* table_ = nullptr;
  SpeedGraph* graph_ = nullptr;
  int shownTab_ = 0;
};

}  // namespace kav
