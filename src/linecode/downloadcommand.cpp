/*
 * Runs the Download button: stop the hub, read its firmware from the drive check, then run the
 * program checks in a fixed order before handing the program to the transfer. CheckProgram returns
 * at the first check that stops the download. Most checks show their message and refuse. The
 * data-kind warning alone lets the user go on or cancel. Everything in Run happens inside one
 * TransferSession.
 */
#include "linecode/downloadcommand.h"

#include "linecode/checks.h"
#include "linecode/downloadmessages.h"
#include "model/models.h"

namespace kav {

float FirmwareFromReply(const QByteArray& reply) {
  if (reply.isEmpty()) return 0;
  // The first reply byte gives hundredths above 1.0. For example, a byte of 6 gives 1.06.
  return static_cast<float>(static_cast<uint8_t>(reply[0]) / 100.0 + 1.0);
}

DownloadOutcome CheckProgram(AppState& st, MessageService& msg) {
  auto refuse = [&](const Message& m) {
    msg.Show(m);
    return DownloadOutcome::Refused;
  };
  // Versions compare as the 32-bit values the hub check produced.
  if (st.HubFirmware < 1.05f && ProgHas(st, kIfMoving)) return refuse(MsgOldFirmwareIfMoving());
  if (st.HubFirmware < 1.06f && ProgHas(st, kStartStop)) return refuse(MsgOldFirmwareStartStop());

  // ProgUsesMMI is set before the variable and speed checks that are gated on it.
  st.ProgUsesMMI = ToFlag(ProgHasMMI(st));

  if (HubModelIndex(st) == 1) {
    // The short-circuit means that once one four-axis check refuses, the checks after it neither
    // run nor show their messages. The masks are reduced only after all three have passed.
    if (BadMoveorMMIAxis(st, msg) || In5678used(st, msg) || IOpast5(st, msg)) return DownloadOutcome::Refused;
    FixMultiIn(st);
  }
  if (SetOutput4(st, msg)) return DownloadOutcome::Refused;

  if (IsSet(st.ProgUsesMMI)) {
    if (const auto v = ScanProgMMI(st); !v.ok) return refuse(MsgNoPromptForVar(st, v));
    if (const auto v = ScanMMIspeeds(st); !v.ok) return refuse(MsgSpeedRatio(st, v));
  }
  if (const auto v = ScanMMItypes(st); !v.ok) {
    // This is only a warning: Ok goes on to the next checks, and Cancel ends the run without
    // refusing.
    if (msg.Show(MsgDataKind(st, v)) == MsgResult::Cancel) return DownloadOutcome::Cancelled;
  }
  if (const auto v = CheckNone(st); !v.ok) return refuse(MsgNoDrive(v));
  if (!CallsOK(st)) return refuse(MsgCallWithoutReturn());
  if (!ReturnsOK(st)) return refuse(MsgReturnWithoutCall());
  if (const auto v = ScanConcurrent(st); !v.ok) return refuse(MsgTwoMoves(st, v));
  const int repeats = CountRepeats(st), endRepeats = CountEndRepeats(st);
  // The counts are compared in both directions before the order test, so ERbeforeRP only runs when
  // there are as many Repeats as End Repeats.
  if (endRepeats > repeats) return refuse(MsgMoreEndRepeats());
  if (repeats > endRepeats) return refuse(MsgMoreRepeats());
  if (ERbeforeRP(st)) return refuse(MsgEndRepeatFirst());

  // What is sent must be what the hub can hold: every target inside the
  // program, every value inside its field, the texts inside the pool.
  if (const auto v = ResetLoopTargetsOK(st); !v.ok) return refuse(MsgResetLoopTarget(v.line));
  if (const auto v = BranchTargetsOK(st); !v.ok) return refuse(MsgBranchTarget(v.line));
  // The line code is compiled last, once every target is known to be inside the program.
  const CodeVerdict code = CheckLineCode(st);
  if (!code.ok) return refuse(MsgUnencodable(code.line));
  if (code.poolBytes > kStringPoolMax) return refuse(MsgPoolTooLong(code.poolBytes));
  return DownloadOutcome::Completed;
}

DownloadOutcome DownloadCommand::Run() {
  TransferSession session(st_, hub_.Events(), TransferSession::Lock::Window);
  // Busy is returned when a session is already open, before the hub is touched.
  if (!session.Open()) return DownloadOutcome::Busy;

  // Without an open port there is nothing to stop; the hub check then says
  // that the hub is not answering.
  if (hub_.PortOpen()) hub_.SendCommand(QByteArrayLiteral("S"));
  const QByteArray reply = hub_.CheckDrive();
  if (reply.isEmpty()) return DownloadOutcome::NoHub;
  // HubFirmware must be set here, because the firmware gates and the transfer both read it.
  st_.HubFirmware = FirmwareFromReply(reply);

  const DownloadOutcome checked = CheckProgram(st_, msg_);
  if (checked != DownloadOutcome::Completed) return checked;

  const bool sent = hub_.DownloadProg(st_.HubFirmware);
  if (!sent) return DownloadOutcome::TransferFailed;
  // ProgChanged is cleared only after a completed transfer.
  st_.ProgChanged = kFalse;
  return DownloadOutcome::Completed;
}

}  // namespace kav
