/*
 * Feeds the hub's panel characters one at a time into PanelEmuState, a small state machine whose
 * escape sequence can span several calls. Plain text edits the cursor line, and ESC starts a
 * command.
 */
#include "link/runwindows/panelstream.h"

namespace kav {

void PanelEmuState::Activate() {
  EscSeen = EscYSeen = RowSeen = false;
  CursorLine = 0;
  for (QString& l : lines) l.clear();
}

void Char2MMI(PanelEmuState& s, uint8_t c) {
  if (s.CursorLine < 0 || s.CursorLine >= kPanelLines) s.CursorLine = 0;
  QString& line = s.lines[s.CursorLine];
  if (s.EscSeen && !s.EscYSeen) {
    switch (c) {
      case 'Y': s.EscYSeen = true; break;
      case 'E':
        for (QString& l : s.lines) l.clear();
        s.CursorLine = 0;
        s.EscSeen = false;
        break;
      case 'K':
      case 'M':
        line.clear();
        s.EscSeen = false;
        break;
      default: break;  // not a command letter: ESC stays pending
    }
    return;
  }
  if (s.EscSeen) {
    if (!s.RowSeen) {
      // Row code 33 gives row 1; the column character that follows is only consumed.
      s.PendingRow = static_cast<int16_t>(c - 32);
      s.RowSeen = true;
      return;
    }
    // The column character ends the sequence; the display has no column.
    if (s.PendingRow >= 0 && s.PendingRow < kPanelLines) s.CursorLine = s.PendingRow;
    s.EscSeen = s.EscYSeen = s.RowSeen = false;
    return;
  }
  if (c == 27) {
    s.EscSeen = true;
  } else if (c >= 32 && c <= 126) {
    if (line.size() < kPanelLineMax) line.append(QChar(c));
    if (s.CursorLine < 3 && line.size() == 20) ++s.CursorLine;
  } else if (c == 8) {
    if (s.CursorLine >= 1 && line.isEmpty()) --s.CursorLine;
    QString& now = s.lines[s.CursorLine];
    if (!now.isEmpty()) now.chop(1);
  } else if (c == 10) {
    if (s.CursorLine < 3) ++s.CursorLine;
  }
}

}  // namespace kav
