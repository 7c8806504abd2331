#pragma once
#include "link/runwindows/runwindowbase.h"

namespace kav {

// The status window of a run without the operator panel: the indicator
// grid and the five run buttons. Its caption says how often the hub
// updates the status.
class ExecStatus : public RunWindowBase {
  Q_OBJECT
 public:
  ExecStatus(AppState& st, RunWindowDeps deps, QWidget* parent = nullptr);

 protected:
  void Activate() override;
  void ShowUpdateText(const QString& text) override { setWindowTitle(text); }
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace kav
