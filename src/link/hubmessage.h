#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kav {

// The codes of the 4-byte messages a running hub pushes (HubMessageCode).
// Byte 1 is the code (128 or more), bytes 2..4 are 7-bit payload bytes.
namespace HubMessageCode {
inline constexpr int HubAnnounce = 255;
inline constexpr int CurrentLineMsg = 254;
inline constexpr int StepDoneMsg = 253;
inline constexpr int LimitHitMsg = 252;
inline constexpr int StopButtonMsg = 251;
inline constexpr int OldFirmwareMsg = 250;
inline constexpr int WrongDriveMsg = 249;
inline constexpr int AxisStatusFirst = 241;  // AxisStatusMsg 241..248
inline constexpr int AxisStatusLast = 248;
inline constexpr int DriveMissingMsg = 240;
inline constexpr int StackOverflowMsg = 239;
inline constexpr int StackUnderflowMsg = 238;
inline constexpr int HideLineMsg = 237;
inline constexpr int RedLineMsg = 236;
inline constexpr int ProgCounterMsg = 235;
inline constexpr int OutputStatusFirst = 221;  // OutputStatusMsg 221..228
inline constexpr int OutputStatusLast = 228;
inline constexpr int XInputStatusFirst = 213;  // XInputStatusMsg 213..220
inline constexpr int XInputStatusLast = 220;
inline constexpr int DriveDisabledMsg = 212;
inline constexpr int ServoFaultMsg = 211;
}  // namespace HubMessageCode

// One complete hub message: the code byte and the three payload bytes.
struct HubMsg {
  std::array<uint8_t, 4> b{};
  int Code() const { return b[0]; }
  int B2() const { return b[1]; }
  int B3() const { return b[2]; }
  int B4() const { return b[3]; }
  // 16 * b2 + b3: the line of the line messages (0..2159 as sent).
  int Line() const { return 16 * b[1] + b[2]; }
  QByteArray Bytes() const { return QByteArray(reinterpret_cast<const char*>(b.data()), 4); }
  static HubMsg Of(int code, int b2 = 0, int b3 = 0, int b4 = 0);
  bool operator==(const HubMsg&) const = default;
};

// What one received byte amounts to once it has been framed.
struct HubEvent {
  enum class Kind {
    PanelChar,  // a byte below 128 outside a message: operator-panel text
    Message,    // the fourth byte of a message arrived
  };
  Kind kind = Kind::PanelChar;
  uint8_t ch = 0;  // PanelChar
  HubMsg msg;      // Message
  bool operator==(const HubEvent&) const = default;
};

// The 4-byte message assembly of the receive handler, without any window:
// bytes in, events out. Idle, a byte of 128 or more starts a message; three
// bytes below 128 complete it. A byte of 128 or more while collecting drops
// the partial message and starts a new one. A byte below 128 while idle is
// operator-panel text (whether it is shown is the caller's business).
// The assembly is idle again before the event of a complete message is
// handed out, so a nested receive call starts on a clean state.
class HubMessageDecoder {
 public:
  std::optional<HubEvent> Take(uint8_t byte);
  // Every event of a chunk, in order.
  std::vector<HubEvent> Feed(QByteArrayView bytes);

  bool Collecting() const { return len_ > 0; }
  // Partial messages dropped because a new code byte cut them short.
  int Restarts() const { return restarts_; }
  void Reset() { len_ = 0; }

 private:
  std::array<uint8_t, 4> buf_{};
  int len_ = 0;
  int restarts_ = 0;
};

}  // namespace kav
