/*
 * Samples a ramp at eleven instants, duration/10 apart, using v = v0 ± a·t and x = x0 + v0·t ±
 * a·t²/2, and skips any index outside the arrays.
 */
#include "dialogs/motion-profile/profile/profilepoints.h"

namespace kav {

void SampleRamp(const Ramp& r, double spr, int first, ProfilePoints& pts) {
  for (int k = 0; k <= 10; ++k) {
    const int i = first + k;
    if (i < 0 || i >= kProfilePointSlots) continue;
    const double dt = k * (r.duration / 10.0);
    const double v = r.startSpeed + r.sign * r.rate * dt;
    const double x = r.startDist + r.startSpeed * dt + r.sign * r.rate * dt * dt / 2.0;
    pts.TimePts[i] = static_cast<float>(r.startTime + dt);
    pts.SpeedPts[i] = static_cast<float>(spr > 0 ? v / spr : 0.0);
    pts.DistPts[i] = static_cast<float>(x);
  }
}

}  // namespace kav
