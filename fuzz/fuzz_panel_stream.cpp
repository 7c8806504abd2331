// The hub's operator-panel characters as the emulator's display takes them,
// one at a time, with the window activated again now and then. Whatever
// arrives, the cursor stays on one of the four lines, the lines hold only
// printable characters and stay bounded, an activation empties the display,
// and "ESC E" clears it.
//
// Input: the characters; a byte of 128 or more stands for an activation of
// the emulator window (the receive handler never passes such a byte on).
#include <cstddef>
#include <cstdint>

#include "fuzz_link_rig.h"
#include "link/runwindows/panelstream.h"

using namespace kav;
using kav::fuzz::Require;

namespace {

void CheckDisplay(const PanelEmuState& s) {
  Require(s.CursorLine >= 0 && s.CursorLine < kPanelLines);
  for (const QString& l : s.lines) {
    Require(l.size() <= kPanelLineMax);
    for (const QChar c : l) Require(c.unicode() >= 32 && c.unicode() <= 126);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PanelEmuState s;
  s.Activate();
  for (size_t i = 0; i < size; ++i) {
    const uint8_t c = data[i];
    if (c >= 128) {
      s.Activate();
      for (const QString& l : s.lines) Require(l.isEmpty());
      Require(s.CursorLine == 0 && !s.EscSeen && !s.EscYSeen && !s.RowSeen);
      continue;
    }
    const bool escaping = s.EscSeen;
    const bool command = escaping && !s.EscYSeen;
    const PanelLines before = s.lines;
    const int cursor = s.CursorLine;
    Char2MMI(s, c);
    CheckDisplay(s);
    if (command && c == 'E') {
      for (const QString& l : s.lines) Require(l.isEmpty());
      Require(s.CursorLine == 0 && !s.EscSeen);
    } else if (escaping || c == 8) {
      continue;
    } else {
      // Outside an escape sequence only a printable character writes, and
      // only at the end of the cursor line.
      PanelLines expected = before;
      if (c >= 32 && c <= 126 && expected[cursor].size() < kPanelLineMax) expected[cursor] += QChar(c);
      Require(s.lines == expected);
    }
  }
  return 0;
}
