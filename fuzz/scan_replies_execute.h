#pragma once
// The execute half of fuzz_scan_replies.
#include "fakeport.h"
#include "link/hubexchange.h"
#include "model/appstate.h"

namespace kav::fuzz {

// The Execute click on the scripted port; aborts when the checks or the
// answer leave something out of place.
void ExecuteAndCheck(HubExchange& ex, AppState& st, test::FakePort& port);

}  // namespace kav::fuzz
