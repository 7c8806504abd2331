#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>

#include "model/views.h"

namespace kav::testing {

// Records what the model asks of the listing, one entry per call, e.g.
// "text 5", "icon 5 11", "unhighlight 5", "arrows", "concurrent", "limit".
class RecordingView : public ListingView {
 public:
  void ShowLineText(int line) override { log << QStringLiteral("text %1").arg(line); }
  void ShowLineIcon(int line, int type) override {
    log << QStringLiteral("icon %1 %2").arg(line).arg(type);
  }
  void UnhighlightDesc(int line) override { log << QStringLiteral("unhighlight %1").arg(line); }
  void DrawArrows() override { log << QStringLiteral("arrows"); }
  void MarkConcurrent() override { log << QStringLiteral("concurrent"); }
  void LimitSettingChanged() override { log << QStringLiteral("limit"); }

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

  QStringList log;
};

}  // namespace kav::testing
