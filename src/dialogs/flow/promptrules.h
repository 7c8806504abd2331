#pragma once
// The rules of the MMI Prompt window: an operator-panel prompt line (type 14)
// of one of seven kinds, its text laid out for the panel, the entry's limits,
// the yes/no branch line, the menu's branch table and the jog settings.
#include <QString>
#include <array>
#include <vector>

#include "dialogs/common/rulesunit.h"
#include "dialogs/flow/jogvalues.h"
#include "dialogs/flow/promptlayout.h"
#include "linecode/textcode.h"  // MMIPromptKind

namespace kav {

// The prompt kinds are MMIPromptKind (SubType), kGetDistance .. kMenu.
inline constexpr int kPromptKinds = 7;
// The kind options top to bottom.
inline constexpr int kKindOrder[kPromptKinds] = {3, 4, 5, 0, 1, 2, 6};
QString KindCaption(int kind);  // "Display text && get distance" ...
int KindHeightTwips(int kind);  // SetHt

struct JogFields {
  bool active = false;
  int axis = 0;
  QString speed;
  QString accel;
  JogLoaded loaded;  // what the two boxes opened with
  bool operator==(const JogFields&) const = default;
};

struct PromptFields {
  QString text;  // the text to lay out (line breaks as carriage return + line feed)
  int kind = kShowText;
  int axis = 0;  // Drive
  int var = 0;   // varname
  QString upper, lower;  // upperlimit, lowerlimit
  QString line;          // linenum, the yes/no branch line 1-based
  std::array<QString, 8> addr;   // Addr(0..7)
  std::array<bool, 8> keyUsed{};  // Check1(0..7)
  JogFields lr, ud;
  bool operator==(const PromptFields&) const = default;
};

// What the frames of a kind show.
struct KindView {
  bool reservedDataEntry = false, limits = false, var = false, drive = false;
  bool jog = false, lineNum = false, branchTable = false;
};
KindView ShowHide(int kind);

// The result of testing and correcting a limit box, or all of OK's checks:
// the messages in the order shown, the corrected fields.
struct PromptCheck {
  bool ok = true;
  PromptFields fields;
  std::vector<Message> messages;
};

class PromptRules : public DialogRules<PromptFields> {
 public:
  Fields Load(ProgLine& line, AppState& st) const override;
  // The first refusal of CheckAll.
  Verdict Check(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

  // OK's checks in order: the menu's branch table, the string pool, the
  // upper and the lower limit (both run, each correcting its box), the lower
  // limit not above the upper one.
  PromptCheck CheckAll(const Fields& f, const AppState& st) const;
  // upperlimitOK / lowerlimitOK: the box tested for the kind and axis and
  // corrected; ok false when a message was shown.
  static PromptCheck LimitOK(const Fields& f, const AppState& st, bool upper);

  // The laid-out text and flags of the fields.
  static PromptLayout Layout(const Fields& f);
  // Pool bytes with the edited line's text laid out as it stands.
  static int PoolSize(const Fields& f, const AppState& st);

  // Unit labels: the limits (lblUL, lblLL) and the jog boxes of an axis.
  static QString LimitUnit(const AppState& st, int kind, int axis);
  static QString JogSpeedUnit(const AppState& st, int axis);
  static QString JogAccelUnit(const AppState& st, int axis);

  // A branch-table box losing the focus: below 1 "1", above 200 "200".
  static QString CleanAddr(const QString& text);
  // No key of the branch table is ticked.
  static bool NoValidKeys(const Fields& f);
  // A jog box losing the focus, for the axis of its list.
  static QString CleanUpSpeed(const QString& text, const AppState& st, int axis);
  static QString CleanUpAccel(const QString& text, const AppState& st, int axis);
};

// The text the box holds, as the prompt's text: an unedited box gives back
// the text it was loaded with, character for character (also where the box
// shows a non-breaking space of the text as a plain one).
QString PromptTextFromBox(const QString& box, const QString& loadedBox, const QString& loadedText);

// Messages.
inline const QString kMenuNoKeyText =
    QStringLiteral("You must check at least one key in the Branch Table of an MMI Menu instruction");
inline const QString kLimitOrderText = QStringLiteral("The lower limit must not be greater than the upper limit.");

}  // namespace kav
