#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "files/ui/qtfiledialog.h"
#include "files/ui/loadingwindow.h"
#include "files/filecommands.h"

class QWidget;

namespace kav {

// The Open and Save commands with their Qt file dialog and Loading window
// (both over the main window), for the main window's Open and Save
// buttons. Messages go through st.Messages().
class FileCommandsUi {
 public:
  // folder: the folder the file dialog starts in (FirstFileFolder when none
  // is given).
  FileCommandsUi(AppState& st, QWidget* mainWindow, std::function<QString()> folder = {});

  FileCommands& commands() { return commands_; }
  QtFileDialog& dialog() { return dialog_; }
  LoadingWindow& loading() { return loading_; }

 private:
  QtFileDialog dialog_;
  LoadingWindow loading_;
  FileCommands commands_;
};

}  // namespace kav
