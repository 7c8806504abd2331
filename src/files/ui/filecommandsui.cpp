#include "files/ui/filecommandsui.h"

#include <QCoreApplication>


namespace kav {

FileCommandsUi::FileCommandsUi(AppState& st, QWidget* mainWindow, std::function<QString()> folder)
    : dialog_(mainWindow, std::move(folder)),
      loading_(mainWindow),
      commands_(st, st.Messages(), dialog_, loading_,
                FileCommands::Hooks{[] { QCoreApplication::processEvents(); }}) {}

}  // namespace kav
