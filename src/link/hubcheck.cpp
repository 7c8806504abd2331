/*
 * Handles the hub's identity. CheckDrive sends "C", sets the firmware and, through ShowHub, the
 * hub model. SilentCheckDrive only learns whether the hub answers. DispDrive handles the hub's
 * power-up announcement. CheckDrive and DispDrive turn the firmware code byte into a version with
 * FirmwareFromCode.
 */
#include "link/hubcheck.h"

#include "model/messages.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/version.h"

namespace kav {

namespace {

const QString kCommErrorTitle = QStringLiteral("Communication Error");

uint8_t Byte(const QByteArray& b, int i) { return static_cast<uint8_t>(b[i]); }

// Shows the firmware and selects the hub model named by the model byte;
// false (and nothing shown) for a byte other than 8 or 24.
bool ShowHub(AppState& st, int modelByte) {
  const int index = HubModelFromCode(modelByte);
  if (index < 0) return false;
  st.DriveVersionText = FirmwareText(st.HubFirmware);
  st.View().FirmwareTextChanged();
  st.HubModel = static_cast<int16_t>(index);
  st.View().HubModelChanged();
  return true;
}

}  // namespace

// Code 19 gives 1.19 and code 89 gives 1.89; the division runs in double before the result is
// narrowed to float.
float FirmwareFromCode(int code) { return static_cast<float>(code / 100.0 + 1.0); }

QString FirmwareText(float firmware) { return FormatPattern(firmware, QStringLiteral("0.00")); }

CheckReply CheckDrive(HubExchange& ex, AppState& st) {
  const ReceiveEventsOff off(ex, ReceiveEventsOff::After::Restore);
  ex.FlushInput();
  ex.SendCommand(HubCommand::Check);
  // The two bytes may come in one read or in several; WaitReply joins them.
  const auto reply = ex.WaitReply(2, kAckTimeout);
  if (!reply) {
    TellFailure(ex, st,
                "The Ombrix Hub is not communicating.  Is it connected to the right port and turned on?  "
                "Do you have the right comm port selected?  Perhaps cycling power will help.",
                kCommErrorTitle, MsgIcon::Question);
    return {};
  }
  st.HubFirmware = FirmwareFromCode(Byte(*reply, 0));
  // An unknown model byte leaves the label and the model list as they were, though the firmware
  // has already been set.
  ShowHub(st, Byte(*reply, 1));
  return *reply;
}

CheckReply SilentCheckDrive(HubExchange& ex, AppState& st) {
  ex.FlushInput();
  ex.SendCommand(HubCommand::Check);
  const auto first = ex.WaitReply(1, kAckTimeout);
  if (!first) {
    TellFailure(ex, st,
                "The Ombrix Hub is not communicating.  Is it connected to the right port and turned on?  "
                "Perhaps cycling power will help.",
                kCommErrorTitle, MsgIcon::Question);
    return {};
  }
  // Two bytes in the first read already count as an answer.
  if (first->size() >= 2) return *first;
  const auto second = ex.WaitReply(1, kAckTimeout);
  if (!second) {
    TellFailure(ex, st,
                QStringLiteral("The Ombrix Hub is responding to the CheckDrive command with only one character."),
                QString::fromLatin1(kAppTitle), MsgIcon::Exclamation);
    return {};
  }
  return *first + *second;
}

void DispDrive(HubExchange& ex, AppState& st, const HubMessage& message, const AnnounceHooks& hooks,
               bool tellUnknown) {
  if (message.size() < 3) return;
  // Receive events resume at one byte before the announcement is answered.
  ex.SetRThreshold(1);
  st.HubFirmware = FirmwareFromCode(Byte(message, 1));
  const int model = Byte(message, 2);
  if (HubModelFromCode(model) >= 0) {
    // Only a known model gets the answer and the beep; the run windows close either way.
    ex.SendCommand(HubCommand::AnnounceAnswer);
    st.DriveVersionText = FirmwareText(st.HubFirmware);
    st.View().FirmwareTextChanged();
    if (hooks.beep) hooks.beep();
    st.HubModel = static_cast<int16_t>(HubModelFromCode(model));
    st.View().HubModelChanged();
  } else if (tellUnknown) {
    st.Messages().Show(QStringLiteral("Unknown device detected on comm port."),
                      QStringLiteral("Unknown device"), MsgButtons::Ok, MsgIcon::None);
  }
  if (hooks.hideActiveRunWindow) hooks.hideActiveRunWindow();
  if (hooks.clearPanelActive) hooks.clearPanelActive();
}

}  // namespace kav
