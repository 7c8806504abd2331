#pragma once
#include <QString>
#include <vector>

#include "model/appstate.h"

namespace kav {

// What a picker button does.
enum class PickAction { Dialog, SetType, Insert, Delete, Cancel };

struct PickerButton {
  QString name;     // object name
  QString caption;
  QString toolTip;
  PickAction action;
  QString dialog;   // PickAction::Dialog: the dialog's name
  int type = -1;    // PickAction::SetType: the type set
};

// The picker's buttons in their order on the window.
const std::vector<PickerButton>& PickerButtons();
const PickerButton* PickerButtonByName(const QString& name);

// "Program Line " and the 1-based number of a 0-based line.
QString PickerCaption(int line);

// The button that gets the focus when the picker opens on a line of this
// type; empty for types whose button keeps the focus where it is.
QString PickerFocusButton(int type);

// Editing is blocked while a loaded program is being drawn and while a
// download runs (it yields to the event loop and reads the store).
bool EditingBlocked(const AppState& st);

// --- What the picker's buttons and the listing do to the program. Each acts
// on CurLine and redraws through state.View(); the questions go through
// state.messages. While editing is blocked they change nothing.

// After an instruction dialog closed (OK or Cancel): the row's text and
// colours, the repeat links, the arrows and the concurrency marks.
void RefreshAfterDialog(AppState& st);

// End Repeat, None and Return: sets only InstType, every other field keeps
// its value; then the refresh and ProgChanged.
void SetTypeFromPicker(AppState& st, int type);

// Insert, asking first unless line 200 is empty. Returns whether a line was
// inserted. Leaves the row unhighlighted either way.
bool InsertFromPicker(AppState& st);

// Delete, asking first unless the line is empty. Returns whether the line
// was deleted. Leaves the row unhighlighted either way.
bool DeleteFromPicker(AppState& st);

// Cancel: the row's normal icon and colours.
void CancelPicker(AppState& st);

// The end of opening a line's dialog by Shift+click: typeBefore is the
// line's type read before the dialog. A type without a dialog only gets its
// icon back; any other line is redrawn with its links and arrows.
void AfterInstDialog(AppState& st, int typeBefore);

// A drag of line `from` onto line `to`: copies at once onto an empty line,
// otherwise after the copy question. Returns whether the line was copied.
bool CopyLineAsked(AppState& st, int from, int to);

// Message texts of the picker and the drag.
QString InsertQuestion(int line);
QString DeleteQuestion(int line);
QString CopyQuestion(int from, int to);
inline const QString kInsertTitle = QStringLiteral("Insert");
inline const QString kDeleteTitle = QStringLiteral("Delete");
inline const QString kCopyTitle = QStringLiteral("Copy Program Line");

}  // namespace kav
