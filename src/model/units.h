#pragma once
#include <QString>
#include <cstdint>
#include <optional>

#include "model/axisconfig.h"

namespace kav {

// Axis forms read AxisConfig of axis 0..7; any other axis index reads as an
// axis with no configuration (every member zero).

int32_t StepsPerRev(const AxisConfig& cfg, int axis);

// Conversions. A steps-per-revolution or steps-per-unit of 0 or below (such
// values can come from files or the hub) does not divide: the value is
// returned unchanged.
double UnitsToRevs(double value, const AxisConfig& cfg, int axis);
double RevsToUnits(double value, const AxisConfig& cfg, int axis);
double RevsToUserUnits(double value, const AxisConfig& cfg, int axis);
double StepsToUserUnits(double steps, const AxisConfig& cfg, int axis);

QString FormatDist(double steps, const AxisConfig& cfg, int axis);
QString FormatSpeed(double revsPerSec, const AxisConfig& cfg, int axis);
QString FormatAccel(double revsPerSec2, const AxisConfig& cfg, int axis);
QString UnitsFormatStr(const AxisConfig& cfg, int axis);

// Limits.
inline constexpr int32_t kMinDist = 1;
inline constexpr int32_t kMaxDist = 16000000;
inline constexpr int32_t kMaxAccel = 3000;
float MaxSpeed(const AxisConfig& cfg, int axis);
float MinSpeed(const AxisConfig& cfg, int axis);
int32_t MinAccel(const AxisConfig& cfg, int axis);
void LimitDist(int32_t& value);
void LimitDist(double& value);
void LimitSpeed(float& value, const AxisConfig& cfg, int axis);
void LimitSpeed(double& value, const AxisConfig& cfg, int axis);
void LimitAccel(int32_t& value, const AxisConfig& cfg, int axis);
void LimitAccel(double& value, const AxisConfig& cfg, int axis);

// Small utilities.
double Trunc4(double value);
double ClampTextVal(const QString& text, double min, double max);
// The number a file reader compares with its version gates; no value when
// the text is not a number.
std::optional<float> VersionNumber(const QString& text);

}  // namespace kav
