#pragma once
#include <QWidget>
#include <vector>

#include "dialogs/motion-profile/profile/moveprofile.h"

class QLabel;
class QLineEdit;

namespace kav {

// The "Analysis" tab's table: rows of StatLabel(k), TimeBox(k) and
// DistBox(k) under the headings "time" and AnalysisUnit, and the peak-speed
// line PeakSpeedLabel, PeakSpeed, peakspeedunit. Feed & Set Output adds the
// "Set Output" row LblOutput, OutDist, OutTime.
class AnalysisTable : public QWidget {
 public:
  AnalysisTable(int rows, bool outputRow, QWidget* parent = nullptr);

  // Shows rows 0..n-1, hides the others and captions them for n = 3..6.
  void ShowHideStats(int n);
  // Shows an analysis that can be shown: its rows, texts and peak speed.
  void ShowAnalysis(const MoveAnalysis& a);
  void ShowOutputRow(const QString& dist, const QString& time);
  // The unit captions of the axis.
  void SetUnits(const QString& unitName);

  int VisibleRows() const;

 private:
  std::vector<QLabel*> captions_;
  std::vector<QLineEdit*> times_;
  std::vector<QLineEdit*> dists_;
  QLabel* unit_ = nullptr;
  QLabel* peakUnit_ = nullptr;
  QLineEdit* peak_ = nullptr;
  QLineEdit* outDist_ = nullptr;
  QLineEdit* outTime_ = nullptr;
};

}  // namespace kav
