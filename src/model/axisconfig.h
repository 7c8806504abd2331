#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "model/flags.h"

namespace kav {

inline constexpr int kAxisSlots = 9;  // axes 0..7; entry 8 is never used

// The drive configuration of the axes, as parallel arrays.
struct AxisConfig {
  std::array<int16_t, kAxisSlots> DriveModel{};
  std::array<int16_t, kAxisSlots> SprCode{};
  std::array<int32_t, kAxisSlots> CustomSpr{};
  std::array<Flag, kAxisSlots> UseUnits{};
  std::array<int32_t, kAxisSlots> StepsPerUnit{};
  std::array<QString, kAxisSlots> UnitName{};
  std::array<QString, kAxisSlots> AxisName{};
  std::array<float, kAxisSlots> MotorCurrent{};
  std::array<int16_t, kAxisSlots> IdleCode{};
  std::array<float, kAxisSlots> ServoContCurrent{};
  std::array<float, kAxisSlots> ServoPeakCurrent{};
  std::array<float, kAxisSlots> RunCurrent{};
  std::array<float, kAxisSlots> AccelCurrent{};
  std::array<float, kAxisSlots> IdleCurrent{};
  std::array<int16_t, kAxisSlots> LimitMode{};
  std::array<float, kAxisSlots> DriveRevision{};
  Flag UnitsSame = kFalse;
  Flag LimitsSame = kFalse;
  Flag SysFlag3 = kFalse;

  bool operator==(const AxisConfig&) const = default;
};

// Sets the defaults of axes 0..7.
void InitHardware(AxisConfig& cfg);

// Limit mode <-> one-character code of the hub's axis block.
QString LimChar(int mode);
int16_t LimDecode(const QString& code);

}  // namespace kav
