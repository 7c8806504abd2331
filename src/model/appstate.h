#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "model/axisconfig.h"
#include "model/flags.h"
#include "model/messages.h"
#include "model/progline.h"
#include "model/views.h"

namespace kav {

inline constexpr int kStringPoolMax = 1536;

// The program's shared state: the store, the drive configuration, the line
// being edited, the flags and the operator-panel string pool. Created with
// the main window and handed to every window and routine that needs it.
struct AppState {
  AppState();

  std::array<ProgLine, kRecordCount> Prog{};
  AxisConfig Axes;

  int16_t CurLine = 0;
  Flag ProgChanged = kFalse;
  Flag ProgLoading = kFalse;
  Flag DownloadBusy = kFalse;
  Flag ProgUsesMMI = kFalse;
  Flag SettingBars = kFalse;
  float HubFirmware = 0;

  // The run-time windows: the operator-panel emulator is up, the terminal is
  // active, the terminal was left.
  Flag MMIActive = kFalse;
  Flag TermActive = kFalse;
  Flag TermClosed = kFalse;

  // Operator-panel texts of the prompt lines as the hub stores them.
  QByteArray StringPool;
  int PoolLen = 0;       // where the next text goes
  int LastTextLen = 0;   // length of the text appended last

  std::array<QString, 51> MMIVarNames{};
  std::array<QString, 4> MMIDataKinds{};

  // Program data the main window shows in its controls. The window mirrors
  // these; whoever changes one calls the matching ListingView notice.
  int16_t HubModel = 0;         // ModelList index: 0 Hub Ulvar, 1 Hub Tresk
  int16_t LimitListIndex = 0;   // 0 halt, 1 branch to line number, 2 continue
  QString LimitBranchText = QStringLiteral("1");
  int16_t LimitBranchLine = 1;  // 1-based, the number last applied
  QString DriveVersionText = QStringLiteral("?");
  int PortIndex = -1;           // selected OptCom index 0..7, -1 when no port is open
  QString FileName;             // program file shown in the caption; empty: "untitled"

  ListingView* view = &NullView();
  RunDisplay* runDisplay = &NullRunDisplay();
  // The program's message service, set once where the program is put
  // together (tests set a ScriptedMessages). Read it through Messages().
  MessageService* messages = &NoMessages();

  ListingView& View() const { return *view; }
  RunDisplay& Run() const { return *runDisplay; }
  // Never missing: without a service the messages answer as if dismissed.
  MessageService& Messages() const { return messages ? *messages : NoMessages(); }
};

// Fills MMIVarNames and MMIDataKinds.
void FillMMINames(AppState& st);

// Resets lines 0..199 to an empty program; see ProgLine.
void InitProg(AppState& st);

}  // namespace kav
