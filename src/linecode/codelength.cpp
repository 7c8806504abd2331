/*
 * Gives the length of a hub line code from its opcode byte, using a fixed table for each type and
 * the hub firmware for the multi-input layouts. Comments, prompts and the panel follow-knob form
 * have lengths that depend on later bytes. For those, CodeLength reads further: it looks for a 255
 * terminator, reads a kind byte, or returns 0 until enough bytes have arrived.
 */
#include "linecode/codelength.h"

#include "model/progline.h"

namespace kav {

// The test is strict, so firmware 1.08 still uses the shorter layout and 1.09 uses the longer one.
bool UsesNewMultiInputLayout(float hubFirmware) { return hubFirmware > 1.08f; }

int CodeLengthForOpcode(uint8_t opcode, float hubFirmware) {
  const int type = opcode & kTypeMask;
  const bool newLayout = UsesNewMultiInputLayout(hubFirmware);
  switch (type) {
    case kFeedLength: return 12;
    case kFeedReturn: return 16;
    case kFeedSensor: return 14;
    case kFeedSensorReturn: return 18;
    case kWaitTime: return 3;
    case kWaitInput: return 9;
    case kGoTo: return 2;
    case kRepeat: return 5;
    case kEndRepeat: return 3;
    case kSetOutput: return 6;
    case kIfInput: return 5;
    case kNone: return 1;
    case kSeekHome: return 11;
    case kComment: return 0;
    case kMMIPrompt: return 0;
    case kFeedPosition: return 12;
    case kMotorOnOff: return 5;
    case kSetPosition: return 6;
    // With bit 6 set this is the panel form, whose length is worked out by CodeLength.
    case kFollowKnob: return (opcode & kProceedBit) ? 0 : 5;
    case kSetCurrent: return 4;
    case kIfInputMulti: return newLayout ? 8 : 6;
    case kFeedSetOutput: return 18;
    case kFeedLengthSpeedChange: return 17;
    case kWaitInputMulti: return newLayout ? 7 : 5;
    case kFeedSensorSafety: return 18;
    case kResetLoop: return 3;
    case kMenuPrompt: return 13;
    case kLearnPosition: return 3;
    case kCall: return 2;
    case kReturn: return 1;
    case kIfMoving: return 3;
    case kStartStop: return 7;
    default: return -1;
  }
}

namespace {

// Position (1-based) of the first terminator 255 among bytes first..last, or
// 0 when none of the bytes seen so far is one.
int FindTerminator(QByteArrayView b, int first, int last) {
  // The search also stops at the end of the bytes received so far, so a result of 0 means the
  // caller should keep reading.
  for (int p = first; p <= last && p <= b.size(); ++p)
    if (static_cast<uint8_t>(b[p - 1]) == 0xFF) return p;
  return 0;
}

}  // namespace

int CodeLength(QByteArrayView received, float hubFirmware) {
  if (received.isEmpty()) return 0;
  const uint8_t opcode = static_cast<uint8_t>(received[0]);
  const int fixed = CodeLengthForOpcode(opcode, hubFirmware);
  if (fixed != 0) return fixed;
  const int type = opcode & kTypeMask;
  if (type == kComment) {
    const int last = 1 + kCommentMaxText;
    if (const int p = FindTerminator(received, 2, last)) return p;
    // The text runs from position 2 to position 28. A 255 at position 10 gives a length of 10, and
    // 28 bytes without a 255 give the full 28.
    return received.size() >= last ? last : 0;
  }
  if (type == kMMIPrompt) {
    // The prompt kind is the second byte, so a lone opcode byte cannot be sized yet.
    if (received.size() < 2) return 0;
    switch (static_cast<uint8_t>(received[1])) {
      case 0: case 1: case 2: return 17;
      case 3: return 5;
      case 4: return 15;
      case 5: return 6;
      default: return -1;
    }
  }
  // Panel form of the follow-knob line: five bytes, then up to 11 inline
  // text bytes ended by 255 when the text is 10 characters or fewer.
  const int last = 5 + kKnobInlineMax;
  // The inline text runs from position 6 to position 16. For example, a 255 at position 9 gives a
  // length of 9.
  if (const int p = FindTerminator(received, 6, last)) return p;
  return received.size() >= last ? last : 0;
}

}  // namespace kav
