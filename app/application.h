#pragma once
#include <QObject>
#include <memory>

#include "editor/mainwindow/qtmessages.h"
#include "model/appstate.h"

namespace kav {

class DialogPrinterFactory;
class DriveWindow;
class EditingSetup;
class FileCommandsUi;
class HelpService;
class LongForm;
class ProgramLink;

// The running program, put together in one place. Start() shows the splash
// and makes the main window first; then the parts that work over it, each
// with the window as its parent: help, the serial link, the Open and Save
// commands, printing, editing (every instruction dialog registered) and the
// drive window. Only here are the window's signals connected to the parts
// (app/wiring.h); then the window starts (ports, empty program) and shows.
class Application {
 public:
  struct Options {
    double splashSeconds = 1.5;
    // Where the messages go; nullptr: the program's message boxes, over the
    // main window once it is up.
    MessageService* messages = nullptr;
  };

  Application();
  explicit Application(Options options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  void Start();

  AppState& State() { return state_; }
  // Each is nullptr until Start().
  LongForm* MainWindow() const { return mainWindow_.get(); }
  EditingSetup* Editing() const { return editing_.get(); }
  FileCommandsUi* Files() const { return files_.get(); }
  ProgramLink* Link() const { return link_.get(); }

 private:
  LongForm& MakeMainWindow();

  Options options_;
  AppState state_;
  QtMessages messageBoxes_;
  // The window goes last: the parts below are its children or use it.
  std::unique_ptr<LongForm> mainWindow_;
  std::unique_ptr<HelpService> help_;
  std::unique_ptr<ProgramLink> link_;
  std::unique_ptr<FileCommandsUi> files_;
  std::unique_ptr<DialogPrinterFactory> printers_;
  std::unique_ptr<EditingSetup> editing_;
  std::unique_ptr<DriveWindow> driveWindow_;
  // The window's connections to the parts end first.
  std::unique_ptr<QObject> wiring_;
};

}  // namespace kav
