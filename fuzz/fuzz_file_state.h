#pragma once
// Shared by the file fuzz targets: hands the bytes to the file readers as
// Open does and aborts when the state they leave is out of range. The seed
// corpus in fuzz/corpus holds real files of every version and layout.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "defaultstate.h"
#include "files/filecommands.h"
#include "model/units.h"
#include "model/appstate.h"
#include "scriptedmessages.h"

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

inline int OpenBytes(const uint8_t* data, size_t size, const QString& name) {
  static AppState st;
  static bool started = false;
  if (!started) {
    test::DefaultState(st);
    started = true;
  }
  ScriptedMessages msgs;
  NoDialog dialog;
  NoLoading loading;
  FileCommands commands(st, msgs, dialog, loading);
  // The input is the file, exactly as Open reads it from disk.
  commands.ReadFileBytes(name, QByteArrayView(data, static_cast<qsizetype>(size)));
  CheckState(st);
  // A damaged file says so once; a good one says nothing.
  Require(msgs.shown().size() <= 1);
  Require(msgs.shown().empty() == !st.FileName.isEmpty());
  if (!msgs.shown().empty()) CheckCleared(st);
  return 0;
}

}  // namespace kav::fuzz
