#pragma once
#include <QString>
#include <cstdint>

#include "model/appstate.h"

namespace kav {

// Editing the shape of the program: the store is a fixed array of 200 lines,
// so inserting and deleting move records and renumber every branch target
// that pointed below the change (the limit-branch line included). Each
// operation refreshes the listing rows it changed through state.View().

// Inserts an empty line at CurLine; the lines below move down and line 200
// is lost. The new line is None and keeps the other fields of the line that
// stood there. The caller asks the question first.
void InsertLine(AppState& st);

// Deletes line CurLine; the lines below move up and line 200 becomes None
// (keeping its other fields). The caller asks the question first.
void DeleteLine(AppState& st);

// Copies the whole record of source over target (indexes 0..199); targets of
// the copied line stay as they are. A prompt whose text would not fit into
// the operator-panel string pool is refused with "Strings too long" and
// nothing changes. Returns whether the line was copied.
bool CopyInst(AppState& st, int source, int target);

// Bytes the operator-panel texts of all prompt lines take in the hub: one per
// character plus a terminator per prompt, plus the closing zero byte.
int16_t StringPoolSize(const AppState& st);

// Whether a prompt text of newLength characters would overflow the pool when
// it replaces the text of line leaveOut (the prompt being edited, or a
// copy's target); leaveOut outside 0..199 leaves no line out.
bool StringPoolFull(const AppState& st, int newLength, int leaveOut);

// The number of the limit-branch box as a line number 1..200: the leading
// number of the text, rounded halves to even and clipped to 1..200.
int LimitBranchValue(const QString& text);

// The messages of this unit.
inline const QString kStringsTooLongText = QStringLiteral(
    "You have too many MMI prompts in your program.  You must shorten the text in other MMI "
    "prompts to make room for this one.");
inline const QString kStringsTooLongTitle = QStringLiteral("Strings too long");

}  // namespace kav
