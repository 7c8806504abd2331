/*
 * Splits the comma-separated text of the program file and the sibling tool's file into fields,
 * converts those fields to numbers, flags and texts, and writes values back in the same forms.
 * SplitFileLines gives lines of FileField views into the caller's buffer. ValueCursor walks one
 * list of those fields and converts each one with ParseNumber, ToWhole or DecodeText. A bad value
 * marks the cursor failed rather than stopping it. The field writers at the end produce forms
 * these readers accept.
 */
#include "files/filetext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kav {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView Trimmed(QByteArrayView v) {
  qsizetype b = 0, e = v.size();
  while (b < e && IsBlank(v[b])) ++b;
  while (e > b && IsBlank(v[e - 1])) --e;
  return v.sliced(b, e - b);
}

bool IsBlankLine(const FileLine& line) {
  // A line counts as blank only when it holds a single unquoted field of spaces and tabs, so an
  // empty quoted text ("") or a line of bare commas is kept.
  return line.size() == 1 && !line[0].quoted && Trimmed(line[0].raw).isEmpty();
}

// Whole number of a converted value, halves to even; false when it does not
// fit the range.
bool ToWhole(double v, int64_t lo, int64_t hi, int64_t& out) {
  const double r = std::nearbyint(v);  // default rounding: halves to even
  // The negated test also rejects NaN, since every comparison with NaN is false; for int16,
  // 32767.4 gives 32767, while 32767.6 rounds to 32768 and fails.
  if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi))) return false;
  out = static_cast<int64_t>(r);
  return true;
}

}  // namespace

bool SplitFileLines(QByteArrayView text, std::vector<FileLine>& lines) {
  lines.clear();
  FileLine cur;
  const qsizetype n = text.size();
  qsizetype i = 0;
  // Pushes the finished line unless it is empty or blank, then starts a new one; it runs at each
  // line end outside quotes, and once after the loop for a last line that has no line end.
  auto endLine = [&] {
    if (!cur.empty() && !IsBlankLine(cur)) lines.push_back(std::move(cur));
    cur = FileLine{};
  };
  while (i < n) {
    qsizetype k = i;
    while (k < n && IsBlank(text[k])) ++k;
    FileField field;
    if (k < n && text[k] == '"') {
      qsizetype q = k + 1;
      while (q < n && text[q] != '"') ++q;
      if (q >= n) return false;  // a text that never closes: the file is cut short
      field.raw = text.sliced(k + 1, q - k - 1);
      field.quoted = true;
      i = q + 1;
      while (i < n && IsBlank(text[i])) ++i;
      // After the closing quote only blanks may come before the comma or line end, so "ab"x fails
      // the whole split.
      if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') return false;
    } else {
      qsizetype e = i;
      while (e < n && text[e] != ',' && text[e] != '\r' && text[e] != '\n') ++e;
      field.raw = text.sliced(i, e - i);
      i = e;
    }
    cur.push_back(std::move(field));
    if (i >= n) break;
    if (text[i] == ',') {
      ++i;
      // Example: "a,b," at the very end gives a, b and one empty field; a comma just before a line
      // end gets its empty field from the next pass instead, because that pass reads the line end
      // as an empty unquoted field.
      if (i >= n) cur.push_back(FileField{});  // a comma ends the file: one empty value
      continue;
    }
    // CR LF counts as one line end, and a lone CR or LF also ends the line; "1\r\r2" gives the
    // lines "1" and "2", and the empty line between them is dropped.
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    ++i;
    endLine();
  }
  endLine();
  return true;
}

void SplitFirstLine(QByteArrayView text, QByteArray& first, QByteArrayView& rest) {
  qsizetype e = 0;
  while (e < text.size() && text[e] != '\r' && text[e] != '\n') ++e;
  first = text.first(e).toByteArray();
  qsizetype r = e;
  if (r < text.size() && text[r] == '\r') ++r;
  if (r < text.size() && text[r] == '\n') ++r;
  rest = text.sliced(r);
}

TextCodec DetectCodec(QByteArrayView text) {
  // The check covers the whole buffer, so one byte that is not valid UTF-8 makes every text of the
  // file decode as Latin-1.
  return text.isValidUtf8() ? TextCodec::Utf8 : TextCodec::Latin1;
}

QString DecodeText(QByteArrayView raw, TextCodec codec) {
  return codec == TextCodec::Utf8 ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
}

