/*
 * Scans the drives behind the hub and turns the replies into port labels for the scan panel.
 * ScanDrives holds a TransferSession, stops the hub, runs the silent and the full drive checks and
 * stores the hub firmware they report. It then runs ScanDrivesMN, which sends "D", reads one model
 * code per axis and asks some drives "MV" through router mode. Only if that step ends Done does
 * ScanDrivesRV send "R" and append each axis's revision to its label. Labels land in a ScanResult
 * at PortLabelIndex, and a lost port overrides any other end.
 */
#include "drives/drivescan.h"

#include <QLocale>
#include <cmath>

#include "link/hubcheck.h"
#include "model/messages.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/version.h"

namespace kav {

namespace {

// Takes the three characters at from, reads them with LeadingNumber and rounds halves to even into
// an int; near the end of the reply the slice is shorter and is read as far as it goes.
int NumberField(const QByteArray& text, int from) {
  return static_cast<int>(RoundHalfEven(LeadingNumber(QString::fromLatin1(text.mid(from, 3)))));
}

// Only the letters "F" and "B" count as the second variant; any other letter counts as the first.
bool IsSecondVariant(const QString& letter) { return letter == u"F" || letter == u"B"; }

// Reports a step that got no reply, under the app title with the question icon.
void NotResponding(const HubExchange& ex, AppState& st, const QString& text) {
  TellFailure(ex, st, text, QString::fromLatin1(kAppTitle), MsgIcon::Question);
}

}  // namespace

// Works on a copy cut just after the first carriage return, so bytes after it never reach the
// fields. Each field is read only when at least one byte follows it: the firmware number comes
// from bytes 1..3, its letter from byte 4, the model number from 5..7 and the model letter from 8.
// A 6-byte reply such as "x105A\r" fills the firmware number and letter and leaves both model
// fields at their defaults.
MvFields ParseMvReply(const MvReply& collected) {
  MvReply r = collected;
  const int cr = r.indexOf('\r');
  if (cr >= 0) r.truncate(cr + 1);
  MvFields f;
  const int n = static_cast<int>(r.size());
  if (n > 4) f.firmwareNumber = NumberField(r, 1);
  if (n > 5) f.firmwareLetter = QString::fromLatin1(r.mid(4, 1));
  if (n > 8) f.modelNumber = NumberField(r, 5);
  if (n > 9) f.modelLetter = QString::fromLatin1(r.mid(8, 1));
  return f;
}

// Each axis has two bytes and its code is the second, so axis 0 reads byte 1 and axis 3 reads byte
// 7; a negative axis or a reply too short for that byte gives 100.
int16_t ScanModelAt(const DriveScanBytes& reply, int axis) {
  const int at = 2 * axis + 1;
  if (axis < 0 || at >= reply.size()) return 100;
  return ModelFromDriveCode(static_cast<uint8_t>(reply[at]));
}

// Three bytes per axis: the first becomes the whole part and the next two the part after the dot,
// so axis 1 reads bytes 3..5. A reply too short for all three bytes gives an empty text.
QString RevisionAt(const RevisionBytes& reply, int axis) {
  const int at = 3 * axis;
  if (axis < 0 || at + 3 > reply.size()) return {};
  return QString::fromLatin1(reply.mid(at, 1)) + u'.' + QString::fromLatin1(reply.mid(at + 1, 2));
}

// Divides by 100 and prints the shortest decimal that reads back as the same double, so 120 gives
// "1.2" and 7 gives "0.07".
QString FirmwareNumberText(int number) {
  return QString::number(number / 100.0, 'g', QLocale::FloatingPointShortest);
}

PortLabel ShowDrive(int model) {
  if (model == 0) return {QStringLiteral("none"), false, false};
  if (model >= 1 && model <= 50) return {DriveModelName(model), true, true};
  return {QStringLiteral("?"), true, true};
}

// Only MV model numbers 50 and 49 give a name, those of models 44 and 46, followed by the variant
// digit from the model letter. Any other number shows "?" with no digit. The firmware number and
// letter follow either way; a named label already carries the firmware and takes no revision,
// while a "?" label still takes one.
PortLabel ShowDriveQuon(const MvFields& mv) {
  QString name;
  bool named = true;
  if (mv.modelNumber == 50) name = DriveModelName(44);
  else if (mv.modelNumber == 49) name = DriveModelName(46);
  else {
    name = QStringLiteral("?  ");
    named = false;
  }
  if (named) name += IsSecondVariant(mv.modelLetter) ? QStringLiteral("2  ") : QStringLiteral("1  ");
  return {name + FirmwareNumberText(mv.firmwareNumber) + mv.firmwareLetter, true, !named};
}

// The MV model number goes through ModelFromDriveCode. Codes 44..50 take no revision because the
// firmware is already shown; other codes still take one.
PortLabel ShowDrivePelm(const MvFields& mv) {
  const int model = ModelFromDriveCode(mv.modelNumber);
  return {DriveModelName(model) + QStringLiteral("  ") + FirmwareNumberText(mv.firmwareNumber) +
              mv.firmwareLetter,
          true, !(model >= 44 && model <= 50)};
}

// Visible but takes no revision, so the label ends with the firmware-unknown note.
PortLabel ShowDriveNoFirmware(int model) {
  return {DriveModelName(model) + QStringLiteral("  firmware unknown"), true, false};
}

// Labels that carry the firmware, and "none" labels, stay as they are. Every other label gets " -
// v" and the revision text, which is empty when the "R" reply was too short.
void ShowRev(PortLabel& label, const QString& revision) {
  if (!label.takesRevision || label.text == u"none") return;
  label.text += QStringLiteral(" - v") + revision;
}

// Starts from the hub's code (46 or 47 set the edition flag, 45 or 47 the variant flag), lets the
// MV model number and letter override each flag, and rebuilds the code as 44 or 46, plus 1 for the
// second variant. Example: hub code 44 with MV model 49 and letter "B" gives 46 + 1 = 47; with an
// MV number other than 50 or 49 and no letter, 44 stays 44.
int16_t QuonModel(int16_t fromHub, const MvFields& mv) {
  bool wEdition = fromHub == 46 || fromHub == 47;
  bool second = fromHub == 45 || fromHub == 47;
  if (mv.modelNumber == 50) wEdition = false;
  else if (mv.modelNumber == 49) wEdition = true;
  if (!mv.modelLetter.isEmpty()) second = IsSecondVariant(mv.modelLetter);
  return static_cast<int16_t>((wEdition ? 46 : 44) + (second ? 1 : 0));
}

// With tresk, axis 2 shows in label 4, and ScanDrivesMN blanks the odd labels.
int PortLabelIndex(int axis, bool tresk) { return tresk ? 2 * axis : axis; }

bool ScanDriveMV(HubExchange& ex, const AppState& st, int address, MvFields& mv, double timeout) {
  // A firmware text below 1.19, as LeadingNumber reads it, means nothing is sent and false is
  // returned with mv untouched.
  if (LeadingNumber(st.DriveVersionText) < 1.19) return false;
  // Router mode passes the command on to the drive; it is left after the loop on every path,
  // before the reply is parsed.
  ex.EnterRouterMode();
  // Receive events stay off for the exchange and return to their earlier state when off leaves
  // scope.
  const ReceiveEventsOff off(ex, ReceiveEventsOff::After::Restore);
  ex.SendCommand(DriveCommand(address, "MV"));
  // Collect until a carriage return arrives or the time is up.
  const double t0 = ex.Clock().Now();
  QByteArray got;
  for (;;) {
    const double t1 = ex.Clock().Now();
    got += ex.ReadInput();
    // Stops at the first carriage return, at the timeout or when the port is lost; ParseMvReply
    // discards anything read after the return.
    if (got.contains('\r') || t1 - t0 > timeout || ex.PortLost()) break;
    const double left = timeout - (t1 - t0);
    // Waits no longer than the time left, rounded up to whole milliseconds plus one more.
    ex.Port().WaitForBytes(static_cast<int>(std::ceil(left * 1000.0)) + 1);
  }
  ex.LeaveRouterMode();
  // Without a carriage return (timeout or lost port) mv keeps its old values.
  if (!got.contains('\r')) return false;
  mv = ParseMvReply(got);
  return true;
}

void ScanDrivesMN(HubExchange& ex, AppState& st, std::array<int16_t, 8>& scannedModel, ScanResult& out,
                  double mvTimeout) {
  // Stale input is dropped so that the byte count awaited below counts only the "D" reply.
  ex.FlushInput();
  // Receive events are switched on when off leaves scope, on every return path.
  const ReceiveEventsOff off(ex, ReceiveEventsOff::After::On);
  const int axes = AxisCountVar(st);
  ex.SendCommand("D");
  // At least two bytes per configured axis, the layout ScanModelAt reads.
  const auto reply = ex.WaitBuffered(2 * axes, HubExchange::Count::AtLeast, kAckTimeout);
  if (!reply) {
    NotResponding(ex, st, QStringLiteral("The Ombrix Hub is not responding.  Is it connected to the right port and turned on?"));
    // With no reply, panelShown stays false and ScanDrives skips the "R" step.
    out.end = ScanResult::End::NoDriveReply;
    return;
  }
  // Hub model index 1 selects the layout with every second label; out.tresk keeps the choice so
  // that ScanDrivesRV puts revisions on the same labels.
  const bool tresk = HubModelIndex(st) == 1;
  out.panelShown = true;
  out.tresk = tresk;
  for (int a = 0; a < axes; ++a) {
    const int16_t model = ScanModelAt(*reply, a);
    // The hub's code is stored first; for IsQuonModel drives that answer MV, QuonModel's code
    // replaces it.
    scannedModel[a] = model;
    PortLabel& label = out.labels[PortLabelIndex(a, tresk)];
    if (IsQuonModel(model) || IsPelmModel(model)) {
      MvFields mv;
      // MV addresses are 1-based, so axis 0 is drive 1. Each query can take up to mvTimeout, so
      // the scan lasts longer for each such drive.
      if (!ScanDriveMV(ex, st, a + 1, mv, mvTimeout)) {
        label = ShowDriveNoFirmware(model);
      } else if (IsQuonModel(model)) {
        label = ShowDriveQuon(mv);
        scannedModel[a] = QuonModel(model, mv);
      } else {
        label = ShowDrivePelm(mv);
      }
    } else {
      label = ShowDrive(model);
    }
  }
  // On this layout the odd labels belong to no axis and become hidden "none" labels with no
  // revision.
  if (tresk)
    for (int k = 1; k < 8; k += 2) out.labels[k] = {QStringLiteral("none"), false, false};
  out.end = ScanResult::End::Done;
}

void ScanDrivesRV(HubExchange& ex, AppState& st, ScanResult& out) {
  ex.FlushInput();
  const ReceiveEventsOff off(ex, ReceiveEventsOff::After::On);
  const int axes = AxisCountVar(st);
  ex.SendCommand("R");
  // Three bytes per axis, the layout RevisionAt reads.
  const auto reply = ex.WaitBuffered(3 * axes, HubExchange::Count::AtLeast, kAckTimeout);
  if (!reply) {
    NotResponding(ex, st, QStringLiteral("The Ombrix Hub is not responding (R).  Is it connected to the right port and turned on?"));
    // The labels from the "D" step stay, without revisions, and panelShown remains true.
    out.end = ScanResult::End::NoRevisions;
    return;
  }
  // Uses out.tresk from the "D" step, so each revision lands on its model's label.
  for (int a = 0; a < axes; ++a) ShowRev(out.labels[PortLabelIndex(a, out.tresk)], RevisionAt(*reply, a));
}

ScanResult ScanDrives(HubExchange& ex, AppState& st, std::array<int16_t, 8>& scannedModel,
                      const ScanHooks& hooks, double mvTimeout) {
  ScanResult out;
  const TransferSession session(st, &ex, TransferSession::Lock::None);
  // If another session holds the link, Open fails and the default NoHub result returns with no
  // panel.
  if (!session.Open()) return out;
  ex.SendCommand(HubCommand::Stop);
  // An empty silent check also ends the scan as NoHub.
  if (SilentCheckDrive(ex, st).isEmpty()) return out;
  const QByteArray r = CheckDrive(ex, st);
  if (r.size() < 2) return out;  // the check has told the user
  // The window shows or hides rows 5..8 before any label is filled; each hook may be empty.
  if (HubModelIndex(st) == 1) {
    if (hooks.hideDrives5678) hooks.hideDrives5678();
  } else if (hooks.showDrives5678) {
    hooks.showDrives5678();
  }
  // The first check byte sets the hub firmware, and its text is what ScanDriveMV compares with
  // 1.19, so it must be set before ScanDrivesMN.
  st.HubFirmware = FirmwareFromCode(static_cast<uint8_t>(r[0]));
  st.DriveVersionText = FirmwareText(st.HubFirmware);
  st.View().FirmwareTextChanged();
  ScanDrivesMN(ex, st, scannedModel, out, mvTimeout);
  // "R" is sent only after a complete "D" step.
  if (out.end == ScanResult::End::Done) ScanDrivesRV(ex, st, out);
  if (ex.PortLost()) {
    // What the lost port left half-read is not shown; the link has said why.
    out.end = ScanResult::End::PortLost;
    out.panelShown = false;
  }
  return out;
}

}  // namespace kav
