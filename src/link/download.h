#pragma once
#include "link/hubexchange.h"
#include "link/linecodefns.h"
#include "link/progress.h"
#include "model/appstate.h"

namespace kav {

// The eight set-up lines each Tolm, DSP servo, Drun and Quon drive gets
// after a good download on hub firmware 1.19 or later.
inline constexpr const char* DspDriveSetup[] = {"PR1", "TD0", "AO3", "BO3", "MO3", "AI3", "SI3", "SA"};

// Whether an axis's drive model takes the set-up lines.
bool TakesDriveSetup(int model);

// Sends the set-up lines through the hub's router mode to every axis
// 1..AxisCount whose drive takes them, then drops whatever came back. Keeps
// the receive threshold as it found it.
void ConfigDSPdrives(HubExchange& ex, AppState& st);

// The program download (the DownloadSequence): "F", the 200 line codes, the axis block and the
// string pool with its closing zero byte, each acknowledged, then the
// checksum "K". Returns true only when the hub's checksum matched (and then,
// on firmware 1.19 or later, the drives have been set up). Every failure is
// reported to the user. Always frees the link (TransferSession::TransferEnded),
// leaves receive events on
// (threshold 1) and hides the progress window. Yields to the event loop
// between lines, axis-block bytes and pool pieces.
bool DownloadProg(HubExchange& ex, AppState& st, const LineCodeFns& lc, const TransferUi& ui,
                  float firmware);

}  // namespace kav
