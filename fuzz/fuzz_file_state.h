#pragma once
// Shared by the file fuzz targets: runs the file readers on the bytes and
// aborts when the state they leave is out of range.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "files/filecommands.h"
#include "files/filetext.h"
#include "files/programfile.h"
#include "model/units.h"
#include "model/appstate.h"

namespace kav::fuzz {

class NoDialog : public FileDialog {
 public:
  QString Run(const Request&) override { return {}; }
};
class NoLoading : public LoadingNotice {
 public:
  void ShowLoading() override {}
  void HideLoading() override {}
};

inline void Require(bool ok) {
  if (!ok) std::abort();
}

inline void CheckState(const AppState& st) {
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    Require(p.InstType >= 0 && p.InstType <= 31);
    for (int a : {p.Axis, p.JogAxisLR, p.JogAxisUD}) Require(a >= 0 && a <= 8);
    for (int v : {p.MMIVar, p.MMISpeedVar, p.MMIDist2Var, p.MMISpeed2Var}) Require(v >= 0 && v <= 50);
    if (p.InstType == kComment) Require(p.MsgText.size() <= 30);
    Require(!p.MsgText.contains(QLatin1Char('"')));
  }
  for (int j = 0; j < 8; ++j) {
    Require(st.Axes.SprCode[j] >= 0 && st.Axes.SprCode[j] <= 16);
    Require(st.Axes.StepsPerUnit[j] > 0 && st.Axes.CustomSpr[j] > 0);
  }
  Require(st.HubModel == 0 || st.HubModel == 1);
  Require(st.LimitListIndex >= 0 && st.LimitListIndex <= 2);
  Require(st.LimitBranchLine >= 1 && st.LimitBranchLine <= kLineCount);
  Require(st.ProgLoading == kFalse && st.ProgChanged == kFalse);
}

// After a damaged file: an empty program and the default drives, nothing of
// what was read.
inline void CheckCleared(const AppState& st) {
  for (int i = 0; i < kLineCount; ++i) {
    ProgLine reset = st.Prog[i];
    ResetLineFields(reset);
    Require(st.Prog[i] == reset);
  }
  AxisConfig defaults = st.Axes;
  InitHardware(defaults);
  Require(st.Axes == defaults);
}

// Valid files to start from, so that mutations reach past the first lines.
inline QByteArray ValidFile(bool programFile, int variant) {
  if (programFile) {
    AppState st;
    InitHardware(st.Axes);
    InitProg(st);
    st.Prog[variant % kLineCount].InstType = static_cast<int16_t>(variant % 32);
    return ProgramFile::Write(st);
  }
  const bool layoutB = variant % 2 == 1;
  QByteArray text = layoutB ? "1.5\r\n5\r\n" : "1.1\r\n";
  for (int i = 0; i < (layoutB ? 100 : 29); ++i) {
    const int type = (i + variant) % 33;
    text += QByteArray::number(i + 1) + ',' + QByteArray::number(type) + ',';
    if (type == kComment) {
      text += "\"note\"";
    } else if (type == kMMIPrompt) {
      text += "0,6,1,50,0,1,0,3,";
      if (layoutB) text += "9,19,29,39,49,59,69,79,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,\"Menu\",#TRUE#,"
                           "#TRUE#,#TRUE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,1";
      else text += "\"Menu\"";
    } else {
      text += "5000,2,100,100,0,";
      if (layoutB) text += "100,0.5,";
      text += "10000,3,0,0,1,10,10";
      if (layoutB) text += ",0,25,#FALSE#,#FALSE#,#FALSE#,1,26,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",0,0,#FALSE#,#TRUE#";
    }
    text += "\r\n";
  }
  return text + (layoutB ? "255,100,136,1.5,40,2000,\"mm\",#TRUE#,4000\r\n" : "255,0,136,1.5,40\r\n");
}

// The input either is the file, or (first byte odd) edits a valid file:
// pairs of a 16-bit position (scaled to the file) and a byte to put there;
// a zero byte cuts the file at that position.
inline QByteArray FileFromInput(const uint8_t* data, size_t size, bool programFile) {
  if (size == 0 || (data[0] & 1) == 0)
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  static QByteArray cache[2][256];
  const int variant = size > 1 ? data[1] : 0;
  QByteArray& base = cache[programFile ? 1 : 0][variant];
  if (base.isEmpty()) base = ValidFile(programFile, variant);
  QByteArray text = base;
  for (size_t k = 2; k + 2 < size && !text.isEmpty(); k += 3) {
    const qsizetype pos = ((data[k] << 8) | data[k + 1]) * text.size() / 65536;
    if (data[k + 2] == 0) text.truncate(pos);
    else text[pos] = static_cast<char>(data[k + 2]);
  }
  return text;
}

inline int OpenBytes(const uint8_t* data, size_t size, const QString& name) {
  static AppState st;
  static bool started = false;
  if (!started) {
    FillMMINames(st);
    InitHardware(st.Axes);
    InitProg(st);
    started = true;
  }
  ScriptedMessages msgs;
  NoDialog dialog;
  NoLoading loading;
  FileCommands commands(st, msgs, dialog, loading);
  const QByteArray bytes = FileFromInput(data, size, name.endsWith(QStringLiteral(".omx")));
  QByteArray first;
  QByteArrayView rest;
  SplitFirstLine(bytes, first, rest);
  // As the Open command does after reading the file: line 1 gives the version.
  const auto version = VersionNumber(QString::fromLatin1(first).trimmed());
  const float v = version.value_or(1.2901f);
  if (name.endsWith(QStringLiteral(".omx")))
    commands.LoadHubProg(name, rest, v);
  else
    commands.LoadIxoProg(name, rest, v);
  CheckState(st);
  // A damaged file says so once; a good one says nothing.
  Require(msgs.shown().size() <= 1);
  Require(msgs.shown().empty() == !st.FileName.isEmpty());
  if (!msgs.shown().empty()) CheckCleared(st);
  return 0;
}

}  // namespace kav::fuzz
