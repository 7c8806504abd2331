// The replies the hub and the drives give to the drive window's scan and to
// the drive checks before a run, through the real exchanges on a scripted
// port: every write the tool makes ("S", "C", "D", "H", the "MV" query,
// "0HM", "R", "E") is answered by the next reply of the input, which arrives
// after its own delay (some past the time-outs). Whatever comes, each
// exchange ends within its time-outs with receive events on, the models read
// are codes the drive window knows, the revisions are numbers, and a run
// window opens only after "E".
//
// Input: flags, eight drive-model bytes, a line byte, then the replies, each
// as a delay byte (8 ms steps), a length byte and the bytes. Flags: bit 0
// the drive checks and execute (else the scan), bit 1 the program changed
// since its download, bit 2 the program has a Start/Stop change of speed,
// bits 3-7 the answers to the first questions (set: No).
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "drives/drivescan.h"
#include "fakeport.h"
#include "fuzz_link_rig.h"
#include "linecode/movecode.h"
#include "model/axisconfig.h"
#include "model/models.h"
#include "scan_replies_execute.h"

using namespace kav;
using kav::fuzz::Require;

namespace {

// Replies that stay inside the time-outs a whole scan or check allows.
constexpr double kLongestExchange = 40.0;

bool KnownScanModel(int m) { return (m >= 0 && m <= 50) || m == 100; }

void CheckScan(HubExchange& ex, const AppState& st, const std::array<int16_t, 8>& models,
               const ScanResult& r) {
  Require(ex.RThreshold() == 1);
  for (int16_t m : models) Require(KnownScanModel(m));
  if (!r.panelShown) return;
  const int axes = AxisCountVar(st);
  for (int a = 0; a < axes; ++a) {
    const PortLabel& l = r.labels[PortLabelIndex(a, r.tresk)];
    Require(!l.text.isEmpty());
    Require(l.visible == (l.text != u"none"));
  }
  if (r.tresk)
    for (int k = 1; k < 8; k += 2) Require(!r.labels[k].visible && r.labels[k].text == u"none");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kav::fuzz::InputReader in(data, size);
  const uint8_t flags = in.Byte();

  test::FakeClock clock;
  test::FakePort port(clock);
  HubExchange ex(port, clock);
  ex.SetRThreshold(1);
  kav::fuzz::FuzzMessages msgs;
  msgs.answers = flags >> 3;
  AppState st;
  st.messages = &msgs;
  InitHardware(st.Axes);
  InitProg(st);
  for (int a = 0; a < 8; ++a) st.Axes.DriveModel[a] = static_cast<int16_t>(in.Byte() % 51);
  const uint8_t line = in.Byte();
  if (flags & 4) {
    ProgLine& p = st.Prog[line % kLineCount];
    p.InstType = kStartStop;
    p.SubType = kChangeSpeed;
    p.Axis = static_cast<int16_t>(line % 8);
  }
  st.ProgChanged = (flags & 2) ? kTrue : kFalse;
  int writes = 0;
  port.onWrite = [&](const QByteArray&) {
    ++writes;
    const double delay = in.Byte() * 0.008;
    const QByteArray reply = in.Piece();
    if (!reply.isEmpty()) port.Arrive(delay, reply);
  };

  const double t0 = clock.now;
  if (flags & 1) {
    kav::fuzz::ExecuteAndCheck(ex, st, port);
  } else {
    std::array<int16_t, 8> models{};
    const ScanResult r = ScanDrives(ex, st, models, {});
    CheckScan(ex, st, models, r);
  }
  Require(clock.now - t0 < kLongestExchange);
  Require(writes < 64);
  return 0;
}
