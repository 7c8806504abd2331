#pragma once

namespace kav {

// The serial port kept between runs: the per-user settings entry of
// application "Kavdesk", group "Startup", key "ComPort", the port number
// 1..8 as decimal text.
// The stored port; 1 when the entry is missing or not a port 1..8.
int LoadComPortSetting();
// Stores a port 1..8; any other number is not stored.
void StoreComPortSetting(int port);

}  // namespace kav
