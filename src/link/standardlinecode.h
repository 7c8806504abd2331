#pragma once
#include "link/linecodefns.h"

namespace kav {

// The program's line code (linecode/linecode.h).
LineCodeFns StandardLineCode();

}  // namespace kav
