#pragma once
#include <QString>

#include "linecode/codewriter.h"
#include "model/appstate.h"

namespace kav {

// Line code of the lines that carry text: comments (13), operator-panel
// prompts (14; the menu kind goes out as code 26) and the follow-knob line
// (18), whose panel form puts its text inline and in the string pool.

// Operator-panel prompt kinds (SubType of a type-14 line).
enum MMIPromptKind : int16_t {
  kGetDistance = 0,
  kGetSpeed = 1,
  kGetCount = 2,
  kShowText = 3,
  kWaitEnterJog = 4,
  kYesNoBranch = 5,
  kMenu = 6,
};

inline constexpr uint8_t kTextTerminator = 0xFF;
// Opcode of the panel form of the follow-knob line: the type plus 64.
inline constexpr uint8_t kKnobPanelOpcode = kFollowKnob + 64;

// A text as the hub stores it, one byte per character. Whether every
// character has a byte of its own (1..254; 255 ends a text) is told by
// TextFits.
QByteArray TextBytes(const QString& text);
bool TextFits(const QString& text);

// The text that starts at `offset` in the pool, up to the next 255 or the
// end of the pool; empty when the offset lies outside the pool.
QString PoolText(const QByteArray& pool, int offset);

HubLineCode CompileCM(const AppState& st, int line, FitReport* fit = nullptr);
// Prompts and menus append their text and a 255 to StringPool and advance
// PoolLen; the code carries the offset at which the text starts.
HubLineCode CompileMMI(AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileMMIpause(AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileMMIbranch(AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileMMImenu(AppState& st, int line, FitReport* fit = nullptr);
// Picks the panel form when UseMMI is set, else the plain form.
HubLineCode CompileFE(AppState& st, int line, FitReport* fit = nullptr);

void DecodeCM(AppState& st, const SlotReader& b, int line);
void decodeMMI(AppState& st, const SlotReader& b, int line);
void decodeMMIpause(AppState& st, const SlotReader& b, int line);
void decodeMMIbranch(AppState& st, const SlotReader& b, int line);
void decodeMMImenu(AppState& st, const SlotReader& b, int line);
// Picks the form by bit 6 of the opcode byte.
void DecodeFE(AppState& st, const SlotReader& b, int line);

}  // namespace kav
