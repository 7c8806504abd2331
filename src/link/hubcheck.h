#pragma once
#include <QByteArray>
#include <functional>

#include "link/hubexchange.h"
#include "model/appstate.h"

namespace kav {

// The hub's answer to "C": byte 1 the firmware code, byte 2 the model byte
// (8 Hub Ulvar, 24 Hub Tresk); further bytes are ignored.
using CheckReply = QByteArray;
// A 4-byte message the hub pushes; the code byte HubAnnounce (255) is its
// power-up announcement: firmware code, model byte, one unused byte.
using HubMessage = QByteArray;
inline constexpr uint8_t HubAnnounce = 255;

// The hub's firmware version from the code byte of its check reply or
// announcement: code / 100 + 1, worked in double and kept as a float, so that
// a gate "v or later" written as a float passes for the code that gives v.
float FirmwareFromCode(int code);
// The firmware as the label shows it ("0.00").
QString FirmwareText(float firmware);

// The hub check "C". Waits up to 1 s for two bytes; sets HubFirmware and,
// when the model byte is 8 or 24, the firmware label (DriveVersion) and the
// hub-model list (ModelList).
// Returns the reply, or empty when the hub did not answer (the user has been
// told). Leaves the receive threshold as it found it.
CheckReply CheckDrive(HubExchange& ex, AppState& st);

// The quiet check: only whether the hub answers "C" (a single byte gets one
// more second for a second one). Sets nothing.
CheckReply SilentCheckDrive(HubExchange& ex, AppState& st);

// What DispDrive needs of the run-time windows.
struct AnnounceHooks {
  std::function<void()> beep;
  // Hides the operator-panel window (fakeMMI) or the status window
  // (ExecStatus) when it has the focus, the panel window first.
  std::function<void()> hideActiveRunWindow;
  // Clears MMIActive.
  std::function<void()> clearPanelActive;
};

// The hub's power-up announcement (message code 255, firmware code, model
// byte, one unused byte): answers "*0", shows firmware and model, closes an
// open run window. A message shorter than three bytes is ignored. An unknown
// model is told in a box unless tellUnknown is false (such a box is open).
void DispDrive(HubExchange& ex, AppState& st, const HubMessage& message, const AnnounceHooks& hooks,
               bool tellUnknown = true);

}  // namespace kav
