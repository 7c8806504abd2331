/*
 * Maps a line's two wait flags to the three-way WaitOption and back; on load ProceedAtOnce wins
 * over WaitThisMove.
 */
#include "dialogs/common/moveoptions.h"

#include "model/flags.h"

namespace kav {

WaitOption LoadWaitOption(const ProgLine& line) {
  if (IsSet(line.ProceedAtOnce)) return WaitOption::Proceed;
  if (IsSet(line.WaitThisMove)) return WaitOption::WaitThis;
  return WaitOption::WaitAll;
}

void StoreWaitOption(WaitOption option, ProgLine& line) {
  if (option == WaitOption::Proceed) {
    line.ProceedAtOnce = kTrue;
    return;
  }
  // A reload gives Proceed while ProceedAtOnce is set, whatever WaitThisMove holds.
  line.ProceedAtOnce = kFalse;
  line.WaitThisMove = option == WaitOption::WaitThis ? kTrue : kFalse;
}

}  // namespace kav
