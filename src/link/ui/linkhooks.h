#pragma once
#include "editor/mainwindow/mainwindowhooks.h"
#include "link/hublink.h"

namespace kav {

// Fills the main window's hooks that belong to the serial link: startComm,
// sendHubCommand, portNumber, selectPort and the "Upload" button.
void BindLinkHooks(MainWindowHooks& hooks, HubLink& link);

// The windowing side of a transfer over Qt: the two progress windows, the
// event-loop yield and the beep. The windows are children of `parent`.
LinkUi MakeQtLinkUi(QWidget* parent);

}  // namespace kav
