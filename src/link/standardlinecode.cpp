/*
 * Wraps the line code's Compile and Decode in a LineCodeFns, so a link reaches them only through
 * these function objects.
 */
#include "link/standardlinecode.h"

#include "linecode/linecode.h"

namespace kav {

LineCodeFns StandardLineCode() {
  LineCodeFns fns;
  fns.compile = [](AppState& st, int line) { return Compile(st, line); };
  fns.decode = [](AppState& st, QByteArrayView slot, int line) { Decode(st, slot, line); };
  return fns;
}

}  // namespace kav
