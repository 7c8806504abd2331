#include "dialogs/flow/promptlayout.h"

#include "model/lineedit.h"

namespace kav {

namespace {

constexpr QChar kBlank = u' ';
constexpr QChar kLineFeed = u'\n';

struct Broken {
  QString line;
  QString rest;
  bool padded = false;
  bool spaceEaten = false;
  bool operator==(const Broken&) const = default;
};

Broken Break(QString text) {
  Broken b;
  BreakLine(b.line, text, b.padded, b.spaceEaten);
  b.rest = text;
  return b;
}

// Length of a text without its trailing blanks.
int TrimmedLength(const QString& s) {
  int n = static_cast<int>(s.size());
  while (n > 0 && s[n - 1] == kBlank) --n;
  return n;
}

// The text that, broken once, gives back `line` with `rest` after it and the
// flags given. The typed form is tried first (one blank where the fill was,
// the eaten blank put back); when another text breaks differently (a later
// line feed or blank would move into the first 20 columns), fill blanks are
// kept one by one until it breaks the same. When no text does (a stored
// text the layout never made), the line is kept as it stands.
QString Unbreak(const QString& line, bool padded, bool spaceEaten, const QString& rest) {
  const Broken want{line, rest, padded, spaceEaten};
  if (spaceEaten) {
    const QString cand = line + kBlank + rest;
    if (Break(cand) == want) return cand;
  } else if (padded && line.size() == kPanelColumns && line.endsWith(QStringLiteral("  "))) {
    const int kept = TrimmedLength(line);
    for (int blanks = 1; kept + blanks < kPanelColumns; ++blanks) {
      const QString cand = line.left(kept) + QString(blanks, kBlank) + rest;
      if (Break(cand) == want) return cand;
    }
  }
  return line + rest;
}

}  // namespace

void BreakLine(QString& line, QString& text, bool& padded, bool& spaceEaten) {
  padded = false;
  spaceEaten = false;
  const int p = static_cast<int>(text.indexOf(kLineFeed)) + 1;  // 1-based; 0: none
  if (p >= 1 && p <= kPanelColumns) {
    line = text.left(p);
    text = text.mid(p);
    return;
  }
  if (text.size() <= kPanelColumns) {
    line = text;
    text.clear();
    return;
  }
  if (text[kPanelColumns] == kBlank) {  // column 21
    line = text.left(kPanelColumns);
    text = text.mid(kPanelColumns + 1);
    spaceEaten = true;
    return;
  }
  const int firstBlank = static_cast<int>(text.indexOf(kBlank)) + 1;
  if (text[kPanelColumns - 1] != kBlank && firstBlank >= 1 && firstBlank <= kPanelColumns - 1) {
    // The last blank in columns 1..19; the word after it moves to column 21.
    const int i = static_cast<int>(text.lastIndexOf(kBlank, kPanelColumns - 2)) + 1;
    line = text.left(i) + QString(kPanelColumns - i, kBlank);
    text = text.mid(i);
    padded = true;
    return;
  }
  line = text.left(kPanelColumns);
  text = text.mid(kPanelColumns);
}

LayoutFlags FlagsOf(const ProgLine& l) {
  LayoutFlags f;
  f.padded = {IsSet(l.Line1Padded), IsSet(l.Line2Padded), IsSet(l.Line3Padded)};
  f.spaceEaten = {IsSet(l.Line1SpaceEaten), IsSet(l.Line2SpaceEaten), IsSet(l.Line3SpaceEaten)};
  return f;
}

void WriteFlags(const LayoutFlags& f, ProgLine& l) {
  l.Line1Padded = ToFlag(f.padded[0]);
  l.Line2Padded = ToFlag(f.padded[1]);
  l.Line3Padded = ToFlag(f.padded[2]);
  l.Line1SpaceEaten = ToFlag(f.spaceEaten[0]);
  l.Line2SpaceEaten = ToFlag(f.spaceEaten[1]);
  l.Line3SpaceEaten = ToFlag(f.spaceEaten[2]);
}

int DisplayLinesOf(int kind) { return kind >= 0 && kind <= 2 ? 3 : 4; }

PromptLayout LayOutPrompt(const QString& typed, int kind) {
  PromptLayout out;
  QString text = typed;
  QString lines[4];
  for (int n = 0; n < 4; ++n) {
    bool padded = false, eaten = false;
    BreakLine(lines[n], text, padded, eaten);
    if (n < 3) {
      out.flags.padded[n] = padded;
      out.flags.spaceEaten[n] = eaten;
    }
  }
  const int keep = DisplayLinesOf(kind);
  for (int n = 0; n < keep; ++n) out.stored += lines[n];
  return out;
}

std::array<QString, 4> DisplayLines(const QString& stored) {
  std::array<QString, 4> lines;
  int pos = 0;
  for (int n = 0; n < 3; ++n) {
    const int lf = static_cast<int>(stored.indexOf(kLineFeed, pos));
    const int len = (lf >= 0 && lf - pos < kPanelColumns) ? lf - pos + 1 : kPanelColumns;
    lines[n] = stored.mid(pos, len);
    pos = std::min(static_cast<int>(stored.size()), pos + len);
  }
  lines[3] = stored.mid(pos);
  return lines;
}

QString NoWordBreaks(const QString& stored, const LayoutFlags& flags) {
  const std::array<QString, 4> lines = DisplayLines(stored);
  // Line 3 first: each line is rebuilt in front of the text already rebuilt
  // after it.
  QString text = lines[3];
  for (int n = 2; n >= 0; --n) text = Unbreak(lines[n], flags.padded[n], flags.spaceEaten[n], text);
  return text;
}

PoolGauge ShowPoolSize(int size) {
  PoolGauge g;
  g.percent = static_cast<double>(size) / kStringPoolMax * 100.0;
  g.fill = g.percent > 100 ? 100 : g.percent;
  if (g.percent > 1456.0 / kStringPoolMax * 100.0)
    g.colour = GaugeColour::Red;
  else if (g.percent > 90)
    g.colour = GaugeColour::Yellow;
  return g;
}

int PoolSizeWith(const AppState& st, int line, int laidOutLength) {
  int size = StringPoolSize(st);
  if (line >= 0 && line < kLineCount && st.Prog[line].InstType == kMMIPrompt)
    size -= static_cast<int>(st.Prog[line].MsgText.size()) + 1;
  return size + laidOutLength + 1;
}

QString PromptToBox(const QString& text) {
  QString box = text;
  box.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return box;
}

QString BoxToPrompt(const QString& box) {
  QString text = box;
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return text;
}

}  // namespace kav
