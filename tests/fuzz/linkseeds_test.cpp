// The kept seeds of the targets that read what comes from the hub reach the
// code they are meant for: messages that frame, replies the scan takes whole,
// images the upload takes.
#include <gtest/gtest.h>

#include "drives/drivescan.h"
#include "fakeport.h"
#include "link/hubmessage.h"
#include "link/standardlinecode.h"
#include "link/upload.h"
#include "keptseeds.h"
#include "model/axisconfig.h"
#include "scriptedmessages.h"
#include "seedfiles.h"

namespace kav {
namespace {

using seeds::Kept;
using seeds::KeptSeeds;

TEST(LinkSeeds, ReceiveStreamsHoldMessages) {
  const std::vector<Kept> kept = KeptSeeds(QStringLiteral("fuzz_receive"));
  ASSERT_FALSE(kept.empty());
  for (const Kept& k : kept) {
    SCOPED_TRACE(qPrintable(k.name));
    const int term = static_cast<uint8_t>(k.bytes[1]);
    HubMessageDecoder d;
    int messages = 0;
    for (const HubEvent& e : d.Feed(k.bytes.mid(seeds::kReceiveSeedHead + term)))
      messages += e.kind == HubEvent::Kind::Message;
    EXPECT_GT(messages, 0);
  }
}

// Each scan seed, replayed as the target does, reaches the end its name
// gives.
TEST(LinkSeeds, ScanRepliesAreTakenWhole) {
  int scans = 0;
  for (const Kept& k : KeptSeeds(QStringLiteral("fuzz_scan_replies"))) {
    if (!k.name.startsWith(QStringLiteral("scan-"))) continue;
    SCOPED_TRACE(qPrintable(k.name));
    ++scans;
    seeds::Replay r(k.bytes);
    std::array<int16_t, 8> models{};
    const ScanResult res = ScanDrives(r.ex, r.st, models, {});
    const bool late = k.name.contains(QStringLiteral("late"));
    EXPECT_EQ(res.end, late ? ScanResult::End::NoDriveReply : ScanResult::End::Done);
    EXPECT_EQ(r.msgs.shown().size(), late ? 1u : 0u);
    EXPECT_EQ(r.Unused(), 0);
  }
  EXPECT_GE(scans, 3);
}

TEST(LinkSeeds, UploadImagesAreTaken) {
  const std::vector<Kept> kept = KeptSeeds(QStringLiteral("fuzz_upload_image"));
  ASSERT_FALSE(kept.empty());
  for (const Kept& k : kept) {
    SCOPED_TRACE(qPrintable(k.name));
    ASSERT_EQ(k.bytes.size(), kImageBodySize);
    test::FakeClock clock;
    test::FakePort port(clock);
    const uint16_t sum = ImageChecksum(SumStr(k.bytes));
    port.onWrite = [&](const QByteArray& b) {
      if (b == "U") port.Arrive(0.1, k.bytes + char(sum >> 8) + char(sum & 0xFF));
    };
    HubExchange ex(port, clock);
    ScriptedMessages msgs;
    AppState st;
    st.messages = &msgs;
    InitHardware(st.Axes);
    InitProg(st);
    EXPECT_EQ(UploadProg(ex, st, StandardLineCode(), {}), UploadOutcome::Done);
    EXPECT_TRUE(msgs.shown().empty());
  }
}

// Panel seeds are panel characters (activations aside); terminal seeds are
// whole steps.
TEST(LinkSeeds, PanelAndTerminalSeedsAreWhole) {
  for (const Kept& k : KeptSeeds(QStringLiteral("fuzz_term_bytes"))) {
    SCOPED_TRACE(qPrintable(k.name));
    qsizetype at = 0;
    while (at < k.bytes.size()) {
      const uint8_t op = static_cast<uint8_t>(k.bytes[at]);
      at += 1 + ((op & 3) == 0 ? (op >> 2) % 32 : 1);
    }
    EXPECT_EQ(at, k.bytes.size());
  }
  EXPECT_FALSE(KeptSeeds(QStringLiteral("fuzz_panel_stream")).empty());
}

}  // namespace
}  // namespace kav
