/*
 * Lays the listing's text lines onto a printer, page by page. FitToWidth breaks each line into
 * pieces no wider than a given width, using a measuring function the caller supplies. WriteListing
 * measures with the metrics of the painter's font on the printer, draws each piece below the last,
 * and starts a new page when the next piece would pass the bottom. Errors come back as a
 * PrintFailure value, and once the painter has begun it is ended even after a failed page break.
 */
#include "editor/print/printoutput.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace kav {

namespace {

// Counts the blanks before the first other character; 0 for an empty string.
int LeadingBlanks(const QString& s) {
  int n = 0;
  while (n < s.size() && s[n] == QLatin1Char(' ')) ++n;
  return n;
}

}  // namespace

QStringList FitToWidth(const QString& line, double maxWidth,
                       const std::function<double(const QString&)>& width) {
  // A line that fits is returned as its only piece, leading blanks and all.
  if (width(line) <= maxWidth) return {line};
  const QString lead = line.left(LeadingBlanks(line));
  QStringList out;
  QString rest = line;
  while (!rest.isEmpty()) {
    if (width(rest) <= maxWidth) {
      out << rest;
      break;
    }
    // Leading blanks that leave no room for text are dropped.
    if (width(rest.left(LeadingBlanks(rest) + 1)) > maxWidth) {
      rest.remove(0, LeadingBlanks(rest));
      if (rest.isEmpty()) break;
    }
    // The longest prefix that fits, at least one character after the
    // leading blanks so that every piece makes progress.
    const int minLen = std::min<int>(static_cast<int>(rest.size()), LeadingBlanks(rest) + 1);
    int lo = minLen;
    int hi = static_cast<int>(rest.size()) - 1;
    // Binary search for the longest fitting prefix. The upper bound is size - 1 because the whole
    // of rest is already known to be too wide, and mid rounds up so that lo = mid always moves.
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      if (width(rest.left(mid)) <= maxWidth) lo = mid; else hi = mid - 1;
    }
    int cut = lo;
    // The search starts at cut itself, so a blank just after the fitting prefix counts, and the
    // break leaves that blank off both pieces. A blank inside the leading blanks is ignored, and
    // the cut then stays between characters.
    const int blank = rest.lastIndexOf(QLatin1Char(' '), cut);
    if (blank > LeadingBlanks(rest)) cut = blank;
    out << rest.left(cut);
    QString tail = rest.mid(cut);
    while (tail.startsWith(QLatin1Char(' '))) tail.remove(0, 1);
    if (tail.isEmpty()) break;
    // Continue under the text of the line when that leaves room.
    const QString next = lead + tail;
    // The line's lead is put back only if the lead plus one character fits; otherwise the next
    // piece starts at the left margin.
    rest = width(lead + tail.left(1)) <= maxWidth ? next : tail;
  }
  return out;
}

PrintFailure WriteListing(QPrinter& printer, const QStringList& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return PrintFailure::CannotStart;

  QFont font(QString::fromLatin1(kPrintFontFamily));
  font.setPointSizeF(kPrintFontPoints);
  painter.setFont(font);
  const QFontMetricsF fm(painter.font(), painter.device());
  // The printable area in device pixels at the printer's resolution, the same units the font
  // metrics give for painter.device().
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  const double pageWidth = area.width();
  const double pageHeight = area.height();
  const auto width = [&fm](const QString& s) { return fm.horizontalAdvance(s); };

  PrintFailure result = PrintFailure::None;
  double y = 0;  // top of the next line, from the top of the printable area
  for (const QString& line : lines) {
    for (const QString& piece : FitToWidth(line, pageWidth, width)) {
      // The y > 0 test draws the first piece on a page even if it is taller than the page, so an
      // oversized line cannot ask for new pages without end.
      if (y > 0 && y + fm.height() > pageHeight) {
        if (!printer.newPage()) {
          result = PrintFailure::PageBreak;
          break;
        }
        y = 0;
      }
      // drawText takes the baseline, so the top of the line plus the ascent.
      painter.drawText(QPointF(0, y + fm.ascent()), piece);
      y += fm.lineSpacing();
    }
    if (result != PrintFailure::None) break;
  }

  // The painter is ended before any result is returned, so the document is closed. A failed page
  // break is reported in place of a failure to finish.
  const bool ended = painter.end();
  if (result != PrintFailure::None) return result;
  if (!ended || printer.printerState() == QPrinter::Error ||
      printer.printerState() == QPrinter::Aborted) {
    return PrintFailure::CannotFinish;
  }
  return PrintFailure::None;
}

}  // namespace kav
