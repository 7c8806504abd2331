/*
 * Start hands RunStartup the splash time and a factory that creates the LongForm, makes it the
 * message boxes' parent and returns it.
 */
#include "editor/mainwindow/application.h"

#include "editor/mainwindow/startform.h"

namespace kav {

void Application::Start(double splashSeconds) {
  RunStartup(
      [this]() -> QWidget* {
        mainWindow = std::make_unique<LongForm>(state, messages, hooks);
        messages.SetParent(mainWindow.get());
        return mainWindow.get();
      },
      splashSeconds);
}

}  // namespace kav
