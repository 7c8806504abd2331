/*
 * Holds the picker's button table and the rules behind it: which button gets the focus for a line
 * type, the question texts, and the handlers that apply a picker choice to the program in AppState
 * and redraw the listing. Every handler works on CurLine and does nothing when it is outside the
 * listing; SetTypeFromPicker, InsertFromPicker, DeleteFromPicker and CopyLineAsked also refuse to
 * edit while EditingBlocked holds. Insert, delete and copy ask for confirmation only when the
 * change would overwrite or drop a line that is not kNone.
 */
#include "editor/editing/pickerlogic.h"

#include "dialogs/common/instdialogtable.h"
#include "model/lineclass.h"
#include "model/lineedit.h"
#include "model/messages.h"
#include "model/transfersession.h"

namespace kav {
namespace {

// The last index, kLineCount - 1.
constexpr int kLastLine = kLineCount - 1;

bool IsLine(int line) { return line >= 0 && line <= kLastLine; }

// Dlg makes a button that opens the named dialog, Set one that writes a fixed type, Act one with
// its own action; a type of -1 means the button sets no type.
PickerButton Dlg(const char* name, const char* caption, const char* tip, const char* dialog) {
  return {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(tip),
          PickAction::Dialog, QString::fromUtf8(dialog), -1};
}
PickerButton Set(const char* name, const char* caption, const char* tip, int type) {
  return {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(tip),
          PickAction::SetType, QString(), type};
}
PickerButton Act(const char* name, const char* caption, const char* tip, PickAction a) {
  return {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(tip), a,
          QString(), -1};
}

// A question with OK and Cancel.
bool Confirm(AppState& st, const QString& text, const QString& title, MsgIcon icon) {
  return st.Messages().Show(text, title, MsgButtons::OkCancel, icon) == MsgResult::Ok;
}

}  // namespace

// Built once, on the first call; callers may keep pointers into it because the static table is
// never changed. The 28 names are all different, so a lookup by name is unambiguous.
const std::vector<PickerButton>& PickerButtons() {
  static const std::vector<PickerButton> buttons = {
      Dlg("BtnFL", "Feed to Length", "Move Relative Distance", "FeedLength"),
      Dlg("btnFLSO", "Feed/Set Output", "Move relative distance, set output during or after move",
          "FeedSetOut"),
      Dlg("BtnFR", "Feed & Return", "Move relative distance, then come back", "FeedReturn"),
      Dlg("BtnFS", "Feed to Sensor", "Move to sensor & condition", "FeedSense"),
      Dlg("BtnFSR", "Feed Sensor Rtn", "Move to sensor & condition, then come back",
          "FeedSenseRet"),
      Dlg("BtnFP", "Feed to Position", "Move to Absolute Position", "FeedPosn"),
      Dlg("BtnSH", "Seek Home", "Move until home sensor is found, bounce off limits", "SeekHome"),
      Dlg("BtnStartStop", "Start / Stop Motion", "Run a motor at a constant speed, or stop it",
          "StartStop"),
      Dlg("BtnZP", "Set Abs Position", "Define the present position", "SetPosn"),
      Dlg("BtnCC", "Change Current", "Change the motor current", "ChangeCurrent"),
      Dlg("BtnWT", "Wait Time", "Wait a fixed amount of time", "WaitTime"),
      Dlg("BtnWI", "Wait Input", "Wait for input condition", "WaitInput"),
      Dlg("BtnGT", "Go To", "Branch to another line", "GoToBox"),
      Dlg("BtnII", "If Input Go To", "Branch to another line if an input condition is met",
          "IfInput"),
      Dlg("BtnIM", "If Moving Go To", "", "IfMoving"),
      Dlg("BtnCall", "Call", "Subroutine Call", "CallDialog"),
      Set("BtnReturn", "Return", "Subroutine Return", kReturn),
      Dlg("BtnRP", "Repeat", "Start Repeat Loop", "Repeat"),
      Set("BtnER", "End Repeat", "End Repeat Loop", kEndRepeat),
      Dlg("BtnRL", "Reset Repeat Loop",
          "If you have an If Input inside a Repeat loop, you may need to Reset the Loop when you "
          "jump out of it.",
          "ResetLoop"),
      Dlg("BtnSO", "Set Output", "Open or close an output terminal", "SetOutput"),
      Dlg("btnLP", "Save Abs Position", "Save present position to MMI variable", "LearnPos"),
      Dlg("BtnMMI", "MMI Prompt", "Use operator terminal to get distance, speed, repeat count, etc",
          "MMIprompt"),
      Dlg("BtnCM", "Comment", "Be merciful - put some comments in your program.", "comment"),
      Set("BtnNO", "None", "", kNone),
      Act("BtnInsert", "Insert", "Insert a new program line here", PickAction::Insert),
      Act("BtnDelete", "Delete", "Delete this program line", PickAction::Delete),
      Act("BtnCancel", "Cancel", "Oops - get me out of here", PickAction::Cancel),
  };
  return buttons;
}

// A linear, case-sensitive search; an unknown name gives nullptr.
const PickerButton* PickerButtonByName(const QString& name) {
  for (const PickerButton& b : PickerButtons())
    if (b.name == name) return &b;
  return nullptr;
}

QString PickerCaption(int line) { return QStringLiteral("Program Line ") + QString::number(line + 1); }

// Several types share one button, e.g. kSetCurrent and kMotorOnOff both focus BtnCC; an empty name
// means no button is chosen.
QString PickerFocusButton(int type) {
  switch (type) {
    case kFeedLength:
    case kFeedLengthSpeedChange: return QStringLiteral("BtnFL");
    case kFeedSetOutput: return QStringLiteral("btnFLSO");
    case kFeedReturn: return QStringLiteral("BtnFR");
    case kFeedPosition: return QStringLiteral("BtnFP");
    case kFeedSensor:
    case kFeedSensorSafety: return QStringLiteral("BtnFS");
    case kFeedSensorReturn: return QStringLiteral("BtnFSR");
    case kWaitTime: return QStringLiteral("BtnWT");
    case kWaitInput:
    case kWaitInputMulti: return QStringLiteral("BtnWI");
    case kGoTo: return QStringLiteral("BtnGT");
    case kRepeat: return QStringLiteral("BtnRP");
    case kEndRepeat: return QStringLiteral("BtnER");
    case kSetOutput: return QStringLiteral("BtnSO");
    case kIfInput:
    case kIfInputMulti: return QStringLiteral("BtnII");
    case kNone: return QStringLiteral("BtnNO");
    case kSeekHome: return QStringLiteral("BtnSH");
    case kComment: return QStringLiteral("BtnCM");
    case kMMIPrompt:
    case kMenuPrompt: return QStringLiteral("BtnMMI");
    case kMotorOnOff:
    case kSetCurrent: return QStringLiteral("BtnCC");
    case kResetLoop: return QStringLiteral("BtnRL");
    case kStartStop: return QStringLiteral("BtnStartStop");
    default: return QString();  // 17, 18, 27, 28, 29, 30: the focus stays
  }
}

// Editing is blocked while a loaded program is being drawn or while a transfer session is busy.
bool EditingBlocked(const AppState& st) {
  return IsSet(st.ProgLoading) || TransferSession::Busy(st);
}

QString InsertQuestion(int line) {
  return QStringLiteral("Insert a new line at Line ") + QString::number(line + 1) +
         QStringLiteral("?  All steps below will be pushed down and Line 200 will be lost!");
}

QString DeleteQuestion(int line) {
  return QStringLiteral("Delete program line ") + QString::number(line + 1) + QStringLiteral("?");
}

QString CopyQuestion(int from, int to) {
  return QStringLiteral("Do you want to copy program line ") + QString::number(from + 1) +
         QStringLiteral(" to line ") + QString::number(to + 1) + QStringLiteral("?");
}

// The listing's text, repeat links, arrows and concurrent marks are brought up to date for CurLine
// after its line has changed.
void RefreshAfterDialog(AppState& st) {
  const int cur = st.CurLine;
  if (!IsLine(cur)) return;
  st.View().ShowLineText(cur);
  st.View().UnhighlightDesc(cur);
  LinkRepeats(st);
  st.View().DrawArrows();
  st.View().MarkConcurrent();
}

void SetTypeFromPicker(AppState& st, int type) {
  const int cur = st.CurLine;
  if (!IsLine(cur)) return;
  // While blocked only the highlight is removed; neither the type nor ProgChanged is touched.
  if (EditingBlocked(st)) {
    st.View().UnhighlightDesc(cur);
    return;
  }
  // The icon is drawn and the type stored before the refresh, which then works on the new type.
  st.View().ShowLineIcon(cur, type);
  st.Prog[cur].InstType = static_cast<int16_t>(type);
  RefreshAfterDialog(st);
  st.ProgChanged = kTrue;
}

bool InsertFromPicker(AppState& st) {
  const int cur = st.CurLine;
  if (!IsLine(cur)) return false;
  bool done = false;
  // When blocked, the question is not asked; when the last line is kNone, nothing would be lost,
  // so the insert happens without asking. The highlight is removed in every case.
  if (!EditingBlocked(st) &&
      (st.Prog[kLastLine].InstType == kNone ||
       Confirm(st, InsertQuestion(cur), kInsertTitle, MsgIcon::Question))) {
    InsertLine(st);
    done = true;
  }
  st.View().UnhighlightDesc(cur);
  return done;
}

bool DeleteFromPicker(AppState& st) {
  const int cur = st.CurLine;
  if (!IsLine(cur)) return false;
  bool done = false;
  // An empty line is deleted without a question; any other line needs OK.
  if (!EditingBlocked(st) &&
      (st.Prog[cur].InstType == kNone ||
       Confirm(st, DeleteQuestion(cur), kDeleteTitle, MsgIcon::Question))) {
    DeleteLine(st);
    done = true;
  }
  st.View().UnhighlightDesc(cur);
  return done;
}

void CancelPicker(AppState& st) {
  const int cur = st.CurLine;
  if (!IsLine(cur)) return;
  // Restores the icon to the stored type, covering the pressed icon shown while the picker was
  // open.
  st.View().ShowLineIcon(cur, st.Prog[cur].InstType);
  st.View().UnhighlightDesc(cur);
}

void AfterInstDialog(AppState& st, int typeBefore) {
  const int cur = st.CurLine;
  if (!IsLine(cur)) return;
  st.View().UnhighlightDesc(cur);
  // A type without a dialog changes nothing but the icon; other types may have changed text,
  // repeat links and branch targets, so those are redrawn.
  if (TypeHasNoDialog(typeBefore)) {
    st.View().ShowLineIcon(cur, typeBefore);
  } else {
    st.View().ShowLineText(cur);
    LinkRepeats(st);
    st.View().DrawArrows();
  }
}

bool CopyLineAsked(AppState& st, int from, int to) {
  // Out-of-range rows, a drop onto the same row and a blocked editor copy nothing and ask nothing.
  if (!IsLine(from) || !IsLine(to) || from == to || EditingBlocked(st)) return false;
  // Only a non-empty target asks first: dragging row 3 onto an empty row 10 copies straight away.
  if (st.Prog[to].InstType != kNone &&
      !Confirm(st, CopyQuestion(from, to), kCopyTitle, MsgIcon::None))
    return false;
  const bool copied = CopyInst(st, from, to);
  // The concurrent marks are redrawn whatever CopyInst returned.
  st.View().MarkConcurrent();
  return copied;
}

}  // namespace kav
