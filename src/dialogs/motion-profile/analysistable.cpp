/*
 * A read-only table of a move analysis. The constructor creates all `rows` statistic rows, an
 * optional "Set Output" row and the peak-speed line. ShowAnalysis hides the rows beyond the
 * analysis's count, recaptions the rest through StatCaptions and fills their time and distance
 * texts. SetUnits relabels the distance column and the peak-speed unit.
 */
#include "dialogs/motion-profile/analysistable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kav {

namespace {
QLineEdit* Box(const QString& name, QWidget* parent) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(name);
  b->setReadOnly(true);
  // The boxes only display results: they cannot be edited and the focus skips them.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAlignment(Qt::AlignRight);
  b->setFixedWidth(90);
  return b;
}
QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}
}  // namespace

AnalysisTable::AnalysisTable(int rows, bool outputRow, QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->addWidget(Label(QStringLiteral("TimeHeading"), QStringLiteral("time"), this), 0, 1, Qt::AlignHCenter);
  unit_ = Label(QStringLiteral("AnalysisUnit"), QStringLiteral("rev"), this);
  grid->addWidget(unit_, 0, 2, Qt::AlignHCenter);
  // These are the starting captions, and rows must not exceed their six entries. ShowHideStats
  // recaptions the rows later.
  static const char* kDesign[] = {"Accel", "at Speed", "Decel", "at Speed2", "Final Decel", "Total"};
  for (int k = 0; k < rows; ++k) {
    captions_.push_back(Label(QStringLiteral("StatLabel(%1)").arg(k), QString::fromLatin1(kDesign[k]), this));
    times_.push_back(Box(QStringLiteral("TimeBox(%1)").arg(k), this));
    dists_.push_back(Box(QStringLiteral("DistBox(%1)").arg(k), this));
    grid->addWidget(captions_.back(), k + 1, 0);
    grid->addWidget(times_.back(), k + 1, 1);
    grid->addWidget(dists_.back(), k + 1, 2);
  }
  // Grid row 0 holds the headings and rows 1..rows the statistics, so the optional output row and
  // the peak line follow.
  int row = rows + 1;
  if (outputRow) {
    grid->addWidget(Label(QStringLiteral("LblOutput"), QStringLiteral("Set Output"), this), row, 0);
    outTime_ = Box(QStringLiteral("OutTime"), this);
    outDist_ = Box(QStringLiteral("OutDist"), this);
    grid->addWidget(outTime_, row, 1);
    grid->addWidget(outDist_, row, 2);
    ++row;
  }
  grid->addWidget(Label(QStringLiteral("PeakSpeedLabel"), QStringLiteral("Peak Speed"), this), row, 0);
  peak_ = Box(QStringLiteral("PeakSpeed"), this);
  grid->addWidget(peak_, row, 1);
  peakUnit_ = Label(QStringLiteral("peakspeedunit"), QStringLiteral("rev/sec"), this);
  grid->addWidget(peakUnit_, row, 2);
  // The stretch row and column take the spare space, keeping the table packed at the top left.
  grid->setRowStretch(row + 1, 1);
  grid->setColumnStretch(3, 1);
}

void AnalysisTable::ShowHideStats(int n) {
  const int rows = static_cast<int>(captions_.size());
  for (int k = 0; k < rows; ++k) {
    const bool shown = k < n;
    captions_[k]->setVisible(shown);
    times_[k]->setVisible(shown);
    dists_[k]->setVisible(shown);
  }
  const std::vector<QString> names = StatCaptions(n);
  // The loop starts at 1, so the first caption keeps its text. Names beyond the created rows are
  // ignored.
  for (int k = 1; k < static_cast<int>(names.size()) && k < rows; ++k) captions_[k]->setText(names[k]);
}

void AnalysisTable::ShowAnalysis(const MoveAnalysis& a) {
  ShowHideStats(a.rows);
  peak_->setText(a.peakSpeed);
  // The loop is bounded by both a.rows and the boxes created. a.timeTexts and a.distTexts need at
  // least a.rows entries.
  for (int k = 0; k < a.rows && k < static_cast<int>(times_.size()); ++k) {
    times_[k]->setText(a.timeTexts[k]);
    dists_[k]->setText(a.distTexts[k]);
  }
}

void AnalysisTable::ShowOutputRow(const QString& dist, const QString& time) {
  // This does nothing on a table built without the output row. The distance comes before the time
  // here.
  if (!outDist_) return;
  outDist_->setText(dist);
  outTime_->setText(time);
}

void AnalysisTable::SetUnits(const QString& unitName) {
  unit_->setText(unitName);
  peakUnit_->setText(unitName + QStringLiteral("/sec"));
}

int AnalysisTable::VisibleRows() const {
  int n = 0;
  // isHidden reflects setVisible(false) even before the window is shown, where isVisible would
  // count nothing.
  for (QLabel* l : captions_) n += !l->isHidden();
  return n;
}

}  // namespace kav
