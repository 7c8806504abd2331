#pragma once
#include <QByteArray>
#include <QString>

#include "link/hubexchange.h"
#include "link/linecodefns.h"
#include "link/progress.h"
#include "model/appstate.h"

namespace kav {

// The hub's stored program as an upload receives it (HubImage): the line
// slots, the axis block, the string pool area and the checksum.
using HubImage = QByteArray;
inline constexpr int kImageLines = 200;
inline constexpr int kLineSlotSize = 32;
inline constexpr int kAxisBlockOffset = kImageLines * kLineSlotSize;  // 6400
inline constexpr int kPoolOffset = kAxisBlockOffset + 256;           // 6656
inline constexpr int kPoolAreaSize = 1536;
inline constexpr int kImageBodySize = kPoolOffset + kPoolAreaSize;   // 8192
inline constexpr int kImageSize = kImageBodySize + 2;                // with the checksum
inline constexpr double kUploadTimeout = 5.0;

enum class UploadOutcome { Done, TimedOut, BadChecksum, BadValues, PortLost };

// Whether a decoded line holds only values the program can use (type code,
// axis, branch targets, panel variables, prompt kind); otherwise `why` says
// which.
bool UploadedLineValid(const ProgLine& line, QString* why);

// Builds the program, the configuration and the limit setting from a
// complete image (checksum already checked) into `into`, which starts as a
// copy of the current state. False, with `why`, when a value is out of range.
bool RebuildFromImage(const HubImage& image, AppState& into, const LineCodeFns& lc, QString* why);

// The program upload (the UploadSequence, "U"): receives the 8194-byte image, checks its sum and
// every value in it, and only then replaces the string pool, the drive
// configuration, the limit setting and the 200 lines, redraws the listing
// and clears ProgChanged. On any failure the user is told (by the link alone
// when the port went away) and nothing in the program changes. Yields on every poll and after every redrawn line; leaves
// receive events on.
UploadOutcome UploadProg(HubExchange& ex, AppState& st, const LineCodeFns& lc, const TransferUi& ui);

}  // namespace kav
