#pragma once
#include <QByteArray>
#include <QString>

#include "model/appstate.h"

namespace kav {

// The hub's description of its axes: eight 32-byte AxisRecords, axis 0..7.
using AxisBlock = QByteArray;
using AxisRecord = QByteArray;
inline constexpr int kAxisRecordSize = 32;
inline constexpr int kAxisBlockSize = 8 * kAxisRecordSize;

// The hub's drive family code of a model (byte 7 of an axis record): from
// hub firmware 1.10 on 3 DSP servo, 1 Tolm or Drun, 5 Quon, 0 other; on
// older firmware 1 for every axis.
int DriveFamilyCode(int model, float hubFirmware);

// Steps per unit x 40 / steps per revolution, halves to even (the line code
// carries speeds in 1/40 rev/s); 0 when the axis has no steps per revolution.
int64_t UnitSpeedRatio(const AxisConfig& cfg, int axis);

// A current as whole amperes and hundredths (2.999 gives 2 and 100).
QByteArray CurrentBytes(float amps);

// The 256-byte axis block of a download (SysString): one 32-byte record per
// axis 0..7 from the drive configuration, the limit setting and
// ProgUsesMMI. Sets ServoPeakCurrent of Tolm and Drun axes to half their
// motor current and of Quon axes to their idle current, as it sends them.
// Names longer than their fields are cut; a steps per revolution of 0 sends a
// speed ratio of 0.
AxisBlock SysString(AppState& st);

// Whether an uploaded axis block holds only values the configuration can
// take; otherwise `why` says which value is out of range.
bool AxisBlockValid(const AxisBlock& block, QString* why);

// The upload's axis step: rebuilds axes 0..7 of the drive configuration and
// the limit setting from a 256-byte block (checked by AxisBlockValid). Sends
// no view notices.
void ReadAxisBlock(const AxisBlock& block, AppState& st);

}  // namespace kav
