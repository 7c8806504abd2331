/*
 * Pure text rules for the line box: the leading number is parsed with LeadingNumber, clamped to
 * 1..kLineCount, rounded halves to even, and converted between the 1-based shown line and the
 * 0-based stored one. LineNumberBox applies them to its QLineEdit.
 */
#include "dialogs/common/linenumber.h"

#include <QLocale>
#include <algorithm>

#include "model/numconv.h"
#include "model/progline.h"

namespace kav {

namespace {
// A stepped value as plain decimal text: whole numbers without a point,
// fractions as the shortest text that reads back the same.
QString PlainNumber(double v) {
  // The range check keeps the int64 cast defined. Example: 3.0 gives "3", while 2.5 gives "2.5".
  if (v == static_cast<double>(static_cast<int64_t>(v)) && v > -1e15 && v < 1e15)
    return QString::number(static_cast<int64_t>(v));
  return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
}  // namespace

int LineTarget(int16_t gotoLine, int curLine) {
  // With no target, curLine 0 shows line index 1 (text "2"), so the default target is never the
  // edited line.
  if (gotoLine == kNoTarget) return curLine == 0 ? 1 : 0;
  return gotoLine;
}

QString LineTargetText(int16_t gotoLine, int curLine) { return QString::number(LineTarget(gotoLine, curLine) + 1); }

QString CleanLineText(const QString& text, LineBoxClean clean) {
  const double n = LeadingNumber(text);
  if (clean == LineBoxClean::ClampOnly) {
    if (n > kLineCount) return QString::number(kLineCount);
    if (n < 1) return QStringLiteral("1");
    return text;
  }
  // The inner clamp keeps the float conversion finite for huge text. Examples: "7.5" gives "8",
  // and "0.2" gives "1".
  const float v = std::clamp(static_cast<float>(std::clamp(n, -1e30, 1e30)), 1.0f, static_cast<float>(kLineCount));
  return QString::number(RoundHalfEven(v));
}

QString SpinLineText(const QString& text, bool up, LineSpin spin, int curLine) {
  double t = LeadingNumber(text);
  if (spin == LineSpin::Plain) {
    // Example: "3.5" down gives "2.5", while "1" down is returned unchanged.
    if (!up && t > 1) return PlainNumber(t - 1);
    if (up && t < kLineCount) return PlainNumber(t + 1);
    return text;
  }
  QString out = text;
  if (t == 0) {
    t = 1;
    out = QStringLiteral("1");
  }
  const double o = curLine + 1;
  if (!up) {
    if (t != 1 && !(o == 1 && t == 2)) out = PlainNumber(t - 1 == o ? t - 2 : t - 1);
  } else {
    if (t != kLineCount && !(o == kLineCount && t == kLineCount - 1)) out = PlainNumber(t + 1 == o ? t + 2 : t + 1);
  }
  return out;
}

int16_t StoredLineTarget(const QString& text, LineBoxClean clean) {
  const double n = std::clamp(LeadingNumber(CleanLineText(text, clean)), 1.0, static_cast<double>(kLineCount));
  // Example: Round on "250" cleans to "200", and 200 - 1 stores 199.
  return static_cast<int16_t>(std::clamp<int64_t>(RoundHalfEven(n - 1), 0, kLineCount - 1));
}

}  // namespace kav
