/*
 * Runs the Execute click on the scripted port and aborts unless receive events end on, at most one
 * run window opens, and every drive revision is finite.
 */
#include "scan_replies_execute.h"

#include <cmath>

#include "fuzz_link_rig.h"
#include "link/execute.h"

namespace kav::fuzz {

void ExecuteAndCheck(HubExchange& ex, AppState& st, test::FakePort& port) {
  int windows = 0;
  bool afterE = false;
  ExecuteHooks hooks;
  hooks.showStatus = [&] {
    ++windows;
    // A window that opens before any "E" was written fails the check below.
    afterE = port.written.contains('E');
  };
  hooks.showPanel = hooks.showStatus;
  ExecuteClicked(ex, st, hooks);
  Require(ex.RThreshold() == 1);
  Require(windows <= 1 && afterE == (windows == 1));
  for (float r : st.Axes.DriveRevision) Require(std::isfinite(r));
}

}  // namespace kav::fuzz
