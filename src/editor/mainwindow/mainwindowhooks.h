#pragma once
#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <functional>
#include <map>

namespace kav {

// The main window's buttons by object name. A button runs the hook bound
// under its name in MainWindowHooks::buttons.
inline constexpr QLatin1StringView kLoadButton("Load");
inline constexpr QLatin1StringView kSaveButton("Save");
inline constexpr QLatin1StringView kPrintButton("PrintButton");
inline constexpr QLatin1StringView kDownloadButton("Download");
inline constexpr QLatin1StringView kUploadButton("Upload");
inline constexpr QLatin1StringView kExecuteButton("execbutton");
inline constexpr QLatin1StringView kHelpButton("Help");
// Buttons the window handles itself.
inline constexpr QLatin1StringView kQuitButton("Quit");
inline constexpr QLatin1StringView kChangeResButton("ChangeRes");

// What the main window calls in the other parts of the program. The
// application object fills these; tests fill what they need. A button whose
// handler is missing stays disabled.
struct MainWindowHooks {
  // Start-up: open the serial port (tries the stored port, then 1..8).
  std::function<void()> startComm;
  // Writes a hub command without waiting; does nothing when no port is open.
  std::function<void(const QByteArray&)> sendHubCommand;
  // The serial port in use, 1..8, or 0 when none is open.
  std::function<int()> portNumber;
  // Keeps the port in use in the settings store for the next start.
  std::function<void()> storePort;
  // OptCom(index) was clicked; afterwards the window shows state.PortIndex.
  std::function<void(int index)> selectPort;
  // Ctrl+T with hub firmware 1.19 or later: the drive terminal VQLterm.
  std::function<void()> openTerminal;
  // Change button or a drive label: the drive window.
  std::function<void()> openDriveWindow;
  // A click on row's icon (shift: the Shift key was down).
  std::function<void(int row, bool shift)> iconClicked;
  // A row's icon was dragged onto another row.
  std::function<void(int from, int to)> lineDragged;
  // Start-up: clear the run-time windows' flags and the state of a hub
  // message being received.
  std::function<void()> resetLinkState;
  // Ends the program at once, after the port has been stored. When missing,
  // the window closes every window and leaves the event loop.
  std::function<void()> endProgram;
  // Buttons by object name: kLoadButton, kSaveButton, kPrintButton,
  // kDownloadButton, kUploadButton, kExecuteButton, kHelpButton.
  std::map<QString, std::function<void()>> buttons;
};

}  // namespace kav
