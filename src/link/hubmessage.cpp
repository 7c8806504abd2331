/*
 * Frames the hub's byte stream one byte at a time in Take, yielding panel characters and complete
 * 4-byte messages; Feed runs a whole chunk through Take and keeps the events in order.
 */
#include "link/hubmessage.h"

namespace kav {

HubMsg HubMsg::Of(int code, int b2, int b3, int b4) {
  HubMsg m;
  m.b = {static_cast<uint8_t>(code), static_cast<uint8_t>(b2), static_cast<uint8_t>(b3),
         static_cast<uint8_t>(b4)};
  return m;
}

std::optional<HubEvent> HubMessageDecoder::Take(uint8_t byte) {
  if (byte >= 128) {
    if (len_ > 0) ++restarts_;
    buf_[0] = byte;
    len_ = 1;
    return std::nullopt;
  }
  if (len_ == 0) {
    HubEvent e;
    e.kind = HubEvent::Kind::PanelChar;
    e.ch = byte;
    return e;
  }
  buf_[len_++] = byte;
  if (len_ < 4) return std::nullopt;
  HubEvent e;
  e.kind = HubEvent::Kind::Message;
  e.msg.b = buf_;
  // Idle again before the event leaves, so the next byte below 128 counts as panel text.
  len_ = 0;
  return e;
}

std::vector<HubEvent> HubMessageDecoder::Feed(QByteArrayView bytes) {
  std::vector<HubEvent> out;
  for (char c : bytes)
    if (auto e = Take(static_cast<uint8_t>(c))) out.push_back(*e);
  return out;
}

}  // namespace kav
