#pragma once
// The operator panel's text layout: 4 display lines of 20 characters. A
// prompt's typed text is cut into display lines, keeping words whole where
// it can, and the six layout flags record what was done to lines 1..3; the
// reverse gives the text to edit again. Also the string-pool gauge.
#include <QString>
#include <array>

#include "model/appstate.h"

namespace kav {

inline constexpr int kPanelColumns = 20;
inline constexpr int kPromptBoxMax = 100;  // characters the prompt text box takes

// Takes the first display line off `text`: on return `line` holds it and
// `text` the rest. `padded`: blanks were inserted to move the line's last
// word to the next line; `spaceEaten`: the line took 20 characters and the
// blank in column 21 was dropped. At most one of them is set.
void BreakLine(QString& line, QString& text, bool& padded, bool& spaceEaten);

// The layout flags of display lines 1..3 (index 0..2).
struct LayoutFlags {
  std::array<bool, 3> padded{};
  std::array<bool, 3> spaceEaten{};
  bool operator==(const LayoutFlags&) const = default;
};

LayoutFlags FlagsOf(const ProgLine& line);
void WriteFlags(const LayoutFlags& f, ProgLine& line);

struct PromptLayout {
  QString stored;  // the display lines joined
  LayoutFlags flags;
};

// Display lines a prompt kind stores: 3 for the data-entry kinds 0..2 (the
// panel's fourth line is the entry field), 4 for the others.
int DisplayLinesOf(int kind);

// Lays out a typed text for a prompt kind; text beyond the last display line
// is dropped.
PromptLayout LayOutPrompt(const QString& typed, int kind);

// The text to edit from a stored text and its flags: fill blanks taken out,
// dropped blanks put back. Laying the result out again for a kind that keeps
// as many lines gives the stored text and flags back.
QString NoWordBreaks(const QString& stored, const LayoutFlags& flags);

// The display lines of a stored text, found the way the panel finds them: a
// line ends at a line feed within 20 characters, otherwise after 20. Lines
// past the end of the text are empty; the fourth holds everything after the
// third.
std::array<QString, 4> DisplayLines(const QString& stored);

// The gauge of the string pool.
enum class GaugeColour { Green, Yellow, Red };
struct PoolGauge {
  double percent = 0;  // size / 1536 x 100
  double fill = 0;     // percent, at most 100
  GaugeColour colour = GaugeColour::Green;
};
PoolGauge ShowPoolSize(int size);

// The pool bytes with `laidOutLength` characters as the text of `line`,
// counted as the OK check counts them: the line's own stored text is left out
// only when the line already is a prompt, and the new text takes its length
// plus a terminator.
int PoolSizeWith(const AppState& st, int line, int laidOutLength);

// Text of the prompt box <-> prompt text. The box breaks lines with a line
// feed alone; the panel text keeps a carriage return before each typed line
// feed (a typed line break is carriage return and line feed).
QString PromptToBox(const QString& text);
QString BoxToPrompt(const QString& box);

}  // namespace kav
