#pragma once
#include <map>

#include "dialogs/common/instdialog.h"
#include "dialogs/motion-profile/feedsetoutrules.h"
#include "dialogs/motion-profile/profile/profilepoints.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kav {

class AnalysisTable;
class FeedControls;
class SpeedGraph;

// Feed & Set Output: a feed to length that sets one output during the move
// or at its end, with the analysis, the speed graph and the output trace.
class FeedSetOutDialog : public RulesDialog<FeedSetOutRules> {
 public:
  explicit FeedSetOutDialog(AppState& st, QWidget* parent = nullptr);

  void UpdateAnalysis();
  void SetUnits(int axis);
  void LabelOutputs();
  // The output buttons and the frame's size for the selected axis.
  void ShowOutputButtons();
  void blankPW();
  void unblankPW();
  void blankDist2();
  void unblankDist2();
  // Where the output changes: during the move or at its end.
  void OutputPlaceChanged();

  FeedControls& Controls() { return *move_; }
  bool RedoAnalysis = false;
  ProfilePoints Points;

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void CleanUpValues() override;

 private:
  void TabChanged(int index);
  int Condition() const;

  FeedControls* move_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QGroupBox* frameOutput_ = nullptr;
  QButtonGroup* outputs_ = nullptr;
  std::map<int, QRadioButton*> optout_;
  QButtonGroup* states_ = nullptr;
  QRadioButton* optState_[4] = {};
  QLineEdit* pw_ = nullptr;
  QRadioButton* optAtDist_ = nullptr;
  QRadioButton* optEndOfMove_ = nullptr;
  QRadioButton* optTime_ = nullptr;
  QRadioButton* optDistance_ = nullptr;
  AnalysisTable* table_ = nullptr;
  SpeedGraph* graph_ = nullptr;
  int shownTab_ = 0;
  int loadedIoNum_ = 0;
};

}  // namespace kav
