#pragma once
#include "link/byteport.h"
#include "link/hubexchange.h"
#include "link/portsettings.h"
#include "model/appstate.h"

namespace kav {

// The serial port of the main window: opening it at start-up with the
// fallback over ports 1 to 8, and the eight port buttons (OptCom). The
// selected button is AppState::PortIndex (-1 none).
class CommPort {
 public:
  CommPort(AppState& state, HubExchange& exchange, PortSettings& settings);

  // Opens the stored port, else port 1 and each next port up to 8, telling
  // the user about each failure; leaves the receive threshold at 3.
  void StartComm();
  // A click on port button index (0..7): switches to its port, or tells the
  // user and goes back to the old one.
  void SelectPort(int index);

  // The port in use, 1..8, or 0 when none is open.
  int PortNumber() const;
  bool PortOpen() const { return exchange_.Port().IsOpen(); }
  // The port the buttons last switched to (ComPort), 0 until one is in use.
  int ComPort() const { return comPort_; }

  // Called by StartComm when a port opened (the link clears its run flags).
  std::function<void()> onStarted;

 private:
  bool OpenPort(int port);
  // Selects the button of port p (0: none) and shows it.
  void ShowPort(int p);
  // The device of the port in use went away: no port is in use any more,
  // so that a click on its button opens it again; the user is told once.
  void PortLost();

  AppState& state_;
  HubExchange& exchange_;
  PortSettings& settings_;
  int comPort_ = 0;
};

}  // namespace kav
