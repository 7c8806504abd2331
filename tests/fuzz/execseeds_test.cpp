// The execute seeds of fuzz_scan_replies, replayed as the target does,
// reach the window or the refusal their names give. (Apart from the scan
// seeds: the checks and the scan name their replies alike.)
#include <gtest/gtest.h>

#include "keptseeds.h"
#include "link/execute.h"

namespace kav {
namespace {

TEST(LinkSeeds, ExecuteRepliesReachTheirEnd) {
  const struct {
    const char* name;
    int windows;
    const char* firstTitle;  // "" when no message is shown
  } cases[] = {
      {"execute-status-window", 1, ""},
      {"execute-panel-window", 1, ""},
      {"execute-wrong-drives-run-anyway", 1, "Wrong drive"},
      {"execute-old-drive-firmware", 0, "Old Firmware"},
      {"execute-changed-program-refused", 0, "Kavdesk"},
  };
  const std::vector<seeds::Kept> kept = seeds::KeptSeeds(QStringLiteral("fuzz_scan_replies"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const seeds::Kept& k) { return k.name == c.name; });
    ASSERT_NE(it, kept.end());
    seeds::Replay r(it->bytes);
    int windows = 0;
    ExecuteHooks hooks;
    hooks.showStatus = [&] { ++windows; };
    hooks.showPanel = [&] { ++windows; };
    ExecuteClicked(r.ex, r.st, hooks);
    EXPECT_EQ(windows, c.windows);
    if (*c.firstTitle) {
      ASSERT_FALSE(r.msgs.shown().empty());
      EXPECT_EQ(r.msgs.shown()[0].title, QLatin1String(c.firstTitle));
    } else {
      EXPECT_TRUE(r.msgs.shown().empty());
    }
  }
}

}  // namespace
}  // namespace kav
