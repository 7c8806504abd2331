// The drive terminal's transcript: command echo, received characters, the
// power-up packet and the trimming.
#include <gtest/gtest.h>

#include "link/terminal/termtranscript.h"

namespace kav {
namespace {

TEST(TermTranscript, EchoesCommands) {
  TermTranscript t;
  // Command returns the bytes to send unchanged and records them between dollar signs.
  EXPECT_EQ(t.Command(QStringLiteral("1MV\r\n")), QByteArray("1MV\r\n"));
  EXPECT_EQ(t.History(), QStringLiteral("$1MV$\r\n"));
  EXPECT_EQ(t.Command(QStringLiteral("\r\n")), QByteArray("\r\n"));
  EXPECT_EQ(t.History(), QStringLiteral("$1MV$\r\n$$\r\n"));
  // No command stays pending after it is sent.
  EXPECT_TRUE(t.PendingCommand.isEmpty());
}

TEST(TermTranscript, ReceivedCharacters) {
  struct Case {
    QByteArray in;
    const char* shown;
  };
  const Case cases[] = {
      {"ok\r", "ok\r\n"}, {"\n", "\n"}, {"\x07", "[007]"}, {"\xc8", "[200]"}, {"\x7f~", "[127]~"},
  };
  for (const Case& c : cases) {
    TermTranscript t;
    // Ordinary received characters never produce bytes to send.
    for (char ch : c.in) EXPECT_TRUE(t.ProcessChar(static_cast<uint8_t>(ch)).send.isEmpty());
    EXPECT_EQ(t.History(), QString::fromLatin1(c.shown));
  }
}

TEST(TermTranscript, PowerUpPacketAnsweredBelow100) {
  TermTranscript t;
  EXPECT_FALSE(t.ProcessChar(255).beep);
  t.ProcessChar(1);
  auto r = t.ProcessChar(50);
  // A third byte below 100 is answered "00"; the packet also beeps.
  EXPECT_EQ(r.send, QByteArray("00"));
  EXPECT_TRUE(r.beep);
  EXPECT_EQ(t.History(), QStringLiteral("{255-001-050}\r\n"));
  t.ProcessChar(255);
  t.ProcessChar(1);
  // 150 gets no answer but still beeps.
  r = t.ProcessChar(150);
  EXPECT_TRUE(r.send.isEmpty());
  EXPECT_TRUE(r.beep);
  EXPECT_TRUE(t.History().endsWith(QStringLiteral("{255-001-150}\r\n")));
  // The packet state is cleared once the third byte arrives.
  EXPECT_FALSE(t.PowerUpActive);
}

TEST(TermTranscript, TrimsPast4000) {
  TermTranscript t;
  for (int k = 0; k < 4000; ++k) t.ProcessChar('a' + k % 26);
  EXPECT_EQ(t.History().size(), 4000);
  const QString before = t.History();
  t.ProcessChar('Z');
  // The 4001st character trims the history to its last 2002 characters.
  EXPECT_EQ(t.History().size(), 2002);
  EXPECT_EQ(t.History(), (before + QLatin1Char('Z')).right(2002));
}

}  // namespace
}  // namespace kav
