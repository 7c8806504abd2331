#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/flags.h"

namespace kav {

// The value forms shared by the program file and the sibling tool's file:
// comma-separated values, texts in double quotes (a quoted text may run
// across line ends), Booleans as #TRUE# / #FALSE#, numbers in plain decimal
// with a point, whatever the locale.

// A field points into the text it was split from, which must outlive it.
struct FileField {
  QByteArrayView raw;   // the bytes between the delimiters (quotes removed)
  bool quoted = false;  // the value was written between double quotes
};
using FileLine = std::vector<FileField>;

// Splits the text into lines of fields. Line ends are CR LF, LF or CR
// outside quotes; blank lines are dropped. Returns false on a quoted text
// that never closes or that is followed by anything but a delimiter.
bool SplitFileLines(QByteArrayView text, std::vector<FileLine>& lines);

// The first line of a file (without its line end) and the rest after it.
void SplitFirstLine(QByteArrayView text, QByteArray& first, QByteArrayView& rest);

// Texts of a file: UTF-8 when the whole file is valid UTF-8, else 8-bit
// characters (files of older releases and of the sibling tool).
enum class TextCodec { Utf8, Latin1 };
TextCodec DetectCodec(QByteArrayView text);
QString DecodeText(QByteArrayView raw, TextCodec codec);

// A plain decimal number: optional sign, digits with an optional point (a
// fraction may lack the zero before the point), optional exponent; blanks
// around it are ignored. Anything else, and values that are not finite, fail.
bool ParseNumber(QByteArrayView raw, double& value);

// Reads the values of a list of fields one after another. A value that is
// missing or does not convert marks the cursor failed and reads as 0/empty;
// reading goes on, the caller decides the outcome at the end.
class ValueCursor {
 public:
  ValueCursor(const FileLine& fields, TextCodec codec) : fields_(&fields), codec_(codec) {}

  int16_t I2();
  int32_t I4();
  float R4();
  double R8();
  Flag B();
  QString T();

  bool failed() const { return failed_; }
  void Fail() { failed_ = true; }
  bool AtEnd() const { return pos_ >= fields_->size(); }

 private:
  const FileField* Next();

  const FileLine* fields_;
  TextCodec codec_;
  size_t pos_ = 0;
  bool failed_ = false;
};

// Writing: numbers, Booleans and texts in the forms above.
QByteArray IntField(int64_t v);
QByteArray FloatField(float v);    // shortest text that reads back as the same float
QByteArray DoubleField(double v);  // the same for a 64-bit float
QByteArray FlagField(Flag f);      // #TRUE# for any non-zero flag
QByteArray TextField(const QString& text);  // quoted, UTF-8, double quotes made single

}  // namespace kav
