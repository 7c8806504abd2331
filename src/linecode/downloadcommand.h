#pragma once
#include "linecode/hubservices.h"
#include "model/appstate.h"
#include "model/messages.h"

namespace kav {

// How a run of the Download command ended.
enum class DownloadOutcome {
  Busy,            // a download was already under way: nothing done
  NoHub,           // the hub did not answer its check (the link said so)
  Refused,         // a check refused the program (its message was shown)
  Cancelled,       // the user cancelled at the data-kind warning
  TransferFailed,  // the transfer did not complete (the link said why)
  Completed,       // sent with a matching checksum; ProgChanged cleared
};

// Runs the program checks in their fixed order, after the hub check has set
// HubFirmware: firmware gates, four-axis checks, output 4, panel variables,
// drives set to "none", calls and returns, two moves on one axis, repeats,
// then the checks that keep the line code sound. Shows the message of the
// check that stops it. Sets ProgUsesMMI; may reduce the masks of multi-input
// lines on the four-axis hub's own inputs.
DownloadOutcome CheckProgram(AppState& st, MessageService& msg);

// What the main window's Download button does: stop the hub, check it, check
// the program, then hand it to the transfer. The whole run is one
// TransferSession: the editing windows stay closed, the main window holds
// still, a second click does nothing, and all of it ends with the run.
class DownloadCommand {
 public:
  DownloadCommand(AppState& st, HubServices& hub, MessageService& msg) : st_(st), hub_(hub), msg_(msg) {}

  DownloadOutcome Run();

 private:
  AppState& st_;
  HubServices& hub_;
  MessageService& msg_;
};

// The hub firmware from the first character of the hub's reply to "C".
float FirmwareFromReply(const QByteArray& reply);

}  // namespace kav
