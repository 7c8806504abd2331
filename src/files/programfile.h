#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <optional>

#include "model/appstate.h"

namespace kav {

// What a program file holds, read into values that are not yet part of the
// program: the caller replaces the program with them only when the whole
// file read cleanly.
struct ProgramFileContent {
  std::array<ProgLine, kLineCount> lines{};
  AxisConfig axes;
  int16_t hubModel = 0;        // ModelList index
  int16_t limitListIndex = 0;  // 0 halt, 1 branch, 2 continue
  int16_t limitBranchLine = 1; // 1-based
};

// The program file (extension "omx"): version, hub model, 200 records of 16
// lines, two lines per axis, the limit setting, the axis names, the port and
// the two "all axes same" flags, each line ending in CR LF.
class ProgramFile {
 public:
  static constexpr const char* kExtension = "omx";

  // The hub-model code of line 2.
  static constexpr int kUlvarCode = 8;
  static constexpr int kTreskCode = 24;
  // Line u when no port is selected.
  static constexpr int kNoPort = -1;

  // The whole file for the program in st.
  static QByteArray Write(const AppState& st);

  // Reads what follows line 1 of a file whose version number is version.
  // axesBefore gives the axis members the file does not carry. No value when
  // anything is missing, does not convert or is out of range.
  static std::optional<ProgramFileContent> Read(QByteArrayView rest, float version,
                                                const AxisConfig& axesBefore);

  // The limit-branch line the file gets for the text of the LimitBranch box
  // (the box's own rule: whole number, 1 to 200).
  static int16_t LimitBranchNumber(const QString& text);
};

// A record as an empty program has it, with every kept field zero: where a
// file does not carry a field, the read line gets this value.
ProgLine FreshLine();

}  // namespace kav
