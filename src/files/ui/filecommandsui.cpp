#include "files/ui/filecommandsui.h"

#include <QCoreApplication>

#include "editor/mainwindow/mainwindowhooks.h"

namespace kav {

FileCommandsUi::FileCommandsUi(AppState& st, QWidget* mainWindow, std::function<QString()> folder)
    : dialog_(mainWindow, std::move(folder)),
      loading_(mainWindow),
      commands_(st, st.Messages(), dialog_, loading_,
                FileCommands::Hooks{[] { QCoreApplication::processEvents(); }}) {}

void FileCommandsUi::Install(MainWindowHooks& hooks) {
  // The main window keeps its logo disabled around both buttons.
  hooks.buttons[kLoadButton] = [this] { commands_.Open(); };
  hooks.buttons[kSaveButton] = [this] { commands_.Save(); };
}

}  // namespace kav
