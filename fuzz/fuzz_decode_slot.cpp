// Decode of any 32-byte slot under any axis configuration and pool contents
// must stay inside the slot and the pool, and what it writes must compile
// again without reading outside the program. The program the runs build up
// line by line then goes through the download checks, which must word their
// messages without reading outside the program, the axes or the names.
//
// Input layout: 32 slot bytes, 1 line byte, 8 drive-model bytes, 1 firmware
// byte, 1 hub-model byte, then the pool (any length).
#include <cstddef>
#include <cstdint>

#include "defaultstate.h"
#include "linecode/checks.h"
#include "linecode/downloadcommand.h"
#include "linecode/linecode.h"
#include "model/appstate.h"
#include "model/axisconfig.h"
#include "scriptedmessages.h"

namespace {

kav::AppState& State() {
  static kav::AppState st = kav::test::DefaultState();
  return st;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHead = 32 + 1 + 8 + 1 + 1;
  if (size < kHead) return 0;
  kav::AppState& st = State();
  const int line = data[32] % kav::kLineCount;
  for (int a = 0; a < 8; ++a) st.Axes.DriveModel[a] = data[33 + a];
  st.HubFirmware = data[41] / 100.0f + 1.0f;
  st.HubModel = data[42] & 1;
  // The pool as its own allocation, so reading past it is caught.
  st.StringPool = QByteArray(reinterpret_cast<const char*>(data + kHead), static_cast<qsizetype>(size - kHead));
  const QByteArray slot(reinterpret_cast<const char*>(data), 32);
  kav::Decode(st, slot, line);
  // The decoded record goes out again the way a download would send it.
  kav::FitReport fit;
  st.StringPool.clear();
  st.PoolLen = 0;
  const QByteArray code = kav::Compile(st, line, &fit);
  if (code.isEmpty() || code.size() > 32) __builtin_trap();
  (void)kav::ResetLoopTargetsOK(st);
  (void)kav::BranchTargetsOK(st);
  kav::ScriptedMessages msg;
  (void)kav::CheckProgram(st, msg);
  return 0;
}
