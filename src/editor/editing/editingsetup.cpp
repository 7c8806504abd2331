/*
 * Members are built in declaration order, so dialogs_ exists before the picker and the flow take
 * references to it.
 */
#include "editor/editing/editingsetup.h"

namespace kav {

EditingSetup::EditingSetup(AppState& st, HelpFunction help, QWidget* parent, RowMarks marks)
    : st_(st),
      dialogs_(st, std::move(help), parent),
      picker_(st, dialogs_, parent),
      flow_(st, dialogs_, picker_, std::move(marks)) {}

}  // namespace kav
