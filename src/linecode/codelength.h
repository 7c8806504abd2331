#pragma once
#include <QByteArrayView>
#include <cstdint>

namespace kav {

// Line-code lengths as the hub sees them while it receives a download.

inline constexpr int kSlotSize = 32;
inline constexpr int kCommentMaxText = 27;
inline constexpr int kKnobInlineMax = 11;  // inline text bytes of the panel follow-knob form

// Opcode byte layout: bits 0-5 the type, bit 6 proceed at once, bit 7 wait
// for this move. The panel form of the follow-knob line (type 18) carries
// bit 6 as its mark instead of the proceed flag.
inline constexpr uint8_t kProceedBit = 0x40;
inline constexpr uint8_t kWaitThisMoveBit = 0x80;
inline constexpr uint8_t kTypeMask = 0x3F;

// The length of a line code known from its opcode byte alone; 0 when the
// length depends on later bytes (comments 13, prompts 14, the panel form of
// the follow-knob line) and -1 for a type code the hub does not know
// (32 to 63). The multi-input lines (20, 23) are longer from hub firmware
// above 1.08.
int CodeLengthForOpcode(uint8_t opcode, float hubFirmware);

// The length of the line code that starts with `received` (the bytes seen so
// far, opcode first): the total length once it is known, 0 while more bytes
// are needed to tell, -1 when the bytes cannot start a line code.
int CodeLength(QByteArrayView received, float hubFirmware);

// Whether the multi-input lines use the longer layout on this firmware.
bool UsesNewMultiInputLayout(float hubFirmware);

}  // namespace kav
