#include "files/ui/filecommandsui.h"

#include <QCoreApplication>

#include "editor/mainwindow/mainwindowhooks.h"

namespace kav {

FileCommandsUi::FileCommandsUi(AppState& st, MessageService& messages, QWidget* mainWindow,
                               std::function<QString()> folder)
    : dialog_(mainWindow, std::move(folder)),
      loading_(mainWindow),
      commands_(st, messages, dialog_, loading_,
                FileCommands::Hooks{{}, [] { QCoreApplication::processEvents(); }}) {}

void FileCommandsUi::Install(MainWindowHooks& hooks) {
  // The main window keeps its logo disabled around both buttons.
  hooks.buttons[QStringLiteral("Load")] = [this] { commands_.Open(); };
  hooks.buttons[QStringLiteral("Save")] = [this] { commands_.Save(); };
}

}  // namespace kav
