// A whole program image as the hub uploads it, with its checksum made right
// so that every image gets past the sum to the axis block and the line
// decoder, through the real upload on a scripted port. The upload either
// takes the image, leaving a program whose every value is in range and whose
// lines compile again and pass the download checks, or refuses it and
// leaves the program as it was.
//
// Input: the image's 8192 bytes (line slots, axis block, pool area); a
// shorter input is filled up with zeros.
#include <cstddef>
#include <cstdint>

#include "fakeport.h"
#include "fuzz_link_rig.h"
#include "linecode/downloadcommand.h"
#include "linecode/linecode.h"
#include "link/standardlinecode.h"
#include "link/upload.h"
#include "model/axisconfig.h"

using namespace kav;
using kav::fuzz::Require;

namespace {

AppState Start() {
  AppState s;
  InitHardware(s.Axes);
  FillMMINames(s);
  InitProg(s);
  s.ProgChanged = kTrue;
  return s;
}

void CheckUploaded(AppState& st) {
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    Require(p.InstType >= 0 && p.InstType <= 31);
    for (int a : {p.Axis, p.JogAxisLR, p.JogAxisUD}) Require(a >= 0 && a <= 8);
    for (int v : {p.MMIVar, p.MMISpeedVar, p.MMIDist2Var, p.MMISpeed2Var}) Require(v >= 0 && v <= 50);
    // A text that a save would not keep as it is never comes in.
    Require(FileKeepsText(p.MsgText));
  }
  for (int j = 0; j < 8; ++j) {
    Require(st.Axes.SprCode[j] >= 0 && st.Axes.SprCode[j] <= 16);
    Require(st.Axes.StepsPerUnit[j] > 0 && st.Axes.CustomSpr[j] > 0);
  }
  Require(st.LimitListIndex >= 0 && st.LimitListIndex <= 2);
  Require(st.LimitBranchLine >= 1 && st.LimitBranchLine <= kLineCount);
  Require(st.StringPool.size() == kPoolAreaSize);
  Require(st.ProgChanged == kFalse);
  // The program goes back to the hub as a download would send it.
  AppState again = st;
  again.StringPool.clear();
  again.PoolLen = 0;
  for (int line = 0; line < kLineCount; ++line) {
    const QByteArray code = Compile(again, line);
    Require(!code.isEmpty() && code.size() <= kLineSlotSize);
  }
  kav::fuzz::FuzzMessages msgs;
  (void)kav::CheckProgram(st, msgs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const LineCodeFns lc = StandardLineCode();
  QByteArray image(reinterpret_cast<const char*>(data), static_cast<qsizetype>(std::min<size_t>(size, kImageBodySize)));
  image.resize(kImageBodySize, '\0');
  const uint16_t sum = ImageChecksum(SumStr(image));
  image.append(static_cast<char>(sum >> 8));
  image.append(static_cast<char>(sum & 0xFF));

  test::FakeClock clock;
  test::FakePort port(clock);
  port.onWrite = [&](const QByteArray& b) {
    if (b == HubCommand::Upload) port.Arrive(0.2, image);
  };
  HubExchange ex(port, clock);
  kav::fuzz::FuzzMessages msgs;
  AppState st = Start();
  st.messages = &msgs;
  const AppState before = st;

  const UploadOutcome o = UploadProg(ex, st, lc, {});
  Require(ex.RThreshold() == 1);
  Require(o == UploadOutcome::Done || o == UploadOutcome::BadValues);
  if (o == UploadOutcome::Done) {
    Require(msgs.shown == 0);
    CheckUploaded(st);
  } else {
    Require(msgs.shown == 1);
    Require(st.Prog == before.Prog && st.Axes == before.Axes && st.StringPool == before.StringPool);
    Require(st.LimitListIndex == before.LimitListIndex && st.LimitBranchLine == before.LimitBranchLine);
    Require(st.ProgChanged == kTrue);
  }
  return 0;
}
