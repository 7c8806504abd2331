#pragma once
#include <QString>
#include <QStringList>

#include "model/appstate.h"

namespace kav::test {

// Records every call the file commands make on the listing, in order, and
// whether the program was marked as loading at the time.
class RecordingView : public ListingView {
 public:
  explicit RecordingView(const AppState& st) : st_(st) {}

  void ShowLineText(int line) override { Add(QStringLiteral("text %1").arg(line)); }
  void ShowLineIcon(int line, int type) override { Add(QStringLiteral("icon %1 %2").arg(line).arg(type)); }
  void UnhighlightDesc(int line) override { Add(QStringLiteral("unhighlight %1").arg(line)); }
  void DrawArrows() override { Add(QStringLiteral("arrows")); }
  void MarkConcurrent() override { Add(QStringLiteral("concurrent")); }
  void ShowDriveLabels() override { Add(QStringLiteral("labels")); }
  void HubModelChanged() override { Add(QStringLiteral("hubmodel %1").arg(st_.HubModel)); }
  void LimitSettingChanged() override {
    Add(QStringLiteral("limit %1 %2").arg(st_.LimitListIndex).arg(st_.LimitBranchText));
  }
  void FirmwareTextChanged() override { Add(QStringLiteral("firmware")); }
  void CaptionChanged() override { Add(QStringLiteral("caption ") + st_.FileName); }

  // Calls other than the per-row text and icon calls, in order.
  QStringList Others() const {
    QStringList out;
    for (const QString& c : calls)
      if (!c.startsWith(QStringLiteral("text ")) && !c.startsWith(QStringLiteral("icon "))) out << c;
    return out;
  }

  QStringList calls;
  int rowCallsWhileLoading = 0;
  int rowCallsNotLoading = 0;

 private:
  void Add(const QString& c) {
    calls << c;
    if (c.startsWith(QStringLiteral("text ")) || c.startsWith(QStringLiteral("icon ")))
      (st_.ProgLoading ? rowCallsWhileLoading : rowCallsNotLoading)++;
  }
  const AppState& st_;
};

// A program as the main window's start-up leaves it.
inline void StartUp(AppState& st) {
  FillMMINames(st);
  InitHardware(st.Axes);
  for (int i = 0; i < kLineCount; ++i) st.Prog[i].InstType = kNone;
  InitProg(st);
}

}  // namespace kav::test
