#pragma once
#include <memory>

#include "editor/mainwindow/longform.h"
#include "editor/mainwindow/mainwindowhooks.h"
#include "editor/mainwindow/qtmessages.h"
#include "model/appstate.h"

namespace kav {

// Everything the running program owns: the shared state, the message boxes
// and the main window. Fill `hooks` (and anything else that needs the state)
// before Start().
struct Application {
  AppState state;
  QtMessages messages;
  MainWindowHooks hooks;
  std::unique_ptr<LongForm> mainWindow;

  Application() { state.messages = &messages; }
  // Splash, main window start-up, wait, then the main window.
  void Start(double splashSeconds = 1.5);
};

}  // namespace kav
