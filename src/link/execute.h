#pragma once
#include <QByteArray>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "link/hubexchange.h"
#include "model/appstate.h"
#include "model/messages.h"

namespace kav {

// The hub's answer to "D", per axis: the model the stored program expects
// and the model the drive reports (mapped).
struct ScannedModels {
  std::array<int16_t, 8> expected{};
  std::array<int16_t, 8> found{};
};
// The hub's answer to "R" during the drive checks: three digits "dDD" per
// axis, the revision d.DD.
using RevisionTriples = QByteArray;
// The hub's one-character answer to "E": "X" status window, "M" emulator.
using ExecReply = char;

// Reads the first 2 * axisCount bytes of the answer; what follows is ignored.
ScannedModels ReadDriveScan(const QByteArray& reply, int axisCount);
// The revision of one "dDD" triple (d.DD); text that does not start with a
// number reads as 0.
float RevisionOf(const QByteArray& triple);
// The drive firmware a Start/Stop change of speed needs on the axis: 1.00
// for Tolm, DSP servo, Drun and Quon drives, else 1.89.
float CSrevision(const AppState& st, int axis);

// The three passes of the drive checks, in their order. The firmware pass
// and the missing pass give the first refusal; the model pass gives one
// Yes/No question per axis with another model.
std::optional<Message> FirmwarePass(const AppState& st);
std::optional<Message> MissingPass(const AppState& st, const ScannedModels& scan);
std::vector<Message> ModelPass(const AppState& st, const ScannedModels& scan);

// "R": fills st.Axes.DriveRevision of axes 0..AxisCount-1; on silence the
// user is told and the revisions stay. Leaves receive events on.
void ScanDrivesRV(HubExchange& ex, AppState& st);
// "D", the revisions, then the three passes. Leaves receive events on.
bool AllDrivesOK(HubExchange& ex, AppState& st);

// The reset after a halt: ten "R", each answered "Y", within 6 s in all.
// `yield` lets the event loop run once first; the exchange is a
// TransferSession of its own (nothing is sent while another holds the link).
void ResetDrive(HubExchange& ex, AppState& st, const std::function<void()>& yield);

// What the Execute click opens and where the rest of the answer goes.
struct ExecuteHooks {
  // Show the status window (ExecStatus) or the emulator (fakeMMI) modally;
  // returns when the window is hidden.
  std::function<void()> showStatus;
  std::function<void()> showPanel;
  // Bytes that came in the same read after the "X"/"M" answer: the hub's
  // first messages, for the receive handling.
  std::function<void(const QByteArray&)> received;
};

// The Execute button: the changed-program question, "S", the hub check,
// the drive checks, "E", the answer, the run window. From "S" to the answer
// the click holds a TransferSession; the run window opens after it ended.
void ExecuteClicked(HubExchange& ex, AppState& st, const ExecuteHooks& hooks);

}  // namespace kav
