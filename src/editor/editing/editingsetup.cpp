#include "editor/editing/editingsetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "editor/editing/limitbranch.h"
#include "editor/mainwindow/longform.h"
#include "editor/mainwindow/mainwindowhooks.h"

namespace kav {

EditingSetup::EditingSetup(AppState& st, HelpFunction help, QWidget* parent)
    : st_(st),
      dialogs_(st, std::move(help), parent),
      picker_(st, dialogs_, parent),
      flow_(st, dialogs_, picker_,
            RowMarks{[this](int line, int type) {
                       if (LongForm* w = window_ ? window_() : nullptr) w->ShowPressedIcon(line, type);
                     },
                     [this](int line) {
                       if (LongForm* w = window_ ? window_() : nullptr) w->HighlightDesc(line);
                     }}) {}

void EditingSetup::InstallHooks(MainWindowHooks& hooks, std::function<LongForm*()> window) {
  window_ = std::move(window);
  InstallEditHooks(hooks, flow_);
}

void EditingSetup::ConnectLimitControls(LongForm& form) {
  QObject::connect(&form, &LongForm::LimitListClicked, &connections_,
                   [this, &form] { LimitListClicked(st_, form.LimitList().currentIndex()); });
  QObject::connect(&form, &LongForm::LimitBranchGotFocus, &connections_, [&form] {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, &form.LimitBranch(), [&form] { form.LimitBranch().selectAll(); });
  });
  QObject::connect(&form, &LongForm::LimitBranchLostFocus, &connections_,
                   [this, &form] { LimitBranchLostFocus(st_, form.LimitBranch().text()); });
}

}  // namespace kav
