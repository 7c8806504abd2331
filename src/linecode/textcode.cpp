/*
 * Encodes and decodes the hub line code of comment lines, operator-panel prompts, menus and the
 * panel form of the follow-knob line. Compilers write bytes through a CodeWriter and pass each
 * range check to it with Require. Prompt and menu compilers append their text and a terminator to
 * the shared StringPool, so the order in which lines are compiled fixes each text's offset.
 * Decoders read the same byte positions back through a SlotReader and look texts up in StringPool,
 * which must already hold the uploaded pool. FlagByte and ReadFlags keep the display-layout bits
 * in matching positions on both sides.
 */
#include "linecode/textcode.h"

#include "linecode/codelength.h"
#include "linecode/flowcode.h"
#include "model/numconv.h"

namespace kav {
namespace {

// Flag byte of the display layout: lines 1 and 2, and line 3 for menus.
int FlagByte(const ProgLine& p, bool withLine3) {
  int f = (IsSet(p.Line1Padded) ? 1 : 0) + (IsSet(p.Line1SpaceEaten) ? 2 : 0) +
          (IsSet(p.Line2Padded) ? 4 : 0) + (IsSet(p.Line2SpaceEaten) ? 8 : 0);
  // Only menus use bits 4 and 5; every other form leaves them 0.
  if (withLine3) f += (IsSet(p.Line3Padded) ? 16 : 0) + (IsSet(p.Line3SpaceEaten) ? 32 : 0);
  return f;
}

void ReadFlags(ProgLine& p, uint8_t f, bool withLine3) {
  p.Line1Padded = ToFlag(f & 1);
  p.Line1SpaceEaten = ToFlag(f & 2);
  p.Line2Padded = ToFlag(f & 4);
  p.Line2SpaceEaten = ToFlag(f & 8);
  if (withLine3) {
    p.Line3Padded = ToFlag(f & 16);
    p.Line3SpaceEaten = ToFlag(f & 32);
  }
}

// Appends bytes and a terminator to the pool; returns the offset they start at.
int AppendToPool(AppState& st, const QByteArray& bytes) {
  // The offset is read before appending, so the first text in an empty pool starts at 0; a 5-byte
  // text at offset 10 moves PoolLen to 16.
  const int offset = st.PoolLen;
  st.StringPool.append(bytes);
  st.StringPool.append(static_cast<char>(kTextTerminator));
  st.PoolLen += static_cast<int>(bytes.size()) + 1;
  st.LastTextLen = static_cast<int>(bytes.size());
  return offset;
}

// High byte first: offset 300 goes out as 1 then 44.
void Offset(CodeWriter& w, int offset) {
  w.Byte(offset / 256);
  w.Byte(offset % 256);
}

// Opcode 14, kind, pool offset, flag byte: the start of every prompt form.
CodeWriter PromptHead(AppState& st, const ProgLine& p, int kind, FitReport* fit) {
  // Lays out bytes 1..5 (opcode, kind, two offset bytes, flags); callers append their kind's
  // fields after them.
  CodeWriter w(fit);
  w.Byte(kMMIPrompt);
  w.Byte(kind);
  w.Require(TextFits(p.MsgText));
  Offset(w, AppendToPool(st, TextBytes(p.MsgText)));
  w.Byte(FlagByte(p, false));
  return w;
}

void JogAxis(CodeWriter& w, int16_t axis, Flag active, float speed, int32_t accel) {
  // The top bit of the same byte carries "inactive", so axis 2 goes out as 2 when active and as
  // 130 when not.
  w.Require(axis >= 0 && axis < 128);
  w.Byte(axis + (IsSet(active) ? 0 : 128));
  w.Two(SpeedFieldValue(speed));
  w.Two(accel);
}

void ReadJogAxis(const SlotReader& b, int pos, int16_t& axis, Flag& active, float& speed,
                 int32_t& accel) {
  // Only the low three bits are kept as the axis, so a byte of 130 reads back as axis 2, inactive.
  axis = b(pos) % 8;
  active = ToFlag(b(pos) < 128);
  // Each jog axis takes five bytes (axis, two speed, two acceleration), which is why the decoder
  // reads them at 6 and 11.
  speed = b.Speed(pos + 1);
  accel = b.Two(pos + 3);
}

}  // namespace

QByteArray TextBytes(const QString& text) { return text.toLatin1(); }

bool TextFits(const QString& text) {
  // 255 would read as the terminator, and higher code points have no single byte.
  for (QChar c : text)
    if (c.unicode() >= kTextTerminator) return false;
  return true;
}

QString PoolText(const QByteArray& pool, int offset) {
  if (offset < 0 || offset >= pool.size()) return {};
  qsizetype end = pool.indexOf(static_cast<char>(kTextTerminator), offset);
  // Without a later terminator the text runs to the end of the pool.
  if (end < 0) end = pool.size();
  return QString::fromLatin1(pool.constData() + offset, end - offset);
}

HubLineCode CompileCM(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w(fit);
  w.Byte(kComment);
  w.Require(TextFits(p.MsgText) && p.MsgText.size() <= kCommentMaxText);
  // The text is cut to kCommentMaxText even when Require has flagged it as too long.
  const QByteArray text = TextBytes(p.MsgText).left(kCommentMaxText);
  w.Raw(text);
  // A comment of exactly kCommentMaxText bytes has no terminator; DecodeCM stops at that length
  // instead.
  if (text.size() < kCommentMaxText) w.Byte(kTextTerminator);
  return w.Take();
}

HubLineCode CompileMMI(AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  switch (p.SubType) {
    case kWaitEnterJog: return CompileMMIpause(st, line, fit);
    case kYesNoBranch: return CompileMMIbranch(st, line, fit);
    case kMenu: return CompileMMImenu(st, line, fit);
    case kGetDistance:
    case kGetSpeed:
    case kGetCount: {
      CodeWriter w = PromptHead(st, p, p.SubType, fit);
      // Variable at byte 6, low limit at 7..9 and 10..11, high limit at 12..14 and 15..16, axis at
      // 17: the positions decodeMMI reads.
      w.Byte(p.MMIVar);
      w.Require(FieldFits3(p.LoLimit) && FieldFits2(p.LoLimitFrac) && FieldFits3(p.HiLimit) &&
                FieldFits2(p.HiLimitFrac));
      w.Raw(MmiToBytes3(p.LoLimit));
      w.Raw(MmiToBytes2(p.LoLimitFrac));
      w.Raw(MmiToBytes3(p.HiLimit));
      w.Raw(MmiToBytes2(p.HiLimitFrac));
      w.Byte(p.Axis);
      return w.Take();
    }
    default: {
      // Kind 3 shows the text only; a kind the hub does not know goes out
      // the same way and is refused by the checks.
      CodeWriter w(fit);
      // w carries only the kind check into fit; the bytes sent are those of the head alone.
      w.Require(p.SubType == kShowText);
      CodeWriter head = PromptHead(st, p, kShowText, fit);
      return head.Take();
    }
  }
}

HubLineCode CompileMMIpause(AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = PromptHead(st, p, kWaitEnterJog, fit);
  JogAxis(w, p.JogAxisLR, p.JogActiveLR, p.JogSpeedLR, p.JogAccelLR);
  JogAxis(w, p.JogAxisUD, p.JogActiveUD, p.JogSpeedUD, p.JogAccelUD);
  return w.Take();
}

HubLineCode CompileMMIbranch(AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = PromptHead(st, p, kYesNoBranch, fit);
  w.Byte(p.GotoLine);
  return w.Take();
}

HubLineCode CompileMMImenu(AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w(fit);
  w.Byte(kMenuPrompt);
  w.Require(TextFits(p.MsgText));
  Offset(w, AppendToPool(st, TextBytes(p.MsgText)));
  // Key k sets bit k-1: with keys 1 and 3 used, the mask is 1 + 4 = 5. The menu has no kind byte,
  // so the offset is at bytes 2..3, the mask at 4, the lines at 5..12 and the flags at 13.
  int keys = 0;
  for (int k = 1; k <= 8; ++k)
    if (IsSet(p.MenuUsed[k])) keys |= 1 << (k - 1);
  w.Byte(keys);
  for (int k = 1; k <= 8; ++k) w.Byte(p.MenuLine[k]);  // every key's line, used or not
  w.Byte(FlagByte(p, true));
  return w.Take();
}

HubLineCode CompileFE(AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  if (!IsSet(p.UseMMI)) return CompileFEPlain(st, line, fit);
  CodeWriter w(fit);
  w.Byte(kKnobPanelOpcode);
  w.Byte(FlagByte(p, false));
  w.Require(TextFits(p.MsgText));
  const QByteArray text = TextBytes(p.MsgText);
  // The offset is taken before any append, so it points to where any overflow text will start; it
  // is sent even when nothing goes to the pool.
  const int offset = st.PoolLen;
  w.Byte(offset / 256);
  w.Byte(p.FeedDist);  // the distance sits between the two offset bytes
  w.Byte(offset % 256);
  // A 10-character text goes inline with a terminator; a 15-character text sends 11 inline and
  // puts the last 4, plus a terminator, in the pool.
  if (text.size() <= kKnobInlineMax - 1) {
    w.Raw(text);
    w.Byte(kTextTerminator);
  } else {
    // Eleven characters inline without a terminator; the rest, from the
    // twelfth on, goes to the pool. The offset is the pool length before.
    w.Raw(text.left(kKnobInlineMax));
    AppendToPool(st, text.mid(kKnobInlineMax));
  }
  return w.Take();
}

void DecodeCM(AppState& st, const SlotReader& b, int line) {
  QByteArray text;
  // Reads from byte 2 for at most kCommentMaxText bytes, stopping early at a terminator.
  for (int pos = 2; pos <= 1 + kCommentMaxText && b(pos) != kTextTerminator; ++pos)
    text.append(static_cast<char>(b(pos)));
  st.Prog[line].MsgText = QString::fromLatin1(text);
}

void decodeMMI(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  const int kind = b(2);
  // A kind this code never carries (a menu travels as code 26) is kept as
  // its negative: no kind has it, so the upload refuses the line.
  if (kind > kYesNoBranch) {
    p.SubType = static_cast<int16_t>(-kind);
    return;
  }
  p.SubType = static_cast<int16_t>(kind);
  // The offset at bytes 3..4 is looked up in the uploaded StringPool.
  p.MsgText = PoolText(st.StringPool, b.Two(3));
  if (kind == kWaitEnterJog) return decodeMMIpause(st, b, line);
  if (kind == kYesNoBranch) return decodeMMIbranch(st, b, line);
  ReadFlags(p, b(5), true);
  if (kind == kShowText) return;
  p.MMIVar = b(6);
  p.LoLimit = b.Three(7);
  p.LoLimitFrac = b.Two(10);
  p.HiLimit = b.Three(12);
  p.HiLimitFrac = b.Two(15);
  p.Axis = b(17);
}

void decodeMMIpause(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadFlags(p, b(5), false);
  ReadJogAxis(b, 6, p.JogAxisLR, p.JogActiveLR, p.JogSpeedLR, p.JogAccelLR);
  ReadJogAxis(b, 11, p.JogAxisUD, p.JogActiveUD, p.JogSpeedUD, p.JogAccelUD);
}

void decodeMMIbranch(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadFlags(p, b(5), false);
  p.GotoLine = b(6);
}

void decodeMMImenu(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  // A menu arrives under its own code but is stored as a type-14 line of kind kMenu, and the
  // view's icon is set to match.
  p.InstType = kMMIPrompt;  // a record never keeps the menu's code
  st.View().ShowLineIcon(line, kMMIPrompt);
  p.SubType = kMenu;
  ReadFlags(p, b(13), true);
  p.MsgText = PoolText(st.StringPool, b.Two(2));
  for (int k = 1; k <= 8; ++k) {
    // Key k's used bit is bit k-1 of byte 4 and its line is at byte k+4.
    p.MenuUsed[k] = ToFlag((b(4) >> (k - 1)) & 1);
    p.MenuLine[k] = b(k + 4);
  }
}

void DecodeFE(AppState& st, const SlotReader& b, int line) {
  if (!(b(1) & kProceedBit)) return DecodeFEPlain(st, b, line);
  ProgLine& p = st.Prog[line];
  p.UseMMI = kTrue;
  // In this form the bit marks the panel form, so ProceedAtOnce is cleared, not read.
  p.ProceedAtOnce = kFalse;  // bit 6 marks the panel form here
  ReadFlags(p, b(2), false);
  p.FeedDist = b(4);
  QByteArray text;
  int pos = 6;
  for (; pos < 6 + kKnobInlineMax && b(pos) != kTextTerminator; ++pos)
    text.append(static_cast<char>(b(pos)));
  // A full inline run with no terminator means the text continues in the pool, at the offset whose
  // high byte is byte 3 and low byte is byte 5.
  if (pos == 6 + kKnobInlineMax) {
    const int offset = 256 * b(3) + b(5);
    text.append(TextBytes(PoolText(st.StringPool, offset)));
  }
  p.MsgText = QString::fromLatin1(text);
}

}  // namespace kav
