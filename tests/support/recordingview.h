#pragma once
// The listing view and run display the tests hand to the program: they write
// down every notice they get, one entry per call.
#include <QString>
#include <QStringList>
#include <algorithm>

#include "model/appstate.h"
#include "model/views.h"

namespace kav::test {

// Entries: "text N", "icon N TYPE", "unhighlight N", "arrows", "concurrent",
// "labels", "hubmodel", "limit", "firmware", "caption". Made over a state,
// the notices of a changed control carry what the state holds
// ("hubmodel 1", "limit 1 5", "caption NAME"), and the row calls are counted
// by whether the program was being loaded at the time.
class RecordingView : public ListingView {
 public:
  RecordingView() = default;
  explicit RecordingView(const AppState& st) : st_(&st) {}

  void ShowLineText(int line) override { Add(QStringLiteral("text %1").arg(line)); }
  void ShowLineIcon(int line, int type) override { Add(QStringLiteral("icon %1 %2").arg(line).arg(type)); }
  void UnhighlightDesc(int line) override { Add(QStringLiteral("unhighlight %1").arg(line)); }
  void DrawArrows() override { Add(QStringLiteral("arrows")); }
  void MarkConcurrent() override { Add(QStringLiteral("concurrent")); }
  void ShowDriveLabels() override { Add(QStringLiteral("labels")); }
  void HubModelChanged() override {
    Add(st_ ? QStringLiteral("hubmodel %1").arg(st_->HubModel) : QStringLiteral("hubmodel"));
  }
  void LimitSettingChanged() override {
    Add(st_ ? QStringLiteral("limit %1 %2").arg(st_->LimitListIndex).arg(st_->LimitBranchText)
            : QStringLiteral("limit"));
  }
  void FirmwareTextChanged() override { Add(QStringLiteral("firmware")); }
  void CaptionChanged() override {
    Add(st_ ? QStringLiteral("caption ") + st_->FileName : QStringLiteral("caption"));
  }

  int Count(const QString& entry) const { return static_cast<int>(log.count(entry)); }
  bool Has(const QString& entry) const { return log.contains(entry); }
  // Entries that start with prefix, in order.
  QStringList With(const QString& prefix) const {
    QStringList out;
    for (const QString& e : log)
      if (e.startsWith(prefix)) out << e;
    return out;
  }
  // Index of the first entry at or after `from` that starts with prefix, -1
  // when there is none.
  int IndexFrom(const QString& prefix, int from) const {
    for (int i = std::max(from, 0); i < log.size(); ++i)
      if (log[i].startsWith(prefix)) return i;
    return -1;
  }
  // Entries other than the per-row text and icon calls, in order.
  QStringList Others() const {
    QStringList out;
    for (const QString& e : log)
      if (!IsRowCall(e)) out << e;
    return out;
  }

  QStringList log;
  int rowCallsWhileLoading = 0;
  int rowCallsNotLoading = 0;

 private:
  static bool IsRowCall(const QString& e) {
    return e.startsWith(QStringLiteral("text ")) || e.startsWith(QStringLiteral("icon "));
  }
  void Add(const QString& e) {
    log << e;
    if (st_ && IsRowCall(e)) (st_->ProgLoading ? rowCallsWhileLoading : rowCallsNotLoading)++;
  }
  const AppState* st_ = nullptr;
};

// A run display that writes down every call.
class RecordingRunDisplay : public RunDisplay {
 public:
  void ShowLine(int line) override { log << QStringLiteral("yellow %1").arg(line); }
  void ShowRedLine(int line) override { log << QStringLiteral("red %1").arg(line); }
  void HideYelLine(int line) override { log << QStringLiteral("plain %1").arg(line); }
  void ClearAnimation() override { log << QStringLiteral("clear"); }
  void AutoScroll(int line) override { log << QStringLiteral("scroll %1").arg(line); }
  void ShowProgCounter(int top) override { log << QStringLiteral("counter %1").arg(top); }
  void HideProgCounter() override { log << QStringLiteral("counter hidden"); }

  int Count(const QString& entry) const { return static_cast<int>(log.count(entry)); }
  QStringList log;
};

}  // namespace kav::test

namespace kav::testing {
using test::RecordingView;
using test::RecordingRunDisplay;
}  // namespace kav::testing
