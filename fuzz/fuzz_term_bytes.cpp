// The drive terminal's transcript under whatever the drives send, with
// typed commands in between. Every received byte leaves its own trace at the
// end of the transcript ("[ddd]" for a byte that cannot be shown, CR LF for
// a CR, a power-up packet's three codes and its answer), the transcript
// holds only what can be shown, and its length stays bounded.
//
// Input: a string of steps. A step byte whose low two bits are 0 types a
// command of (byte >> 2) % 32 printable characters taken from the next bytes
// and presses Enter; any other step byte is followed by one received byte.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "fuzz_link_rig.h"
#include "link/terminal/termtranscript.h"

using namespace kav;
using kav::fuzz::Require;

namespace {

QString Code3(int c) { return QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0')); }

void CheckText(const QString& h) {
  Require(h.size() <= TermTranscript::kTrimAbove);
  for (qsizetype i = 0; i < h.size(); ++i) {
    const char16_t c = h[i].unicode();
    Require((c >= 32 && c <= 126) || c == '\r' || c == '\n');
    // Nothing here types or receives a CR without its LF.
    if (c == '\r' && i + 1 < h.size()) Require(h[i + 1] == u'\n');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kav::fuzz::InputReader in(data, size);
  TermTranscript t;
  qsizetype lastSize = 0;
  while (!in.AtEnd()) {
    const uint8_t op = in.Byte();
    if ((op & 3) == 0) {
      QString box;
      for (const char c : in.Take((op >> 2) % 32)) box += QChar(32 + static_cast<uint8_t>(c) % 95);
      box += QStringLiteral("\r\n");
      const QByteArray sent = t.Command(box);
      Require(sent == box.toLatin1());
      Require(t.History().endsWith(QLatin1Char('$') + box.chopped(2) + QStringLiteral("$\r\n")));
      Require(t.PendingCommand.isEmpty());
    } else {
      const QByteArray got = in.Take(1);
      if (got.isEmpty()) break;
      const uint8_t c = static_cast<uint8_t>(got[0]);
      const bool packet = t.PowerUpActive;
      const QByteArray bytes = t.PowerUpBytes + got;
      const TermTranscript::Reaction r = t.ProcessChar(c);
      if (packet && bytes.size() == 3) {
        const auto b = [&](int i) { return static_cast<uint8_t>(bytes[i]); };
        Require(t.History().endsWith(QLatin1Char('{') + Code3(b(0)) + QLatin1Char('-') + Code3(b(1)) +
                                     QLatin1Char('-') + Code3(b(2)) + QStringLiteral("}\r\n")));
        Require(r.beep && r.send == (b(2) < 100 ? QByteArray("00") : QByteArray()));
        Require(!t.PowerUpActive);
      } else {
        Require(r.send.isEmpty() && !r.beep);
        if (packet || c == 255) {
          Require(t.PowerUpActive);
        } else if (c == '\r') {
          Require(t.History().endsWith(QStringLiteral("\r\n")));
        } else if ((c >= 32 && c <= 126) || c == '\n') {
          Require(t.History().endsWith(QChar(c)));
        } else {
          Require(t.History().endsWith(QLatin1Char('[') + Code3(c) + QLatin1Char(']')));
        }
      }
    }
    // The whole text when it has just been cut, and at the end; the
    // length after every step.
    Require(t.History().size() <= TermTranscript::kTrimAbove);
    if (t.History().size() < lastSize) CheckText(t.History());
    lastSize = t.History().size();
  }
  CheckText(t.History());
  return 0;
}
