#pragma once
#include <QByteArrayView>

#include "linecode/codewriter.h"
#include "model/appstate.h"

namespace kav {

// The opcode byte's wait flags.
inline constexpr uint8_t WaitThisMove = 0x80;   // wait for the end of this move only
inline constexpr uint8_t ProceedAtOnce = 0x40;  // start the instruction and go on at once

// Turns line 0..199 of the program into the bytes the hub runs: the type's
// encoder, then the wait flags added to byte 1. Prompts append their texts
// to StringPool (a download empties it before line 0); a Feed & Set Output
// pulse width above 255 is lowered to 255 in the record. A line index
// outside the program gives an empty code; a record type the hub does not
// know gives the code of an empty line. With `fit` the caller learns whether
// every value fitted its field unchanged.
HubLineCode Compile(AppState& st, int line, FitReport* fit = nullptr);

// Writes line 0..199 from its 32-byte slot of an uploaded image: the type and
// the two flags from byte 1, then the type's fields. Fields the code does not
// carry keep their values. Reads only the slot (a shorter one counts as
// padded with zeros) and StringPool. A type code the hub does not know reads
// as an empty line.
void Decode(AppState& st, QByteArrayView slot, int line);

}  // namespace kav
