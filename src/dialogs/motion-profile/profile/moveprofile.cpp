/*
 * Works out a feed move's speed profile from the dialog's values. Quantities converts the inputs
 * to steps, steps/s and steps/s² and computes each speed's ramp distances. AnalyseMove refuses
 * moves that use panel variables or have invalid values, then picks a single-speed triangle or
 * trapezoid, or a change-of-speed case from ChooseSpeedChangeCase. The chosen Plot function builds
 * the table rows and ramps, and ShowShape formats the rows and samples the ramps into the graph
 * points.
 */
#include "dialogs/motion-profile/profile/moveprofile.h"

#include <algorithm>
#include <cmath>

#include "model/numconv.h"
#include "model/units.h"

namespace kav {

// The row counts match the shapes: a triangle has 3 rows, a trapezoid 4, TriTrap 5 and DblTrap 6.
std::vector<QString> StatCaptions(int rows) {
  switch (rows) {
    case 3: return {"Accel", "Decel", "Total"};
    case 4: return {"Accel", "at Speed", "Decel", "Total"};
    case 5: return {"Accel", "Decel", "at Speed2", "Final Decel", "Total"};
    case 6: return {"Accel", "at Speed", "Decel", "at Speed2", "Final Decel", "Total"};
    default: return {};
  }
}

QString CantAnalyseText(ProfileCase why) {
  // Every reason other than NoResolution, Refused included, gets the panel-variable text.
  if (why == ProfileCase::NoResolution)
    return QStringLiteral(
        "Analysis of this move can't be done, because the axis has no valid steps per revolution.");
  return QString::fromLatin1(kPanelVariableText);
}

QString TimeText(double seconds) { return FormatPattern(seconds, QStringLiteral("####0.000")); }

// For example, spr 200 and speedBar 400 give speed1 10 rev/s and V1 2000 steps/s. An accelBar of
// 10 gives a = 2000 steps/s², so da1 = 2000²/(2·2000) = 1000 steps. When the result is not valid,
// the ramp distances are left at 0.
MoveQuantities Quantities(const MoveInput& in, const AxisConfig& cfg, bool& valid) {
  MoveQuantities q;
  q.spr = StepsPerRev(cfg, in.axis);
  q.speed1 = in.speedBar / 40.0;
  q.V1 = q.spr * q.speed1;
  q.speed2 = in.speed2;
  q.V2 = q.spr * static_cast<double>(in.speed2);
  q.a = q.spr * static_cast<double>(in.accelBar);
  q.d = q.spr * static_cast<double>(in.decelBar);
  // The values the distance clean-ups would give.
  q.D = std::clamp<double>(in.dist, kMinDist, kMaxDist);
  // The second distance cannot pass the clamped first distance.
  q.D2 = std::clamp<double>(in.dist2, kMinDist, q.D);
  valid = q.spr > 0 && q.V1 > 0 && q.a > 0 && q.d > 0 && std::isfinite(q.V2);
  if (!valid) return q;
  // A second speed that reads as the first but for the single precision it
  // is kept in counts as the first.
  if (q.V2 > q.V1 && q.V2 <= q.V1 * (1 + 1e-6)) q.V2 = q.V1;
  // Each ramp distance is v²/(2·rate), the distance needed to reach that speed from rest or to
  // stop from it.
  q.da1 = q.V1 * q.V1 / (2 * q.a);
  q.dd1 = q.V1 * q.V1 / (2 * q.d);
  q.da2 = q.V2 * q.V2 / (2 * q.a);
  q.dd2 = q.V2 * q.V2 / (2 * q.d);
  return q;
}

ProfileCase ChooseSpeedChangeCase(const MoveQuantities& q) {
  // Tests run in this order. The first case applies when even the second speed cannot be reached
  // and left again within D.
  if (q.D < q.da2 + q.dd2) return ProfileCase::V2Tri;
  if (q.D2 < q.da2) return ProfileCase::V2Trap;
  // The first speed cannot be reached. D·d/(a+d) is where a full-length triangle peaks (D/2 when a
  // = d). A change point past that peak leaves only the triangle.
  if (q.D < q.da1 + q.dd1) return q.D2 > q.D * q.d / (q.a + q.d) ? ProfileCase::V2Tri : ProfileCase::TriTrap;
  // The change point falls inside the first speed's final deceleration.
  if (q.D - q.D2 < q.dd1) return ProfileCase::V1Trap;
  if (q.D2 > q.da1) return ProfileCase::DblTrap;
  return ProfileCase::TriTrap;
}

namespace {

Ramp Up(double t0, double dur, double a) { return Ramp{t0, dur, 0, 0, a, +1}; }
Ramp Down(double t0, double dur, double v0, double x0, double d) { return Ramp{t0, dur, v0, x0, d, -1}; }

// The peak vp makes the two ramps cover D exactly: vp²/2a + vp²/2d = D. For example, a = d = 2000
// and D = 1000 give vp = √2,000,000 ≈ 1414 steps/s.
ProfileShape Triangle(const MoveQuantities& q, ProfileCase kase) {
  ProfileShape s;
  s.kase = kase;
  const double vp = std::sqrt(2 * q.a * q.d * q.D / (q.a + q.d));
  const double xa = vp * vp / (2 * q.a), xd = vp * vp / (2 * q.d);
  const double ta = vp / q.a, td = vp / q.d;
  s.total = ta + td;
  s.rows = {{ta, xa}, {td, xd}, {s.total, q.D}};
  s.peakRevs = vp / q.spr;
  s.ramps = {Up(0, ta, q.a), Down(ta, td, vp, xa, q.d)};
  return s;
}

// A trapezoid at speed v (steps/s) whose ramps take da and dd.
ProfileShape Trapezoid(const MoveQuantities& q, double v, double peakRevs, ProfileCase kase) {
  ProfileShape s;
  s.kase = kase;
  // The move cruises at v from the end of the acceleration (da) to p3 = D − dd, taking (p3 − da)/v
  // seconds.
  const double da = v * v / (2 * q.a), dd = v * v / (2 * q.d);
  const double t1 = v / q.a;
  const double p3 = q.D - dd;
  const double t3 = t1 + (p3 - da) / v;
  s.total = t3 + v / q.d;
  s.rows = {{t1, da}, {t3 - t1, p3 - da}, {s.total - t3, q.D - p3}, {s.total, q.D}};
  s.peakRevs = peakRevs;
  s.ramps = {Up(0, t1, q.a), Down(t3, s.total - t3, v, p3, q.d)};
  return s;
}

}  // namespace

ProfileShape PlotTri1(const MoveQuantities& q) { return Triangle(q, ProfileCase::Tri1); }
ProfileShape PlotTrap1(const MoveQuantities& q) { return Trapezoid(q, q.V1, q.speed1, ProfileCase::Trap1); }
ProfileShape PlotV2Tri(const MoveQuantities& q) { return Triangle(q, ProfileCase::V2Tri); }
ProfileShape PlotV2Trap(const MoveQuantities& q) { return Trapezoid(q, q.V2, q.speed2, ProfileCase::V2Trap); }
ProfileShape PlotV1Trap(const MoveQuantities& q) { return Trapezoid(q, q.V1, q.speed1, ProfileCase::V1Trap); }

// The move accelerates to V1 and holds it until D2, then decelerates at d to V2. It holds V2 until
// D − dd2 and then stops. p2 is D2 plus the distance of the V1 to V2 ramp, (V1² − V2²)/2d, written
// here as (V1−V2)²/2d + V2(V1−V2)/d.
ProfileShape PlotDblTrap(const MoveQuantities& q) {
  ProfileShape s;
  s.kase = ProfileCase::DblTrap;
  const double V1 = q.V1, V2 = q.V2;
  const double t1 = V1 / q.a;
  const double t2 = t1 + (q.D2 - q.da1) / V1;
  const double t3 = t2 + (V1 - V2) / q.d;
  const double p2 = q.D2 + (V1 - V2) * (V1 - V2) / (2 * q.d) + V2 * (V1 - V2) / q.d;
  const double p3 = q.D - q.dd2;
  const double t4 = t3 + (p3 - p2) / V2;
  s.total = t4 + V2 / q.d;
  s.rows = {{t1, q.da1}, {t2 - t1, q.D2 - q.da1}, {t3 - t2, p2 - q.D2},
            {t4 - t3, p3 - p2}, {s.total - t4, q.D - p3}, {s.total, q.D}};
  s.ramps = {Up(0, t1, q.a), Down(t2, t3 - t2, V1, q.D2, q.d), Down(t4, s.total - t4, V2, p3, q.d)};
  s.peakRevs = q.speed1;
  return s;
}

// The move accelerates to vp = √(2a·D2), so it is exactly at D2 when it peaks below V1. It then
// decelerates to V2, cruises, and makes the final stop.
ProfileShape PlotTriTrap(const MoveQuantities& q) {
  ProfileShape s;
  s.kase = ProfileCase::TriTrap;
  const double vp = std::sqrt(2 * q.a * q.D2);
  const double t1 = vp / q.a;
  const double t2 = t1 + (vp - q.V2) / q.d;
  const double p2 = q.D2 + vp * (t2 - t1) - q.d * (t2 - t1) * (t2 - t1) / 2;
  const double p3 = q.D - q.dd2;
  const double t3 = t2 + (p3 - p2) / q.V2;
  s.total = t3 + q.V2 / q.d;
  s.rows = {{t1, q.D2}, {t2 - t1, p2 - q.D2}, {t3 - t2, p3 - p2}, {s.total - t3, q.D - p3}, {s.total, q.D}};
  s.peakRevs = vp / q.spr;
  s.ramps = {Up(0, t1, q.a), Down(t1, t2 - t1, vp, q.D2, q.d), Down(t3, s.total - t3, q.V2, p3, q.d)};
  return s;
}

namespace {

// A NaN or infinity anywhere, in the rows, the ramps or the peak, makes ShowShape refuse the whole
// shape.
bool AllFinite(const ProfileShape& s) {
  for (const PhaseRow& r : s.rows)
    if (!std::isfinite(r.time) || !std::isfinite(r.dist)) return false;
  for (const Ramp& r : s.ramps)
    if (!std::isfinite(r.startTime) || !std::isfinite(r.duration) || !std::isfinite(r.startSpeed) ||
        !std::isfinite(r.startDist))
      return false;
  return std::isfinite(s.peakRevs);
}

MoveAnalysis Nothing(ProfileCase why) {
  MoveAnalysis r;
  r.kase = why;
  return r;
}

}  // namespace

ProfileShape SingleSpeedShape(const MoveQuantities& q) {
  // When the two ramps need all of D or more, the first speed is never held.
  if (q.da1 + q.dd1 >= q.D) return PlotTri1(q);
  return PlotTrap1(q);
}

MoveAnalysis ShowShape(const ProfileShape& s, const MoveQuantities& q, const AxisConfig& cfg, int axis,
                       ProfilePoints& pts) {
  // More than 6 rows would overflow the analysis arrays, which hold 6 entries.
  if (s.rows.empty() || s.rows.size() > 6 || !AllFinite(s)) return Nothing(ProfileCase::Refused);
  MoveAnalysis r;
  r.kase = s.kase;
  r.rows = static_cast<int>(s.rows.size());
  for (int k = 0; k < r.rows; ++k) {
    r.phases[k] = s.rows[k];
    r.timeTexts[k] = TimeText(s.rows[k].time);
    r.distTexts[k] = FormatDist(s.rows[k].dist, cfg, axis);
  }
  r.peakRevs = s.peakRevs;
  r.peakSpeed = FormatSpeed(s.peakRevs, cfg, axis);
  // Ramp j writes a block of 11 point slots starting at 11j+1, so two ramps fill points 1..22 and
  // three ramps fill 1..33.
  for (size_t j = 0; j < s.ramps.size(); ++j) SampleRamp(s.ramps[j], q.spr, static_cast<int>(11 * j + 1), pts);
  r.points = static_cast<int>(11 * s.ramps.size());
  return r;
}

MoveAnalysis AnalyseMove(const MoveInput& in, const AxisConfig& cfg, ProfilePoints& pts) {
  // The second distance and second speed matter only when the speed changes. Panel values are
  // checked before resolution, so a move using panel variables reports FromPanel even on an axis
  // with no steps per revolution.
  if (in.distFromMMI || in.speedFromMMI || (in.changeSpeed && (in.dist2FromMMI || in.speed2FromMMI)))
    return Nothing(ProfileCase::FromPanel);
  bool valid = false;
  const MoveQuantities q = Quantities(in, cfg, valid);
  if (!(q.spr > 0)) return Nothing(ProfileCase::NoResolution);
  if (!valid) return Nothing(ProfileCase::Refused);
  if (!in.changeSpeed) return ShowShape(SingleSpeedShape(q), q, cfg, in.axis, pts);

  // A second speed above the first would run the graph back in time.
  if (q.V2 > q.V1) return Nothing(ProfileCase::Refused);
  const ProfileCase kase = ChooseSpeedChangeCase(q);
  ProfileShape s;
  switch (kase) {
    case ProfileCase::V2Tri: s = PlotV2Tri(q); break;
    case ProfileCase::V2Trap: s = PlotV2Trap(q); break;
    case ProfileCase::V1Trap: s = PlotV1Trap(q); break;
    case ProfileCase::DblTrap: s = PlotDblTrap(q); break;
    default: s = PlotTriTrap(q); break;
  }
  // These cases run a stretch at the second speed, which must move.
  const bool needsV2 = kase == ProfileCase::V2Trap || kase == ProfileCase::DblTrap || kase == ProfileCase::TriTrap;
  // These shapes cruise at V2 and divide by it, so a second speed of zero is refused.
  if (needsV2 && !(q.V2 > 0)) return Nothing(ProfileCase::Refused);
  return ShowShape(s, q, cfg, in.axis, pts);
}

}  // namespace kav
