#pragma once
// The execution (wait) options and the direction of a move line, apart from
// their option buttons.
#include <cstdint>

#include "model/progline.h"

namespace kav {

// "Start move and immediately proceed ..." (OptProceed), "Wait for end of
// THIS move ..." (OptWait), "Wait for end of ALL moves ..." (OptWaitAll).
enum class WaitOption { Proceed, WaitThis, WaitAll };

// ProceedAtOnce set: Proceed; else WaitThisMove set: WaitThis; else WaitAll.
WaitOption LoadWaitOption(const ProgLine& line);
// Proceed sets ProceedAtOnce and leaves WaitThisMove as it was; the others
// clear ProceedAtOnce and set WaitThisMove for WaitThis only.
void StoreWaitOption(WaitOption option, ProgLine& line);

// Direction: 0 is CW; any other stored value shows CCW; OK writes 0 or 1.
inline bool IsCcw(int16_t direction) { return direction != 0; }
inline int16_t DirectionValue(bool ccw) { return ccw ? 1 : 0; }

}  // namespace kav
