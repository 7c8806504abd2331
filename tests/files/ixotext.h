/*
 * Builds test input in the sibling tool's program file format. IxoRec holds one record with a
 * default for every field either layout may carry, and Values picks the fields and their order for
 * a given version. IxoTrailer holds the axis settings that close the file. IxoText joins the
 * optional model line, the records and the trailer, one record per line.
 */
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace kav::test {

// One record of the sibling tool's file, with every value either layout may
// carry; Values() gives those of the layout and version asked for.
struct IxoRec {
  // Values writes type 13 as a text alone and type 14 with the prompt field list; every other type
  // gets the move field list. 11 is the type padding records carry.
  int type = 11;
  // Texts are stored with their surrounding quotes, as they appear in the file.
  QString text = QStringLiteral("\"\"");
  // prompts
  int gotoLine = 0, subType = 3, entryScale = 1, hi = 50, hiFrac = 0, lo = 1, loFrac = 0, var = 0;
  // Values writes only entries 1 to 8 of the menu arrays, so index 0 never reaches the file.
  int menuLine[9] = {0, 9, 19, 29, 39, 49, 59, 69, 79};
  bool menuUsed[9] = {false, true, true, true, true, false, false, false, false};
  int promptDir = 0;
  // other types
  QString dist = QStringLiteral("20000"), speed = QStringLiteral("3");
  int accel = 100, decel = 100, dir = 0, dist2 = 10000;
  QString speed2 = QStringLiteral("0.5");
  int safety = 10000;
  QString retSpeed = QStringLiteral("3");
  int ioNum = 0, ioCond = 1, duration = 10, repeat = 10, speedVar = 25, dist2Var = 1, speed2Var = 26;
  bool distMMI = true, speedMMI = true, useMMI = true;
  int care = 0, level = 0;

  // Layout B starts at version 1.2, and 1.4, 1.41 and 1.5 each add fields. Every record starts
  // with its 1-based number and its type.
  QStringList Values(int index, float v) const {
    auto b = [](bool f) { return f ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); };
    auto n = [](int x) { return QString::number(x); };
    const bool layoutB = v >= 1.2f, has14 = v >= 1.4f, has141 = v >= 1.41f;
    QStringList out{n(index + 1), n(type)};
    if (type == 13) return out << text;
    if (type == 14) {
      out << n(gotoLine) << n(subType) << n(entryScale) << n(hi) << n(hiFrac) << n(lo) << n(loFrac) << n(var);
      // Before layout B, a prompt ends with its text right after the eight numbers.
      if (!layoutB) return out << text;
      if (has141) {
        for (int k = 1; k <= 8; ++k) out << n(menuLine[k]);
        out << b(true) << b(false);
      }
      out << b(true) << b(false) << b(false) << b(true) << text;
      if (has14) out << b(false);
      if (has141)
        for (int k = 1; k <= 8; ++k) out << b(menuUsed[k]);
      if (v >= 1.5f) out << n(promptDir);
      return out;
    }
    out << dist << speed << n(accel) << n(decel) << n(dir);
    // The second distance and speed sit between direction and safety distance only from 1.4 on.
    if (layoutB && has14) out << n(dist2) << speed2;
    out << n(safety) << retSpeed << n(ioNum) << n(gotoLine) << n(ioCond) << n(duration) << n(repeat);
    if (!layoutB) return out;
    out << n(var) << n(speedVar) << b(distMMI) << b(speedMMI) << b(useMMI);
    if (has14) out << n(dist2Var) << n(speed2Var) << b(true) << b(false);
    out << b(false) << b(false) << b(false) << b(false) << text;
    if (has14) out << n(care) << n(level) << b(true) << b(false);
    return out;
  }
};

struct IxoTrailer {
  QString current = QStringLiteral("255");
  int idle = 95, combined = 136;
  QString jogSpeed = QStringLiteral("1.5");
  int jogAccel = 50, stepsPerUnit = 5000;
  QString unit = QStringLiteral("\"mm\"");
  int customSpr = 4000;
};

// The file after its version line: one record per line, as the sibling
// tool groups them (the reader does not care).
inline QByteArray IxoText(float v, const std::vector<IxoRec>& recs, const IxoTrailer& t, int model = 5) {
  // Older files hold 29 records and no model line; later ones hold 100 records after the drive
  // model. Records past the end of recs use IxoRec's defaults.
  const int count = v >= 1.2f ? 100 : 29;
  QStringList lines;
  if (v >= 1.2f) lines << QString::number(model);
  for (int i = 0; i < count; ++i)
    lines << (i < static_cast<int>(recs.size()) ? recs[i] : IxoRec{}).Values(i, v).join(QLatin1Char(','));
  QStringList trailer{t.current, QString::number(t.idle), QString::number(t.combined), t.jogSpeed,
                      QString::number(t.jogAccel)};
  // The units fields and their flag join the trailer from 1.28, and the custom resolution from
  // 1.4.
  if (v >= 1.28f) trailer << QString::number(t.stepsPerUnit) << t.unit << QStringLiteral("#FALSE#");
  if (v >= 1.4f) trailer << QString::number(t.customSpr);
  lines << trailer.join(QLatin1Char(','));
  // Every line, the trailer included, ends in CR LF.
  return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

}  // namespace kav::test
