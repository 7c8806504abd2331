#pragma once
#include <QByteArray>
#include <functional>

#include "link/hubexchange.h"
#include "model/appstate.h"

namespace kav {

// The hub's firmware version from the code byte of its check reply or
// announcement: code / 100 + 1, worked in double and kept as a float, so that
// a gate "v or later" written as a float passes for the code that gives v.
float FirmwareFromCode(int code);
// The firmware as the label shows it ("0.00").
QString FirmwareText(float firmware);

// The hub check "C". Waits up to 1 s for two bytes; sets HubFirmware and,
// when the model byte is 8 or 24, the firmware label and the hub model.
// Returns the reply, or empty when the hub did not answer (the user has been
// told). Leaves the receive threshold as it found it.
QByteArray CheckDrive(HubExchange& ex, AppState& st);

// The quiet check: only whether the hub answers "C" (a single byte gets one
// more second for a second one). Sets nothing.
QByteArray SilentCheckDrive(HubExchange& ex, AppState& st);

// What DispDrive needs of the run-time windows.
struct AnnounceHooks {
  std::function<void()> beep;
  // Hides the operator-panel window or the status window when it has the
  // focus (the panel window first).
  std::function<void()> hideActiveRunWindow;
  // Clears MMIActive.
  std::function<void()> clearPanelActive;
};

// The hub's power-up announcement (message code 255, firmware code, model
// byte, one unused byte): answers "*0", shows firmware and model, closes an
// open run window. A message shorter than three bytes is ignored.
void DispDrive(HubExchange& ex, AppState& st, const QByteArray& message, const AnnounceHooks& hooks);

}  // namespace kav
