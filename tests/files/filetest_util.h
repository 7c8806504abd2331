#pragma once
#include <QByteArray>
#include <QList>
#include <optional>

#include "files/programfile.h"
#include "model/appstate.h"
#include "model/units.h"

namespace kav::test {

// Lines of a written file (every line ends in CR LF).
inline QList<QByteArray> FileLines(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray& l : lines)
    if (l.endsWith('\r')) l.chop(1);
  return lines;
}

inline QByteArray JoinLines(const QList<QByteArray>& lines) {
  QByteArray out;
  for (const QByteArray& l : lines) out += l + "\r\n";
  return out;
}

// Line numbers (0-based) of a file in this release's layout.
inline int RecordLine(int record, char which) { return 2 + 16 * record + (which - 'a'); }
inline int AxisLine(int axis, char which) { return 2 + 16 * kLineCount + 2 * axis + (which - 'q'); }
inline constexpr int kLimitLine = 2 + 16 * kLineCount + 16;
inline constexpr int kNameLine = kLimitLine + 1;
inline constexpr int kPortLine = kNameLine + 8;
inline constexpr int kSameLine = kPortLine + 1;

// Reads a whole file text the way Open does after its dialog.
inline std::optional<ProgramFileContent> ReadWhole(const QByteArray& text, const AxisConfig& before) {
  const qsizetype e = text.indexOf('\n');
  QByteArray first = text.left(e < 0 ? text.size() : e).trimmed();
  const auto v = VersionNumber(QString::fromLatin1(first));
  if (!v) return std::nullopt;
  return ProgramFile::Read(QByteArrayView(text).sliced(e < 0 ? text.size() : e + 1), *v, before);
}

// Rewrites a file of this release into the layout an older release wrote.
inline QByteArray OlderFile(const QByteArray& current, const QByteArray& versionText, float v) {
  const QList<QByteArray> in = FileLines(current);
  QList<QByteArray> out{versionText, in[1]};
  for (int r = 0; r < kLineCount; ++r) {
    for (char c = 'a'; c <= 'p'; ++c) {
      QByteArray line = in[RecordLine(r, c)];
      if ((c == 'm' || c == 'n') && v <= 1.0f) line = line.left(line.lastIndexOf(','));
      if (c == 'p') {
        if (v < 1.12f) continue;
        if (v <= 1.19f) line = line.left(line.lastIndexOf(','));
      }
      out << line;
    }
  }
  for (int j = 0; j < 8; ++j) {
    out << in[AxisLine(j, 'q')];
    if (v > 1.2106f) out << in[AxisLine(j, 'r')];
  }
  out << in[kLimitLine];
  for (int j = 0; j < 8; ++j) out << in[kNameLine + j];
  if (v >= 1.14f) out << in[kPortLine];
  if (v >= 1.17f) out << in[kSameLine];
  return JoinLines(out);
}

}  // namespace kav::test
