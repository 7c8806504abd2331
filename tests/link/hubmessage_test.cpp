// The 4-byte message assembly: framing, restarts, panel text, and the same
// events whether the bytes come one by one, in one chunk or split anywhere.
#include <gtest/gtest.h>

#include "link/hubmessage.h"

namespace kav {
namespace {

using K = HubEvent::Kind;

// Builds the event expected for one panel text byte; the message part is left empty.
HubEvent Panel(int c) { return HubEvent{K::PanelChar, static_cast<uint8_t>(c), {}}; }
// Builds the event expected for a framed message; its byte field is 0 because a message event
// carries its bytes in the message part.
HubEvent Msg(int code, int b2, int b3, int b4) { return HubEvent{K::Message, 0, HubMsg::Of(code, b2, b3, b4)}; }

// Takes ints so that byte values of 128 and above can be written plainly; the cast to char keeps
// the low eight bits.
QByteArray Bytes(std::initializer_list<int> v) {
  QByteArray b;
  for (int x : v) b.append(static_cast<char>(x));
  return b;
}

// Drives Take one byte at a time and keeps only the bytes that yield an event, so the result can
// be compared with what Feed gives for the whole array.
std::vector<HubEvent> OneByOne(const QByteArray& in) {
  HubMessageDecoder d;
  std::vector<HubEvent> out;
  for (char c : in)
    if (auto e = d.Take(static_cast<uint8_t>(c))) out.push_back(*e);
  return out;
}

struct Case {
  const char* name;
  QByteArray in;
  std::vector<HubEvent> events;
};

TEST(HubMessageDecoder, FramesMessagesAndPanelText) {
  const Case cases[] = {
      {"a byte of 128 or more cuts a partial message", Bytes({200, 5, 254, 1, 2, 3}), {Msg(254, 1, 2, 3)}},
      {"panel text outside messages", Bytes({65, 66}), {Panel(65), Panel(66)}},
      {"status message swallows its payload", Bytes({241, 65, 66, 67}), {Msg(241, 65, 66, 67)}},
      {"text after a message is panel text again", Bytes({'a', 237, 0, 3, 0, 'b', 'c'}),
       {Panel('a'), Msg(237, 0, 3, 0), Panel('b'), Panel('c')}},
      {"back to back messages", Bytes({253, 0, 0, 0, 252, 2, 0, 0}), {Msg(253, 0, 0, 0), Msg(252, 2, 0, 0)}},
      {"an unknown code is still framed", Bytes({150, 1, 2, 3, 230, 0, 0, 0}), {Msg(150, 1, 2, 3), Msg(230, 0, 0, 0)}},
      {"a message left incomplete gives nothing", Bytes({254, 1, 2}), {}},
      {"panel byte 0 and 127", Bytes({0, 127}), {Panel(0), Panel(127)}},
  };
  // Each case is checked both ways, and Feed gets a fresh decoder so that state left by OneByOne
  // cannot leak into it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OneByOne(c.in), c.events);
    HubMessageDecoder d;
    EXPECT_EQ(d.Feed(c.in), c.events);
  }
}

TEST(HubMessageDecoder, SplitsAnywhereGiveTheSameEvents) {
  // The expected six events are x, the 254 message, y, the 241 message (241 cuts off 200,5 and
  // swallows 0,0,127), z and the 235 message.
  const QByteArray in = Bytes({'x', 254, 1, 2, 3, 'y', 200, 5, 241, 0, 0, 127, 'z', 235, 1, 0, 2});
  HubMessageDecoder whole;
  const auto expected = whole.Feed(in);
  ASSERT_EQ(expected.size(), 6u);
  // The two cuts make three parts, some of them empty, and every pair with cut1 <= cut2 is tried,
  // so every boundary falls once inside each message.
  for (int cut1 = 0; cut1 <= in.size(); ++cut1) {
    for (int cut2 = cut1; cut2 <= in.size(); ++cut2) {
      HubMessageDecoder d;
      std::vector<HubEvent> got;
      for (const QByteArray& part : {in.left(cut1), in.mid(cut1, cut2 - cut1), in.mid(cut2)})
        for (const HubEvent& e : d.Feed(part)) got.push_back(e);
      ASSERT_EQ(got, expected) << cut1 << " " << cut2;
    }
  }
}

TEST(HubMessageDecoder, IsIdleWhenTheMessageIsHandedOut) {
  HubMessageDecoder d;
  // A leading byte of 254 starts collecting and yields no event until three more bytes arrive.
  EXPECT_FALSE(d.Take(254));
  EXPECT_TRUE(d.Collecting());
  d.Take(1);
  d.Take(2);
  auto e = d.Take(3);
  ASSERT_TRUE(e);
  // A nested call handling the next bytes starts from idle.
  EXPECT_FALSE(d.Collecting());
  EXPECT_EQ(d.Take('q'), Panel('q'));
  // The 250 arrives after only one payload byte, so it cuts the open 254 message and starts a new
  // one, which is the single restart counted.
  d.Take(254);
  d.Take(1);
  d.Take(250);
  EXPECT_EQ(d.Restarts(), 1);
}

// Traced: 16*12+7 = 199, 16*12+8 = 200 and 16*127+127 = 2159, so b3 values of 16 or more are not
// rejected.
TEST(HubMsg, LineIsSixteenTimesB2PlusB3) {
  EXPECT_EQ(HubMsg::Of(254, 12, 7, 0).Line(), 199);
  EXPECT_EQ(HubMsg::Of(254, 12, 8, 0).Line(), 200);
  EXPECT_EQ(HubMsg::Of(254, 127, 127, 0).Line(), 2159);
}

}  // namespace
}  // namespace kav
