#pragma once
#include <QString>
#include <array>
#include <optional>

#include "link/hubmessage.h"
#include "model/appstate.h"
#include "model/messages.h"

namespace kav {

// The message box a hub report shows (codes 252, 251, 250, 249, 240, 239,
// 238), with its exact text, icon, buttons and title; nothing for other
// codes. A drive byte beyond the axis tables is shown as sent with an empty
// name.
std::optional<Message> ReportMessage(const AppState& st, const HubMsg& m);

// The drive-disabled report (code 212) for axis 1..8 (shown as sent).
Message ServoNotOnMessage(int axis);

// What the drive-fault window shows for a fault on axis 1..8: its caption,
// the captions of fault bits 4, 8, 12 and 13, and the message line. A
// model outside the tables counts as none.
struct FaultTexts {
  QString caption;
  std::array<QString, 14> bitLabels;  // all fourteen captions
  QString message;
};
FaultTexts ServoFaultTexts(int axis, int model);
// The fault-bit captions as designed.
const std::array<QString, 14>& DesignFaultLabels();
// Which of the fourteen squares are red for a fault word (bits above 13
// are not looked at).
std::array<bool, 14> RedBoxes(int faultWord);

}  // namespace kav
