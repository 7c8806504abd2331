/*
 * Builds the instruction picker as a modal dialog and sends each button's click to the picker
 * logic, which acts on st_.CurLine. The constructor makes one button per PickerButtons entry:
 * instruction buttons fill a five-column grid in order, and Insert, Delete and Cancel sit on the
 * row below them from column 1 on. ShowFor sets the caption, enables only the dialog buttons whose
 * dialog is registered, then runs exec. showEvent and hideEvent carry the focus from one showing
 * to the next through lastFocus_.
 */
#include "editor/editing/pickprog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>

#include "dialogs/common/instdialogregistry.h"

namespace kav {

PickProg::PickProg(AppState& st, InstDialogRegistry& dialogs, QWidget* parent)
    : QDialog(parent), st_(st), dialogs_(dialogs) {
  setObjectName(QStringLiteral("PickProg"));
  setWindowTitle(QStringLiteral("Program Step"));
  setModal(true);

  auto* grid = new QGridLayout(this);
  constexpr int kColumns = 5;
  int slot = 0;
  int actionColumn = 0;
  // Rows taken by the instruction buttons, rounded up, with three entries counted as the action
  // buttons; e.g. 23 entries give (20 + 4) / 5 = 4 rows, so the actions go on row 4.
  const int instructionRows =
      (static_cast<int>(PickerButtons().size()) - 3 + kColumns - 1) / kColumns;
  for (const PickerButton& b : PickerButtons()) {
    // A single "&" would mark a keyboard mnemonic; doubling it shows the caption's ampersand as
    // written.
    auto* btn = new QPushButton(QString(b.caption).replace(u'&', QStringLiteral("&&")), this);
    btn->setObjectName(b.name);
    btn->setAutoDefault(false);
    if (!b.toolTip.isEmpty()) btn->setToolTip(b.toolTip);
    btn->setMinimumWidth(120);
    // The lambda keeps the address of the entry in the vector that PickerButtons returns by
    // reference, not a copy of the entry.
    const PickerButton* entry = &b;
    connect(btn, &QPushButton::clicked, this, [this, entry] { Clicked(*entry); });
    const bool action = b.action == PickAction::Insert || b.action == PickAction::Delete ||
                        b.action == PickAction::Cancel;
    if (action) {
      grid->addWidget(btn, instructionRows, 1 + actionColumn++);
    } else {
      grid->addWidget(btn, slot / kColumns, slot % kColumns);
      ++slot;
    }
  }
}

QPushButton* PickProg::Button(const QString& name) const {
  return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

void PickProg::EnableButtons() {
  for (const PickerButton& b : PickerButtons())
    if (b.action == PickAction::Dialog) Button(b.name)->setEnabled(dialogs_.Has(b.dialog));
}

void PickProg::ShowFor(int line) {
  setWindowTitle(PickerCaption(line));
  EnableButtons();
  exec();
}

void PickProg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events from the window system and shows during a program load leave the focus alone; only
  // the picker's own showings move it.
  if (event->spontaneous() || IsSet(st_.ProgLoading)) return;
  const int line = st_.CurLine;
  if (line < 0 || line >= kLineCount) return;
  // A type without a button of its own leaves the focus where it was.
  QString name = PickerFocusButton(st_.Prog[line].InstType);
  if (name.isEmpty()) name = lastFocus_;
  if (QPushButton* b = name.isEmpty() ? nullptr : Button(name)) b->setFocus(Qt::OtherFocusReason);
}

void PickProg::hideEvent(QHideEvent* event) {
  // Saved before the base class hides the window, while the focused button is still known.
  if (QWidget* w = focusWidget()) lastFocus_ = w->objectName();
  QDialog::hideEvent(event);
}

void PickProg::reject() {
  CancelPicker(st_);
  QDialog::reject();
}

void PickProg::Clicked(const PickerButton& b) {
  switch (b.action) {
    // Dialog and SetType close the picker before they act. Insert and Delete ask their questions
    // while it is still open, then close it.
    case PickAction::Dialog:
      done(QDialog::Accepted);
      // Blocked editing still unhighlights the row, so this way out also ends with no highlighted
      // row.
      if (EditingBlocked(st_)) {
        st_.View().UnhighlightDesc(st_.CurLine);
        return;
      }
      dialogs_.ShowModal(b.dialog);
      RefreshAfterDialog(st_);
      return;
    case PickAction::SetType:
      done(QDialog::Accepted);
      SetTypeFromPicker(st_, b.type);
      return;
    case PickAction::Insert:
      InsertFromPicker(st_);
      done(QDialog::Accepted);
      return;
    case PickAction::Delete:
      DeleteFromPicker(st_);
      done(QDialog::Accepted);
      return;
    case PickAction::Cancel:
      // Going through reject makes Cancel run CancelPicker the same way Escape and the close box
      // do.
      reject();
      return;
  }
}

}  // namespace kav
