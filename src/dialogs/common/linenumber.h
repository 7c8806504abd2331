#pragma once
// The line-number box `linenum` of the line-target dialogs (and of the other
// boxes that name a program line), apart from its widgets. Lines are shown
// 1-based (1..200) and stored 0-based; GotoLine 1000 means no target.
#include <QString>
#include <cstdint>

namespace kav {

// What the box does when it loses the focus (and at OK):
//   Round:     the number of the text as a single, clamped to 1..200, then to
//              the nearest whole number, halves to even ("7.5" -> "8");
//   ClampOnly: above 200 the text becomes "200", below 1 "1", any other text
//              stays as typed (fraction and trailing characters included).
enum class LineBoxClean { Round, ClampOnly };

// What the spin buttons do (the number of the text, neither clamped nor
// rounded, is stepped and written back as a plain decimal number):
//   SkipEditedLine: an empty or 0 text first becomes 1; a step never lands
//                   on the edited line and never leaves 1..200;
//   Plain:          down only above 1, up only below 200.
enum class LineSpin { SkipEditedLine, Plain };

// The 0-based line a dialog shows for a stored GotoLine: the stored line, or
// for "no target" (1000) line 1, or line 2 when the edited line is line 1.
int LineTarget(int16_t gotoLine, int curLine);
// The box's text at activation: LineTarget + 1 as a whole number.
QString LineTargetText(int16_t gotoLine, int curLine);

// The box's text after it lost the focus.
QString CleanLineText(const QString& text, LineBoxClean clean);

// The box's text after a spin step; curLine is the edited line (0-based).
// An edge step returns the text unchanged (or "1" for an empty box with
// SkipEditedLine).
QString SpinLineText(const QString& text, bool up, LineSpin spin, int curLine);

// What OK stores in GotoLine: the text cleaned, minus one, to the nearest
// whole number, halves to even ("7.5" under ClampOnly stores 6); 0..199.
int16_t StoredLineTarget(const QString& text, LineBoxClean clean);

}  // namespace kav
