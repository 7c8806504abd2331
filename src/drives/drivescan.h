#pragma once
// The scan of the drives connected to the hub: the exchange ("S", the hub
// checks, "D", the drives' "MV" through the pass-through, "R"), the reading
// of the replies and the texts of the port labels.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "link/hubexchange.h"
#include "model/appstate.h"

namespace kav {

inline constexpr double kMvTimeout = 0.1;

// The hub's reply to "D": an unused byte and the drive-type number per axis.
using DriveScanBytes = QByteArray;
// The hub's reply to "R": three digits per axis, d D1 D2 for "d.D1D2".
using RevisionBytes = QByteArray;
// A drive's reply to its address and "MV" through the pass-through.
using MvReply = QByteArray;

// A drive's answer to "MV": firmware number and letter, model number and
// letter. Fields the reply is too short for are 0 or empty.
struct MvFields {
  int firmwareNumber = 0;
  QString firmwareLetter;
  int modelNumber = 0;
  QString modelLetter;
};
// Reads the text received up to and including the first carriage return.
MvFields ParseMvReply(const MvReply& collected);

// The model code of an axis in the "D" reply (byte 2a + 2); 100 when the
// reply is too short or the number unknown.
int16_t ScanModelAt(const DriveScanBytes& driveReply, int axis);
// The revision text of an axis in the "R" reply ("1.05"); empty when short.
QString RevisionAt(const RevisionBytes& revisionReply, int axis);
// A firmware number in its shortest decimal form (105 -> "1.05", 110 -> "1.1").
QString FirmwareNumberText(int number);

// One port label of the scan panel.
struct PortLabel {
  QString text;
  bool visible = false;
  bool takesRevision = true;  // false where the label already carries the firmware
};
PortLabel ShowDrive(int model);
PortLabel ShowDriveQuon(const MvFields& mv);
PortLabel ShowDrivePelm(const MvFields& mv);
// A drive the hub reported but that gave no "MV" answer (or a hub too old to
// ask it through).
PortLabel ShowDriveNoFirmware(int model);
void ShowRev(PortLabel& label, const QString& revision);

// The integrated motor's model code: the edition from the MV model number
// (50 J, 49 W; otherwise that of the hub's code), the variant from the MV
// model letter ("F" or "B": the second; no letter: that of the hub's code).
int16_t QuonModel(int16_t fromHub, const MvFields& mv);

// The label of axis a on the panel: a on Hub Ulvar, 2a on Hub Tresk.
int PortLabelIndex(int axis, bool tresk);

struct ScanResult {
  enum class End { NoHub, NoDriveReply, NoRevisions, Done, PortLost };
  End end = End::NoHub;
  bool panelShown = false;  // the "D" reply came
  bool tresk = false;       // hub model when the panel was shown
  std::array<PortLabel, 8> labels{};
};

// Click of Scan. scannedModel receives the codes of the axes scanned; the
// hooks lay the window out for the hub model the check found.
struct ScanHooks {
  std::function<void()> hideDrives5678;
  std::function<void()> showDrives5678;
};
// mvTimeout: how long a drive has to answer "MV" (tests on a loaded machine
// give it longer). The scan is one TransferSession; nothing is sent while
// another holds the link.
ScanResult ScanDrives(HubExchange& ex, AppState& st, std::array<int16_t, 8>& scannedModel,
                      const ScanHooks& hooks, double mvTimeout = kMvTimeout);

// The steps of the scan, for the tests.
void ScanDrivesMN(HubExchange& ex, AppState& st, std::array<int16_t, 8>& scannedModel, ScanResult& out,
                  double mvTimeout = kMvTimeout);
void ScanDrivesRV(HubExchange& ex, AppState& st, ScanResult& out);
// The pass-through "MV" query of the drive at address 1..8. Returns false
// (and leaves the fields) when nothing is sent or no answer came.
bool ScanDriveMV(HubExchange& ex, const AppState& st, int address, MvFields& mv,
                 double timeout = kMvTimeout);

}  // namespace kav
