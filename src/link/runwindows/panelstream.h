#pragma once
#include <cstdint>

#include "link/runwindow.h"

namespace kav {

// The hub's operator-panel characters (codes below 128) as the receive
// handler passes them on, one at a time.
using PanelStream = uint8_t;
// A key of the emulator's keypad as sent to the hub: "0".."9", ".", "+",
// "-", "A".."D", backspace (8), carriage return (13).
using PanelKey = char;

// The operator-panel display as the hub's character stream writes it: four
// text lines, a cursor line, and the escape sequence in progress.
struct PanelEmuState {
  bool EscSeen = false;    // ESC came; the next character is a command letter
  bool EscYSeen = false;   // the command was "Y": row and column follow
  bool RowSeen = false;    // the row character of "Y" came
  int16_t PendingRow = 0;  // row character code - 32
  int16_t CursorLine = 0;  // 0..3, the line that receives text
  PanelLines lines;

  // The emulator window was activated: the four lines are emptied and the
  // escape state and cursor reset (PendingRow is kept).
  void Activate();
};

// A panel line never grows past this many characters; what comes beyond it
// is dropped (the hub's display shows 20).
inline constexpr int kPanelLineMax = 200;

// One character of the hub's panel stream (code 0..127):
// - printable characters (32..126) are appended to the cursor line; a line
//   0..2 that reaches 20 characters moves the cursor down;
// - backspace (8) moves up from an empty line (not above line 0) and
//   removes the last character; line feed (10) moves down (not below 3);
// - ESC "E" clears the display, ESC "K" or ESC "M" the cursor line, ESC "Y"
//   row column places the cursor on line row - 32 (a row outside 0..3 is
//   ignored); any other letter after ESC is ignored and ESC stays pending;
// - every other code is ignored.
void Char2MMI(PanelEmuState& s, uint8_t c);

}  // namespace kav
