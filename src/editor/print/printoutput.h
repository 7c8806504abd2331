#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

namespace kav {

// Writing the printed listing's lines onto a printer: "Arial" at 10 points,
// one text line per printed line, top to bottom, a new page when the next
// line does not fit.

enum class PrintFailure {
  None,
  CannotStart,   // the printer refused the document
  PageBreak,     // a new page could not be started; the rest is missing
  CannotFinish,  // the document could not be completed
};

inline constexpr const char* kPrintFontFamily = "Arial";
inline constexpr double kPrintFontPoints = 10.0;

// Splits a line that is wider than maxWidth (as measured by width) into
// pieces that fit: at the last blank that fits, or else between characters.
// Every further piece starts with the leading blanks of the line when they
// leave room for text. A line that fits comes back whole.
QStringList FitToWidth(const QString& line, double maxWidth,
                       const std::function<double(const QString&)>& width);

// Prints the lines as one document. The printer must be set up (printer
// chosen, or PDF output with a file name).
PrintFailure WriteListing(QPrinter& printer, const QStringList& lines);

}  // namespace kav
