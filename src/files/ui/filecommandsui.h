#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "files/ui/qtfiledialog.h"
#include "files/ui/loadingwindow.h"
#include "files/filecommands.h"

class QWidget;

namespace kav {

struct MainWindowHooks;

// The Open and Save commands with their Qt file dialog and Loading window,
// ready for the main window's Load and Save buttons.
class FileCommandsUi {
 public:
  // folder: the folder the file dialog starts in.
  FileCommandsUi(AppState& st, MessageService& messages, QWidget* mainWindow,
                 std::function<QString()> folder = {});

  FileCommands& commands() { return commands_; }
  QtFileDialog& dialog() { return dialog_; }
  LoadingWindow& loading() { return loading_; }

  // Fills hooks.buttons["Load"] and ["Save"].
  void Install(MainWindowHooks& hooks);

 private:
  QtFileDialog dialog_;
  LoadingWindow loading_;
  FileCommands commands_;
};

}  // namespace kav
