#pragma once
#include <cstdint>

namespace kav {

// A stored flag: true is -1 and false is 0 wherever a flag is kept, written
// to a file, compared or combined bitwise. Any non-zero value reads as true.
using Flag = int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

constexpr Flag ToFlag(bool b) { return b ? kTrue : kFalse; }
constexpr bool IsSet(Flag f) { return f != 0; }

}  // namespace kav
