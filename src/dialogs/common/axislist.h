#pragma once
// The axis list of the instruction dialogs, apart from its widget.
#include <QStringList>

#include "model/appstate.h"

namespace kav {

// Whether the list ends with the entry "Hub" for the four-axis hub's own
// inputs and outputs (index 4), as the input and output dialogs ask.
enum class HubEntry { Without, With };

// AxisName(0) .. AxisName(AxisCount - 1); on the four-axis hub, with
// HubEntry::With, "Hub" follows at index 4.
QStringList AxisListNames(const AppState& st, HubEntry hub = HubEntry::Without);

// The entry a window selects for a stored axis: the axis when it is an index
// of a list of `entries`, otherwise the first entry (a value from a file or
// the hub never selects nothing).
int AxisListIndex(int storedAxis, int entries);

// The selected entry is the four-axis hub's own I/O ("Hub", index 4).
bool IsHubEntry(const AppState& st, int index);

}  // namespace kav
