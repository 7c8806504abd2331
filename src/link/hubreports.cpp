/*
 * Builds what the hub's reports show: the message box for each halt or drive report, the
 * drive-fault window's captions and message for a drive model, and which fault squares are red for
 * a fault word. Each function reads only its arguments and, for ReportMessage, the axis names in
 * the state, and returns new values. The receive handler decides when to show them and what to do
 * with the answer.
 */
#include "link/hubreports.h"

#include "model/models.h"
#include "model/numconv.h"

namespace kav {

namespace {

namespace C = HubMessageCode;

QString Num(int v) { return QString::number(v); }

// B2 is a zero-based axis slot; outside 0..kAxisSlots-1 the name is empty instead of reading past
// the table.
QString AxisNameOf(const AppState& st, int index) {
  return index >= 0 && index < kAxisSlots ? st.Axes.AxisName[index] : QString();
}

}  // namespace

std::optional<Message> ReportMessage(const AppState& st, const HubMsg& m) {
  // The drive byte is zero-based, so B2 0 is shown as drive 1.
  const QString drive = Num(m.B2() + 1);
  switch (m.Code()) {
    case C::LimitHitMsg:
      return Message{QStringLiteral("Program halted: drive ") + drive + QStringLiteral(" (") + AxisNameOf(st, m.B2()) +
                         QStringLiteral(")") + QStringLiteral(" hit a limit.  Should I reset the hub now?") +
                         QStringLiteral(". If one of the drives is a servo and has faulted, its LED will be displaying "
                                        "an error code.  That condition can only be reset by interrupting power to "
                                        "the system."),
                     QStringLiteral("LIMIT"), MsgButtons::YesNo, MsgIcon::Exclamation};
    case C::StopButtonMsg:
      return Message{QStringLiteral("The STOP button on the drive has been pressed. Should I reset the drive now?"),
                     QStringLiteral("STOP"), MsgButtons::YesNo, MsgIcon::Exclamation};
    case C::OldFirmwareMsg:
      // The revision is B3 / 100 + 1: for example B3 25 gives 0.25 + 1.0 = 1.25, which SingleText
      // turns into the shown text.
      return Message{QStringLiteral("The firmware in drive ") + drive + QStringLiteral(" (rev ") +
                         SingleText(static_cast<float>(m.B3() / 100.0 + 1.0)) +
                         QStringLiteral(") is too old to run this program.  Please change drives or call about a "
                                        "firmware upgrade.)"),
                     QStringLiteral("Old firmware"), MsgButtons::Ok, MsgIcon::None};
    case C::WrongDriveMsg:
      // B4 names the model the program expects and B3 the model the drive reports.
      return Message{QStringLiteral("Drive ") + drive + QStringLiteral(" is supposed to be a ") +
                         DriveModelName(m.B4()) + QStringLiteral(", but is really a ") + DriveModelName(m.B3()),
                     QStringLiteral("Wrong drive"), MsgButtons::Ok, MsgIcon::None};
    case C::DriveMissingMsg:
      return Message{QStringLiteral("Drive ") + drive + QStringLiteral(" is not responding."),
                     QStringLiteral("Drive not found"), MsgButtons::Ok, MsgIcon::None};
    case C::StackOverflowMsg:
      return Message{QStringLiteral("Line ") + drive +
                         QStringLiteral(" of your program has caused a stack overflow.  You have made too many Calls "
                                        "without Returns. Should I reset the drive now?"),
                     QStringLiteral("Stack Overflow"), MsgButtons::YesNo, MsgIcon::Exclamation};
    case C::StackUnderflowMsg:
      return Message{QStringLiteral("Line ") + drive +
                         QStringLiteral(" of your program has caused a stack underflow.  Your program reached a "
                                        "Return instruction without making a Call. Should I reset the drive now?"),
                     QStringLiteral("Stack Underflow"), MsgButtons::YesNo, MsgIcon::Exclamation};
    // Every other code, the announcement, line, status and fault codes included, gives no box
    // here.
    default: return std::nullopt;
  }
}

Message ServoNotOnMessage(int axis) {
  return Message{
      QStringLiteral("Your program is attempting to execute a move on axis ") + Num(axis) +
          QStringLiteral(" but the drive is disabled.  This error can occur if a Change Current instruction in your "
                         "program has turned the current off.  Otherwise, you should connect the drive to Tunova (for "
                         "Corva servo drives) or Setorix (for Drun drives) and make sure it is programmed for use "
                         "with the Hub.  You must cycle power to reset this error."),
      QStringLiteral("Drive Error"), MsgButtons::Ok, MsgIcon::Critical};
}

// Built once on the first call and returned by reference, so every caller shares the same array;
// ServoFaultTexts copies it before changing any caption.
const std::array<QString, 14>& DesignFaultLabels() {
  static const std::array<QString, 14> kLabels = {
      QStringLiteral("Position Limit"), QStringLiteral("CCW Limit"),      QStringLiteral("CW Limit"),
      QStringLiteral("drive overtemp"), QStringLiteral("excess regen"),   QStringLiteral("over voltage"),
      QStringLiteral("under voltage"),  QStringLiteral("motor short"),    QStringLiteral("bad hall sensor"),
      QStringLiteral("bad encoder"),    QStringLiteral("comm error"),     QStringLiteral("save failed"),
      QStringLiteral("timing wiz failed"), QStringLiteral("current foldback")};
  return kLabels;
}

FaultTexts ServoFaultTexts(int axis, int model) {
  // Any model below 0 or above 50 is treated as model 0 for the lookups below.
  if (model < 0 || model > 50) model = 0;
  FaultTexts t;
  t.caption = QStringLiteral("Drive Error");
  // Start from the designed captions and replace only slots 4, 8, 12 and 13; the other ten stay as
  // designed.
  t.bitLabels = DesignFaultLabels();
  t.bitLabels[4] = IsDrunModel(model) ? QStringLiteral("reserved") : QStringLiteral("excess regen");
  // Tolm and Drun models share the alternative captions for bits 8, 12 and 13 and a message
  // without the word "servo".
  if (IsTolmModel(model) || IsDrunModel(model)) {
    t.bitLabels[13] = QStringLiteral("motor resistance");
    t.bitLabels[8] = QStringLiteral("open motor winding");
    t.bitLabels[12] = QStringLiteral("move while disabled");
    t.message = QStringLiteral("We are experiencing a fault on axis ") + Num(axis) +
                QStringLiteral(". The program has been halted.");
  } else {
    // These three equal the designed captions, so other models keep the design wording in slots 8,
    // 12 and 13.
    t.bitLabels[13] = QStringLiteral("current foldback");
    t.bitLabels[8] = QStringLiteral("bad hall sensor");
    t.bitLabels[12] = QStringLiteral("timing wiz failed");
    t.message = QStringLiteral("We are experiencing a servo fault on axis ") + Num(axis) +
                QStringLiteral(". The program has been halted.");
  }
  return t;
}

std::array<bool, 14> RedBoxes(int faultWord) {
  std::array<bool, 14> r{};
  // Bit i lights square i: a fault word of 5 (binary 101) turns squares 0 and 2 red and leaves the
  // rest grey.
  for (int i = 0; i < 14; ++i) r[i] = (faultWord & (1 << i)) != 0;
  return r;
}

}  // namespace kav
