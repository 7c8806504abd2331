/*
 * Runs the checks that come before a program run, then starts the run. ExecuteClicked first asks
 * about a program changed since its last download. StartRun then holds one TransferSession for
 * "S", the hub check, the drive checks in AllDrivesOK and "E", and hands the answer back once that
 * session has ended. AllDrivesOK reads the expected and found models ("D") and the drive revisions
 * ("R"). It then applies the firmware, missing and model passes in that order, and any of them can
 * stop the run. ResetDrive runs as a session of its own for the reset after a halt.
 */
#include "link/execute.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "linecode/checks.h"
#include "link/hubcheck.h"
#include "link/hubreports.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/version.h"

namespace kav {

namespace {

const QString kAppName = QString::fromLatin1(kAppTitle);
// Seconds allowed for the answer to "E"; the reset instead gets 6 s for all ten exchanges
// together.
constexpr double kExecTimeout = 1.0;
constexpr double kResetTimeout = 6.0;
constexpr int kResetCount = 10;

QString Num(int v) { return QString::number(v); }

}  // namespace

ScannedModels ReadDriveScan(const QByteArray& reply, int axisCount) {
  ScannedModels r;
  // Stops at eight axes or at the end of the reply. For three axes and a 5-byte reply, only axes 0
  // and 1 are filled, and axis 2 keeps 0 in both arrays.
  for (int i = 0; i < axisCount && i < 8 && 2 * i + 1 < reply.size(); ++i) {
    r.expected[i] = static_cast<uint8_t>(reply[2 * i]);
    r.found[i] = ModelFromDriveCode(static_cast<uint8_t>(reply[2 * i + 1]));
  }
  return r;
}

float RevisionOf(const QByteArray& triple) {
  if (triple.isEmpty()) return 0;
  // The first digit, a point, then the next two digits: "189" reads as "1.89", which gives 1.89.
  const QString text = QString::fromLatin1(triple.left(1)) + QLatin1Char('.') + QString::fromLatin1(triple.mid(1, 2));
  return static_cast<float>(LeadingNumber(text));
}

float CSrevision(const AppState& st, int axis) {
  const int m = DriveModelOf(st, axis);
  // The same four drive families that take the set-up lines after a download.
  if (IsTolmModel(m) || IsDspServo(m) || IsDrunModel(m) || IsQuonModel(m)) return 1.00f;
  return 1.89f;
}

std::optional<Message> FirmwarePass(const AppState& st) {
  const int n = AxisCount(st);
  for (int i = 0; i < n; ++i) {
    const float need = CSrevision(st, i);
    const float have = st.Axes.DriveRevision[i];
    // Only an axis whose program uses the change-speed instruction is refused, and the first such
    // axis gives the message.
    if (have < need && ProgHasCS(st, i)) {
      return Message{QStringLiteral("Your program uses a Start/Stop Change Speed instruction on ") +
                         st.Axes.AxisName[i] + QStringLiteral(". ") +
                         QStringLiteral("This instruction requires drive firmware version ") +
                         FormatPattern(need, QStringLiteral("##0.00")) + QStringLiteral(" or later. ") +
                         QStringLiteral("Your drive has version") + QLatin1Char(' ') + SingleText(have) +
                         QStringLiteral("."),
                     QStringLiteral("Old Firmware"), MsgButtons::Ok, MsgIcon::None};
    }
  }
  return std::nullopt;
}

std::optional<Message> MissingPass(const AppState& st, const ScannedModels& scan) {
  const int n = std::min<int>(AxisCount(st), 8);
  for (int i = 0; i < n; ++i) {
    // A zero expected model means no drive is wanted on that port; a zero found model is reported
    // as a drive that is not responding.
    if (scan.expected[i] == 0 || scan.found[i] != 0) continue;
    const QString port = Num(i + 1);
    const QString text =
        i == 0 ? QStringLiteral("The drive connected to port 1 is not responding.  You must have a drive on port 1.")
               : QStringLiteral("The drive connected to port ") + port +
                     QStringLiteral(" is not responding.  If you don't plan to use a drive on port ") + port +
                     QStringLiteral(" then change the model of drive ") + port +
                     QStringLiteral(" to \"none\", and download.");
    return Message{text, QStringLiteral("Missing drive"), MsgButtons::Ok, MsgIcon::None};
  }
  return std::nullopt;
}

std::vector<Message> ModelPass(const AppState& st, const ScannedModels& scan) {
  std::vector<Message> out;
  const int n = std::min<int>(AxisCount(st), 8);
  for (int i = 0; i < n; ++i) {
    const int found = scan.found[i];
    const int expected = scan.expected[i];
    // A Quon drive is accepted whatever model was expected, as is any axis that expects no drive.
    if (IsQuonModel(found) || found == expected || expected == 0) continue;
    const QString port = Num(i + 1);
    out.push_back(Message{QStringLiteral("The drive connected to port ") + port + QStringLiteral(" is a ") +
                              DriveModelName(found) + QStringLiteral(".  Your program expects drive ") + port +
                              QStringLiteral(" to be a ") + DriveModelName(expected) +
                              QStringLiteral(".  Do you want to run anyway?"),
                          QStringLiteral("Wrong drive"), MsgButtons::YesNo, MsgIcon::None});
  }
  return out;
}

void ScanDrivesRV(HubExchange& ex, AppState& st) {
  const int n = AxisCount(st);
  ex.FlushInput();
  const ReceiveEventsOff off(ex, ReceiveEventsOff::After::On);
  ex.SendCommand("R");
  // Three bytes per axis. More may arrive, and the single read after the count takes them all.
  const auto reply = ex.WaitBuffered(3 * n, HubExchange::Count::AtLeast, kAckTimeout);
  if (!reply) {
    TellFailure(ex, st,
                QStringLiteral("The Ombrix Hub is not responding (R).  Is it connected to the right port and "
                               "turned on?"),
                kAppName, MsgIcon::Question);
  } else {
    // Axis i's triple starts at byte 3 * i. A reply that stops short gives empty triples past its
    // end, and these read as 0.
    for (int i = 0; i < n; ++i) st.Axes.DriveRevision[i] = RevisionOf(reply->mid(3 * i, 3));
  }
}

bool AllDrivesOK(HubExchange& ex, AppState& st) {
  const int n = AxisCount(st);
  ex.FlushInput();
  const ReceiveEventsOff off(ex, ReceiveEventsOff::After::On);
  ex.SendCommand("D");
  const auto reply = ex.WaitBuffered(2 * n, HubExchange::Count::AtLeast, kAckTimeout);
  if (!reply) {
    TellFailure(ex, st,
                QStringLiteral("The Ombrix Hub is not responding to the D command.  Is it connected to the "
                               "right port and turned on?"),
                kAppName, MsgIcon::Question);
    return false;
  }
  // Decoded before ScanDrivesRV flushes the input and sends "R", because that flush would drop
  // anything still unread.
  const ScannedModels scan = ReadDriveScan(*reply, n);
  ScanDrivesRV(ex, st);
  // Without the port the drives cannot run; the link has said why.
  if (ex.PortLost()) return false;
  if (auto refusal = FirmwarePass(st)) {
    st.Messages().Show(*refusal);
    return false;
  }
  if (auto refusal = MissingPass(st, scan)) {
    st.Messages().Show(*refusal);
    return false;
  }
  // Asks each wrong-drive question in turn; any answer other than Yes stops the run at that axis.
  for (const Message& q : ModelPass(st, scan))
    if (st.Messages().Show(q) != MsgResult::Yes) return false;
  return true;
}

void ResetDrive(HubExchange& ex, AppState& st, const std::function<void()>& yield) {
  if (yield) yield();
  const TransferSession session(st, &ex, TransferSession::Lock::None);
  // When another holder has the link, the reset does nothing and shows nothing.
  if (!session.Open()) return;
  // One clock for all ten exchanges.
  const double t0 = ex.Clock().Now();
  // Each read must be exactly "Y"; any other read is dropped and the wait goes on.
  const auto isAck = [](const QByteArray& read) { return read == QByteArray(1, HubAck); };
  for (int k = 0; k < kResetCount; ++k) {
    ex.SendCommand("R");
    // Every wait is measured from the one t0, so all ten answers must come within 6 s of the first
    // send.
    if (!ex.WaitRead(isAck, t0, kResetTimeout)) {
      TellFailure(ex, st,
                  QStringLiteral("I sent the reset command to the drive, but it did not respond.  Please "
                                 "reset the drive manually by turning it off."),
                  QStringLiteral("Can't reset"), MsgIcon::Exclamation);
      return;
    }
  }
}

namespace {

// "S", the hub check, the drive checks, "E" and the hub's answer, in one
// session; the answer read, or nothing when the execute ends here (its
// message has been shown). The session ends before the run window opens:
// the run and a reset after a halt are work of their own.
std::optional<QByteArray> StartRun(HubExchange& ex, AppState& st) {
  const TransferSession session(st, &ex, TransferSession::Lock::None);
  if (!session.Open()) return std::nullopt;
  // No reply is awaited for "S"; CheckDrive flushes the input before sending its own command.
  ex.SendCommand(HubCommand::Stop);
  const QByteArray check = CheckDrive(ex, st);
  // CheckDrive has already told the user when the hub stayed silent.
  if (check.isEmpty()) return std::nullopt;
  if (!AllDrivesOK(ex, st)) return std::nullopt;
  ex.SendCommand("E");
  // Set again from the check reply's first byte once the drive checks have passed.
  st.HubFirmware = FirmwareFromCode(static_cast<uint8_t>(check[0]));

  // The answer is "X" or "M"; when the hub's first message came in the
  // same read, the rest goes to the receive handling. A read that does not
  // start with the answer is dropped.
  const auto isAnswer = [](const QByteArray& read) {
    return !read.isEmpty() && (read[0] == 'M' || read[0] == 'X');
  };
  // The 1 s counts from now, after "E" has been written.
  const auto answered = ex.WaitRead(isAnswer, ex.Clock().Now(), kExecTimeout);
  if (!answered) {
    TellFailure(ex, st,
                QStringLiteral("The Ombrix Hub is not responding to the execute (E) command.  Is it connected "
                               "to the right port and turned on?"),
                kAppName, MsgIcon::Question);
  }
  return answered;
}

}  // namespace

void ExecuteClicked(HubExchange& ex, AppState& st, const ExecuteHooks& hooks) {
  // Goes on only if the program is unchanged or the user answers Yes.
  if (IsSet(st.ProgChanged) &&
      st.Messages().Show(QStringLiteral("You have changed your program since the last time you downloaded it.  Do "
                                       "you want to execute anyway?"),
                        kAppName, MsgButtons::YesNo, MsgIcon::None) != MsgResult::Yes)
    return;
  const auto answered = StartRun(ex, st);
  if (!answered) return;
  const QByteArray& read = *answered;
  // Safe to index, because the accepted read is never empty.
  const char answer = read[0];
  const QByteArray rest = read.mid(1);
  // Handed on before the run window opens, since that window blocks until it is hidden.
  if (!rest.isEmpty() && hooks.received) hooks.received(rest);
  // 'X' opens the status window; 'M' opens the panel.
  if (answer == 'X') {
    if (hooks.showStatus) hooks.showStatus();
  } else if (hooks.showPanel) {
    hooks.showPanel();
  }
}

}  // namespace kav
