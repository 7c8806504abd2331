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

// The entry of a list or option group of `count` choices that shows a stored
// value used as its index (an axis, a condition, a kind): the value when it
// is 0..count-1, otherwise the first entry. A value from a file or the hub
// never selects nothing and never indexes out of range.
inline int ChoiceIndex(int stored, int count) { return stored >= 0 && stored < count ? stored : 0; }

// The entry a window selects for a stored axis: the axis when it is an index
// of a list of `entries`, otherwise the first entry (a value from a file or
// the hub never selects nothing).
int AxisListIndex(int storedAxis, int entries);

// The selected entry is the four-axis hub's own I/O ("Hub", index 4).
bool IsHubEntry(const AppState& st, int index);

}  // namespace kav
