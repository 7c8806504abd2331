/*
 * Test doubles for the listing view and the run display that add one short text entry per call to
 * a public log, so tests can check which notices arrived and in what order. Each override only
 * records and draws nothing. Count matches whole entries, so a test must build the exact text,
 * such as "yellow 5" or "icon 3 2".
 */
#pragma once
#include <QStringList>

#include "model/views.h"

namespace kav::test {

// A listing view that writes down every notice it gets.
class RecordingView : public ListingView {
 public:
  void ShowLineText(int line) override { log << QStringLiteral("text %1").arg(line); }
  void ShowLineIcon(int line, int type) override { log << QStringLiteral("icon %1 %2").arg(line).arg(type); }
  void DrawArrows() override { log << QStringLiteral("arrows"); }
  void MarkConcurrent() override { log << QStringLiteral("concurrent"); }
  void ShowDriveLabels() override { log << QStringLiteral("labels"); }
  void HubModelChanged() override { log << QStringLiteral("hubmodel"); }
  void LimitSettingChanged() override { log << QStringLiteral("limit"); }
  void FirmwareTextChanged() override { log << QStringLiteral("firmware"); }

  // Counts exact matches only: Count("text") finds none of the "text 3" entries.
  int Count(const QString& entry) const { return static_cast<int>(log.count(entry)); }
  QStringList log;
};

// A run display that writes down every call.
class RecordingRunDisplay : public RunDisplay {
 public:
  void ShowLine(int line) override { log << QStringLiteral("yellow %1").arg(line); }
  void ShowRedLine(int line) override { log << QStringLiteral("red %1").arg(line); }
  // A cleared yellow line is logged as "plain N", so tests look for that text rather than a
  // "yellow" entry.
  void HideYelLine(int line) override { log << QStringLiteral("plain %1").arg(line); }
  void ClearAnimation() override { log << QStringLiteral("clear"); }
  void AutoScroll(int line) override { log << QStringLiteral("scroll %1").arg(line); }
  void ShowProgCounter(int top) override { log << QStringLiteral("counter %1").arg(top); }
  void HideProgCounter() override { log << QStringLiteral("counter hidden"); }

  int Count(const QString& entry) const { return static_cast<int>(log.count(entry)); }
  QStringList log;
};

}  // namespace kav::test