bool ParseNumber(QByteArrayView raw, double& value) {
  const QByteArrayView t = Trimmed(raw);
  qsizetype i = 0;
  const qsizetype n = t.size();
  bool negative = false;
  // The sign is taken off here and put back at the end, so from_chars sees only the unsigned part
  // from start on; " -1.5e2 " trims to "-1.5e2", passes with two digits and one exponent digit,
  // converts to 150 and returns -150.
  if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const qsizetype start = i;
  int digits = 0;
  while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    int expDigits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  double v = 0;
  const char* b = t.data() + start;
  const char* e = t.data() + n;
  auto res = std::from_chars(b, e, v, std::chars_format::general);
  // The scan above has already checked the pattern, so a range error can only come from the
  // exponent: "1e-400" reads as 0, while "1e400" fails.
  if (res.ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large does not convert.
    const char* ex = std::find_if(b, e, [](char c) { return c == 'e' || c == 'E'; });
    const bool tiny = ex != e && ex + 1 < e && ex[1] == '-';
    if (!tiny) return false;
    v = 0;
  } else if (res.ec != std::errc() || res.ptr != e) {
    return false;
  }
  if (!std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

const FileField* ValueCursor::Next() {
  if (pos_ >= fields_->size()) {
    failed_ = true;
    return nullptr;
  }
  return &(*fields_)[pos_++];
}

int16_t ValueCursor::I2() {
  const FileField* f = Next();
  double v = 0;
  int64_t w = 0;
  // Example: "2.5" reads as 2 and "3.5" as 4 under the default rounding; "40000" fails here but
  // passes I4.
  if (!f || !ParseNumber(f->raw, v) ||
      !ToWhole(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), w)) {
    failed_ = true;
    return 0;
  }
  return static_cast<int16_t>(w);
}

int32_t ValueCursor::I4() {
  const FileField* f = Next();
  double v = 0;
  int64_t w = 0;
  if (!f || !ParseNumber(f->raw, v) ||
      !ToWhole(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), w)) {
    failed_ = true;
    return 0;
  }
  return static_cast<int32_t>(w);
}

float ValueCursor::R4() {
  const FileField* f = Next();
  double v = 0;
  if (!f || !ParseNumber(f->raw, v) || std::fabs(v) > std::numeric_limits<float>::max()) {
    failed_ = true;
    return 0;
  }
  return static_cast<float>(v);
}

double ValueCursor::R8() {
  const FileField* f = Next();
  double v = 0;
  if (!f || !ParseNumber(f->raw, v)) {
    failed_ = true;
    return 0;
  }
  return v;
}

Flag ValueCursor::B() {
  const FileField* f = Next();
  if (!f) return kFalse;
  const QByteArrayView t = Trimmed(f->raw);
  // A quoted value never converts here, so "#TRUE#" in quotes fails; an unquoted number is true
  // when it is non-zero, "-1" and "0.5" included.
  if (!f->quoted) {
    if (t.compare("#TRUE#", Qt::CaseInsensitive) == 0) return kTrue;
    if (t.compare("#FALSE#", Qt::CaseInsensitive) == 0) return kFalse;
    double v = 0;
    if (ParseNumber(t, v)) return v != 0 ? kTrue : kFalse;
  }
  failed_ = true;
  return kFalse;
}

QString ValueCursor::T() {
  const FileField* f = Next();
  if (!f) return {};
  // Quoted texts keep their blanks and unquoted ones are trimmed; a double quote can only reach
  // this point inside an unquoted field, and it becomes a single quote as TextField does when
  // writing.
  QString s = DecodeText(f->quoted ? f->raw : Trimmed(f->raw), codec_);
  s.replace(QLatin1Char('"'), QLatin1Char('\''));
  return s;
}

QByteArray IntField(int64_t v) { return QByteArray::number(static_cast<qlonglong>(v)); }

QByteArray FloatField(float v) {
  char buf[128];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return QByteArray(buf, res.ptr - buf);
}

QByteArray DoubleField(double v) {
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return QByteArray(buf, res.ptr - buf);
}

QByteArray FlagField(Flag f) { return f != 0 ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"); }

QByteArray TextField(const QString& text) {
  QString s = text;
  s.replace(QLatin1Char('"'), QLatin1Char('\''));
  return '"' + s.toUtf8() + '"';
}

}  // namespace kav
