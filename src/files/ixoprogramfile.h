#pragma once
#include <QByteArrayView>
#include <array>
#include <optional>

#include "files/filetext.h"
#include "model/appstate.h"

namespace kav {

// What an import of the sibling tool's file gives: the whole program (the
// imported lines on axis index 0, every other line empty) and the drive
// configuration with axis 0's imported settings.
struct IxoContent {
  std::array<ProgLine, kLineCount> lines{};
  int count = 0;  // imported lines: 29 or 100
  AxisConfig axes;
};

// The sibling tool's single-drive program file (extension "IXV"): values
// separated by commas or line ends, read in order whatever their grouping
// into lines. Older files (version below 1.2) hold 29 records and no model
// code, later ones a model code and 100 records; a trailer of drive settings
// follows.
class IxoProgramFile {
 public:
  static constexpr const char* kExtension = "IXV";
  static constexpr const char* kDeletedHandWheel = "Deleted Hand Wheel instruction";

  // rest: what follows the version line. axesBefore: the drive configuration
  // before the import (its axis 0 gives the speed and acceleration limits).
  IxoProgramFile(QByteArrayView rest, float version, const AxisConfig& axesBefore);
  IxoProgramFile(const IxoProgramFile&) = delete;  // the cursor points into the reader
  IxoProgramFile& operator=(const IxoProgramFile&) = delete;

  // The converted program; no value when anything is missing, does not
  // convert or is out of range.
  std::optional<IxoContent> Read();

  // Records 0..28 of the older layout, 0..99 of the later one.
  void BeginLine(ProgLine& p);
  void ReadPromptHead(ProgLine& p);
  static void RaiseShortPulse(ProgLine& p);
  void load29();
  void load100(float version);

  // Brings one record's fields into the ranges this system holds, with the
  // limits of the record's axis in cfg.
  static void ClampLineFields(ProgLine& line, const AxisConfig& cfg);

 private:
  void ReadMoveFields(ProgLine& p, bool layoutB, float version);
  void CheckVariables(const ProgLine& p);

  QByteArray text_;  // the fields point into it
  float version_;
  AxisConfig axesBefore_;
  FileLine values_;
  bool splitOk_ = true;
  std::optional<ValueCursor> cursor_;
  IxoContent out_;
};

}  // namespace kav
