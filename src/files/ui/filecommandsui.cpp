/*
 * Sets up the Open and Save commands with a Qt file dialog and a Loading window over the main
 * window.
 */
#include "files/ui/filecommandsui.h"

#include "gui/delay.h"


namespace kav {

// dialog_ and loading_ are declared before commands_, so both are built before commands_ receives
// them.
FileCommandsUi::FileCommandsUi(AppState& st, QWidget* mainWindow, std::function<QString()> folder)
    : dialog_(mainWindow, std::move(folder)),
      loading_(mainWindow),
      commands_(st, st.Messages(), dialog_, loading_,
                FileCommands::Hooks{[] { YieldToEvents(); }}) {}

}  // namespace kav
