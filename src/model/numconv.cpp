#include "model/numconv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace kav {

int64_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kMax = 9223372036854774784.0;  // largest double below 2^63
  if (v >= kMax) return std::numeric_limits<int64_t>::max();
  if (v <= -kMax) return std::numeric_limits<int64_t>::min();
  double r = std::nearbyint(v);  // the default rounding mode: halves to even
  // Guard against a changed rounding mode: fix up by hand.
  double diff = v - std::floor(v);
  if (diff == 0.5) {
    double f = std::floor(v);
    r = (std::fmod(f, 2.0) == 0.0) ? f : f + 1.0;
  }
  return static_cast<int64_t>(r);
}

double LeadingNumber(const QString& text) {
  std::string num;
  int i = 0;
  const int n = text.size();
  auto skipBlanks = [&] {
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r')) ++i;
  };
  skipBlanks();
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') num += '-';
    ++i;
    skipBlanks();
  }
  bool digits = false;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
    num += static_cast<char>(text[i].unicode());
    digits = true;
    ++i;
  }
  if (i < n && text[i] == u'.') {
    ++i;
    std::string frac;
    while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
      frac += static_cast<char>(text[i].unicode());
      ++i;
    }
    if (!frac.empty()) {
      num += '.';
      num += frac;
      digits = true;
    }
  }
  if (!digits) return 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
    int j = i + 1;
    std::string ex = "e";
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      ex += static_cast<char>(text[j].unicode());
      ++j;
    }
    // Every digit of the exponent counts; leading zeros say nothing, and an
    // exponent beyond six digits is out of range either way.
    bool expDigits = false;
    std::string expNum;
    while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
      if (!expNum.empty() || text[j] != u'0') expNum += static_cast<char>(text[j].unicode());
      expDigits = true;
      ++j;
    }
    if (expNum.size() > 6) expNum = "999999";
    if (expDigits) num += ex + (expNum.empty() ? std::string("0") : expNum);
  }
  // strtod reads "." as the decimal point in the "C" locale, which a Qt
  // program keeps for LC_NUMERIC; parse by hand-built text to be safe.
  bool ok = false;
  double v = QString::fromLatin1(num.c_str()).toDouble(&ok);
  if (!ok) {
    // Out of range: too large saturates, too small is 0.
    if (!std::isinf(v)) return 0;
    return v < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
  if (v == 0) return 0;  // no negative zero
  return v;
}

namespace {

// The decimal digits of |value| rounded half away from zero to `decimals`
// places, taken from its 15-significant-digit decimal form. Returns the whole
// part and the fraction digits.
void RoundDecimal(double value, int decimals, std::string& whole, std::string& frac) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  // buf: d.dddddddddddddde[+-]xx
  std::string mant;
  mant += buf[0];
  for (int k = 2; k < 16; ++k) mant += buf[k];
  int exp = std::atoi(buf + 17);
  // Value = 0.mant x 10^(exp+1); the point sits after (exp + 1) digits.
  int pointPos = exp + 1;
  std::string digits = mant;
  if (pointPos < 0) {
    digits = std::string(-pointPos, '0') + digits;
    pointPos = 0;
  }
  if (static_cast<int>(digits.size()) < pointPos + decimals + 1)
    digits += std::string(pointPos + decimals + 1 - digits.size(), '0');
  // Keep pointPos + decimals digits, round on the next one.
  int keep = pointPos + decimals;
  bool up = digits[keep] >= '5';
  std::string kept = digits.substr(0, keep);
  if (up) {
    int k = keep - 1;
    while (k >= 0 && kept[k] == '9') {
      kept[k] = '0';
      --k;
    }
    if (k >= 0) {
      kept[k] = static_cast<char>(kept[k] + 1);
    } else {
      kept.insert(kept.begin(), '1');
      ++pointPos;
    }
  }
  whole = kept.substr(0, pointPos);
  frac = kept.substr(pointPos);
  size_t nz = whole.find_first_not_of('0');
  whole = (nz == std::string::npos) ? std::string() : whole.substr(nz);
}

}  // namespace

QString FormatPattern(double value, const QString& pattern) {
  if (!std::isfinite(value)) value = 0;
  const int dot = pattern.indexOf(u'.');
  const QString intPat = dot < 0 ? pattern : pattern.left(dot);
  const QString fracPat = dot < 0 ? QString() : pattern.mid(dot + 1);
  int minInt = 0;
  bool grouping = false;
  for (QChar c : intPat) {
    if (c == u'0') ++minInt;
    if (c == u',') grouping = true;
  }
  int maxDec = 0, minDec = 0;
  for (QChar c : fracPat) {
    if (c == u'0') {
      ++maxDec;
      minDec = maxDec;
    } else if (c == u'#') {
      ++maxDec;
    }
  }
  std::string whole, frac;
  RoundDecimal(value, maxDec, whole, frac);
  while (static_cast<int>(frac.size()) > minDec && frac.back() == '0') frac.pop_back();
  if (static_cast<int>(whole.size()) < minInt) whole = std::string(minInt - whole.size(), '0') + whole;
  if (grouping && whole.size() > 3) {
    std::string g;
    int cnt = 0;
    for (int k = static_cast<int>(whole.size()) - 1; k >= 0; --k) {
      g.insert(g.begin(), whole[k]);
      if (++cnt % 3 == 0 && k > 0) g.insert(g.begin(), ',');
    }
    whole = g;
  }
  std::string out = whole;
  if (dot >= 0 && (!frac.empty() || maxDec == 0)) {
    if (!frac.empty()) out += "." + frac;
  }
  bool nonZero = whole.find_first_not_of("0,") != std::string::npos ||
                 frac.find_first_not_of('0') != std::string::npos;
  if (value < 0 && nonZero) out = "-" + out;
  return QString::fromLatin1(out.c_str());
}

QString SingleText(float v) {
  if (!std::isfinite(v) || v == 0) return QStringLiteral("0");
  // The shortest digits that read back as the same single, in scientific form
  // "d.ddde+XX"; then plain decimals for exponents -5..6 (up to the seven
  // digits a single holds), the exponent form beyond.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  const std::string sci(buf, res.ptr);
  const size_t e = sci.find('e');
  std::string digits = sci.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const int exp = std::atoi(sci.c_str() + e + 1);
  std::string out;
  if (exp >= -5 && exp <= 6) {
    if (exp < 0) {
      out = "0." + std::string(-exp - 1, '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exp + 1) {
      out = digits + std::string(exp + 1 - digits.size(), '0');
    } else {
      out = digits.substr(0, exp + 1) + "." + digits.substr(exp + 1);
    }
  } else {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    out += ex;
  }
  if (v < 0) out.insert(out.begin(), '-');
  return QString::fromLatin1(out.c_str());
}

QString IntText(int64_t v) { return QString::number(v); }

}  // namespace kav
