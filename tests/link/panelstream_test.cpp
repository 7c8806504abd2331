// The operator-panel display stream: four lines, the cursor line and the
// escape sequences.
#include <gtest/gtest.h>

#include "link/runwindows/panelstream.h"

namespace kav {
namespace {

// Works on a copy of the state and returns it. The cast to uint8_t means bytes above 127 reach
// Char2MMI as 128..255 rather than as negative chars.
PanelEmuState Feed(const QByteArray& in, PanelEmuState s = {}) {
  for (char c : in) Char2MMI(s, static_cast<uint8_t>(c));
  return s;
}

struct Case {
  const char* name;
  PanelLines start;
  int startCursor;
  QByteArray in;
  PanelLines lines;
  int cursor;
};

TEST(PanelStream, Table) {
  const QString a20(20, 'a');
  const Case cases[] = {
      {"five characters", {}, 0, "Hello", {"Hello", "", "", ""}, 0},
      {"25 characters wrap once", {}, 0, QByteArray(20, 'a') + "bbbbb", {a20, "bbbbb", "", ""}, 1},
      {"line 3 grows past 20", {}, 3, QByteArray(30, 'z'), {"", "", "", QString(30, 'z')}, 3},
      {"ESC E clears all", {"a", "b", "c", "d"}, 2, "\x1b" "E", {"", "", "", ""}, 0},
      {"ESC K clears the cursor line", {"a", "b", "c", "d"}, 2, "\x1b" "K", {"a", "b", "", "d"}, 2},
      {"ESC M clears the cursor line", {"a", "b", "c", "d"}, 1, "\x1b" "M", {"a", "", "c", "d"}, 1},
      {"ESC Y row 33 appends to line 1", {"", "0123456789012345678901", "", ""}, 0, "\x1b" "Y!%xy",
       {"", "0123456789012345678901xy", "", ""}, 1},
      {"ESC Z K: Z ignored, K clears", {"a", "", "", ""}, 0, "\x1b" "ZK", {"", "", "", ""}, 0},
      {"ESC y stays pending", {"a", "", "", ""}, 0, "\x1b" "yK", {"", "", "", ""}, 0},
      {"backspace on empty line 2 moves up", {"", "abc", "", ""}, 2, "\b", {"", "ab", "", ""}, 1},
      {"backspace on empty line 0", {}, 0, "\b", {"", "", "", ""}, 0},
      {"line feed on line 3", {}, 3, "\n", {"", "", "", ""}, 3},
      {"line feed moves down", {}, 0, "\nx", {"", "x", "", ""}, 1},
      {"carriage return and 127 ignored", {"q", "", "", ""}, 0, "\r\x7f", {"q", "", "", ""}, 0},
      {"row outside 0..3 is ignored", {}, 2, "\x1b" "Y\x7f" "0x", {"", "", "x", ""}, 2},
      {"row below 0 is ignored", {}, 1, "\x1b" "Y\x10" "0x", {"", "x", "", ""}, 1},
  };
  // Each row starts from a fresh state given only its starting lines and cursor. SCOPED_TRACE
  // names the row in any failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelEmuState s;
    s.lines = c.start;
    s.CursorLine = static_cast<int16_t>(c.startCursor);
    s = Feed(c.in, s);
    EXPECT_EQ(s.lines, c.lines);
    EXPECT_EQ(s.CursorLine, c.cursor);
    // Each row must end with no escape half-read, including the rows where the byte after ESC ends
    // the sequence.
    EXPECT_FALSE(s.EscSeen);
  }
}

TEST(PanelStream, LinesAreBounded) {
  PanelEmuState s;
  s.CursorLine = 3;
  s = Feed(QByteArray(5000, 'k'), s);
  EXPECT_EQ(s.lines[3].size(), kPanelLineMax);
}

TEST(PanelStream, ActivateResetsAllButPendingRow) {
  PanelEmuState s = Feed("abc\n\x1b" "Y");
  s.PendingRow = 7;
  s.Activate();
  EXPECT_EQ(s.lines, PanelLines{});
  EXPECT_EQ(s.CursorLine, 0);
  EXPECT_FALSE(s.EscSeen || s.EscYSeen || s.RowSeen);
  EXPECT_EQ(s.PendingRow, 7);
}

}  // namespace
}  // namespace kav
