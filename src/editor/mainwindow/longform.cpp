/*
 * Implements the main window's behaviour. It registers itself in the shared AppState as the
 * listing view and run display, and hands those slots to null objects when destroyed. It relays
 * listing and run-animation calls to ProgListing, and turns clicks, closing and start-up into
 * signals for the other parts. Commands that could change the program or talk to the hub first
 * check transferring(). During a transfer, HoldForTransfer keeps a TransferLock that disables the
 * named controls and restores their earlier state on release. The constructor builds the controls;
 * Start must follow once the signals are connected, because Startup emits the link reset and port
 * open requests.
 */
#include "editor/mainwindow/longform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "editor/mainwindow/aboutform.h"
#include "gui/iconlibrary.h"
#include "model/lineclass.h"
#include "model/numconv.h"
#include "model/version.h"

namespace kav {

namespace {

const QString kClearText = QStringLiteral("Do you want to clear your entire program?");
const QString kClearTitle = QStringLiteral("Erase Program");
const QString kQuitText = QStringLiteral(
    "You have made changes without Saving or Downloading.  Do you really want to quit?");
const QString kQuitTitle = QStringLiteral("Quit");
// Design outer height less the nominal frame: 482 - 26 = 456 client pixels.
constexpr int kDesignClientHeight = 482 - LongForm::kNominalFramePixels;

// Keeps a widget disabled while a command runs; enables it again however the
// command ends.
class KeepDisabled {
 public:
  explicit KeepDisabled(QWidget* w) : w_(w) { if (w_) w_->setEnabled(false); }
  ~KeepDisabled() { if (w_) w_->setEnabled(true); }
  KeepDisabled(const KeepDisabled&) = delete;
  KeepDisabled& operator=(const KeepDisabled&) = delete;

 private:
  // QPointer turns null if the widget is destroyed while the command runs, so the destructor then
  // skips it.
  QPointer<QWidget> w_;
};

}  // namespace

LongForm::LongForm(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName(QStringLiteral("LongForm"));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  setFont(f);
  resize(kDesignClientWidth, kDesignClientHeight);
  // The design size is the smallest at which every control stays in view;
  // the listing then never gets less than its design height.
  setMinimumSize(kDesignClientWidth, kDesignClientHeight);
  BuildControls();
  // Registered only after BuildControls, so calls through the state always find the controls
  // built.
  state_.view = this;
  state_.runDisplay = this;
}

void LongForm::Start() { Startup(); }

LongForm::~LongForm() {
  // The slots are reset only if they still point here, so a window that took them over is left
  // alone; the null objects stop later calls from reaching a destroyed window.
  if (state_.view == this) state_.view = &NullView();
  if (state_.runDisplay == this) state_.runDisplay = &NullRunDisplay();
}

void LongForm::TerminalKeyPressed() {
  // Dropped during a transfer; otherwise the firmware text currently shown decides through
  // TerminalAllowed.
  if (!transferring() && TerminalAllowed(driveVersion_->text())) emit terminalRequested();
}

void LongForm::WireButton(QPushButton* b, void (LongForm::*clicked)()) {
  const QString name = b->objectName();
  // Only Open and Save lock the logo while their handlers run.
  const bool locksLogo = name == kLoadButton || name == kSaveButton;
  connect(b, &QPushButton::clicked, this, [this, clicked, locksLogo] {
    // A click during a transfer reaches no handler at all.
    if (transferring()) return;
    // The guard disables the logo before the signal is emitted and enables it again when the
    // handlers have returned; with nullptr it does nothing.
    KeepDisabled logo(locksLogo ? logo_ : nullptr);
    // Emits whichever signal the member pointer names, e.g. &LongForm::saveClicked sends
    // saveClicked().
    emit(this->*clicked)();
  });
}

// ---- Transfers ------------------------------------------------------------------------

// A transfer yields to the event loop while it runs. Meanwhile what would
// change or destroy the program or talk to the hub is disabled; the listing
// still scrolls and the rest of the window works.
void LongForm::HoldForTransfer(bool held) {
  // A repeated hold keeps the first lock, so the states saved are those from before the transfer;
  // releasing destroys the lock and restores them.
  if (held && !transferLock_) transferLock_ = std::make_unique<TransferLock>(*this);
  if (!held) transferLock_.reset();
}

LongForm::TransferLock::TransferLock(LongForm& w) : w_(w) {
  for (const char* name : kLockedDuringTransfer) {
    QWidget* c = w_.findChild<QWidget*>(QLatin1String(name));
    // A name with no matching child is skipped.
    if (!c) continue;
    // The earlier state is recorded so that a control already disabled stays disabled after the
    // transfer.
    saved_.push_back({c, c->isEnabled()});
    c->setEnabled(false);
  }
}

LongForm::TransferLock::~TransferLock() {
  // Controls destroyed meanwhile read as null through QPointer and are skipped.
  for (auto& [c, enabled] : saved_)
    if (c) c->setEnabled(enabled);
}

// ---- Start-up ----------------------------------------------------------------

void LongForm::Startup() {
  state_.FileName.clear();
  CaptionChanged();
  progCounter_->hide();
  // The run and terminal flags are cleared before the link is asked to reset.
  state_.MMIActive = state_.TermActive = state_.TermClosed = kFalse;
  emit linkResetRequested();
  // The base height is back at its default before the vertical fit is computed at the end.
  ProgWinBaseHeight = kProgWinBaseHeight;
  scroll_->setPageStep(kScrollLargeChange);
  state_.HubFirmware = 0;
  InitHardware(state_.Axes);
  // Items are appended, which is one reason Startup must run only once.
  modelList_->addItems({QStringLiteral("Ombrix Hub Ulvar"), QStringLiteral("Hub Tresk")});
  state_.HubModel = 0;
  modelList_->setCurrentIndex(0);
  ShowDriveLabels();
  FillMMINames(state_);
  limitList_->addItems({QStringLiteral("halt program"), QStringLiteral("branch to line number"),
                        QStringLiteral("continue program")});
  state_.LimitListIndex = 0;
  state_.LimitBranchText = QStringLiteral("1");
  state_.LimitBranchLine = 1;
  // With runClick false nothing is emitted, so the next line sends LimitListClicked explicitly
  // even though the index did not move.
  ApplyLimitControls(false);
  emit LimitListClicked();
  for (int axis = 0; axis < 8; ++axis) state_.Axes.LimitMode[axis] = 0;
  state_.DriveVersionText = QStringLiteral("?");
  FirmwareTextChanged();
  emit portOpenRequested();
  // Runs after the open request, so the options show whatever PortIndex that request leaves.
  ShowPortSelection();
  state_.ProgChanged = kFalse;
  InitProg(state_);
  ShowDriveLabels();
  // The fit comes from the outer height in twips, the scroll position and the base height;
  // PlaceListing positions the listing from it, then AdjProgWinWidth sets the columns.
  fit_ = FitHeight(OuterHeightTwips(), scroll_->value(), ProgWinBaseHeight);
  PlaceListing();
  AdjProgWinWidth();
}

// ---- ListingView -----------------------------------------------------------------

void LongForm::ShowLineText(int line) { listing_->ShowLineText(line); }
void LongForm::ShowLineIcon(int line, int type) { listing_->ShowLineIcon(line, type); }
void LongForm::UnhighlightDesc(int line) { listing_->UnhighlightDesc(line); }
void LongForm::DrawArrows() { listing_->DrawArrows(); }
void LongForm::MarkConcurrent() { listing_->MarkConcurrent(); }

void LongForm::ShowDriveLabels() {
  const auto texts = DriveLabelTexts(state_);
  for (int k = 0; k < 8; ++k) driveDesc_[k]->setText(texts[k]);
}

void LongForm::HubModelChanged() {
  // An out-of-range model index leaves the combo box as it is; the blocker silences the combo's
  // signals while it follows the state.
  if (state_.HubModel >= 0 && state_.HubModel < modelList_->count()) {
    QSignalBlocker block(modelList_);
    modelList_->setCurrentIndex(state_.HubModel);
  }
  ShowDriveLabels();
}

void LongForm::LimitSettingChanged() { ApplyLimitControls(true); }

void LongForm::ApplyLimitControls(bool runClick) {
  // Clamped to the three entries for display only: an index of 5 shows as 2, "continue program",
  // and the state keeps 5.
  const int index = std::clamp<int>(state_.LimitListIndex, 0, 2);
  // Compared before the update; with runClick true, only a real change of entry emits
  // LimitListClicked.
  const bool moved = limitList_->currentIndex() != index;
  {
    QSignalBlocker block(limitList_);
    limitList_->setCurrentIndex(index);
  }
  // The text is set only when it differs, so an unchanged value does not reset the box's cursor.
  if (limitBranch_->text() != state_.LimitBranchText) limitBranch_->setText(state_.LimitBranchText);
  // Only "branch to line number" (index 1) enables the box and gives it the target background.
  const bool branch = index == 1;
  limitBranch_->setEnabled(branch);
  QPalette pal = limitBranch_->palette();
  pal.setColor(QPalette::Base, branch ? kDescTargetBack : kDescPlainBack);
  limitBranch_->setPalette(pal);
  if (runClick && moved) emit LimitListClicked();
}

void LongForm::FirmwareTextChanged() { driveVersion_->setText(state_.DriveVersionText); }

void LongForm::CaptionChanged() { setWindowTitle(MainCaption(state_.FileName)); }

// ---- Run display -----------------------------------------------------------------

void LongForm::ShowLine(int row) {
  // Rows outside 0..kLineCount-1 are ignored, so Prog is never indexed with them.
  if (row < 0 || row >= kLineCount) return;
  listing_->ShowYellowIcon(row, state_.Prog[row].InstType);
  listing_->SetDescBackColor(row, kExecutingBack);
  AutoScroll(row);
}

void LongForm::ShowRedLine(int row) {
  if (row < 0 || row >= kLineCount) return;
  listing_->ShowRedIcon(row, state_.Prog[row].InstType);
  listing_->SetDescBackColor(row, kRedReportBack);
  AutoScroll(row);
}

void LongForm::HideYelLine(int row) {
  if (row < 0 || row >= kLineCount) return;
  listing_->RestoreDescColor(row);
  listing_->ShowLineIcon(row, state_.Prog[row].InstType);
}

void LongForm::ClearAnimation() {
  // Every row is restored, whether or not it was highlighted.
  for (int row = 0; row < kLineCount; ++row) HideYelLine(row);
}

void LongForm::ShowProgCounter(int top) {
  // The listing's rows stand kRowPitch (24) pixels apart.
  progCounter_->move(progCounter_->x(), listing_->y() + top);
  progCounter_->show();
  progCounter_->raise();
}

void LongForm::HideProgCounter() { progCounter_->hide(); }

// ---- Ports, buttons, closing ----------------------------------------------------------

void LongForm::ShowPortSelection() {
  // The option matching PortIndex is checked and all others are cleared; none is checked if the
  // index is outside 0..7. The options are not auto-exclusive, so this loop alone keeps them
  // consistent.
  for (int k = 0; k < 8; ++k) optCom_[k]->setChecked(k == state_.PortIndex);
}

void LongForm::ShowAbout() {
  about_.Get()->ShowWindow();
}

void LongForm::ClearClicked() {
  if (transferring()) return;
  // Anything but OK leaves the program untouched.
  if (state_.Messages().Show(kClearText, kClearTitle, MsgButtons::OkCancel, MsgIcon::None) != MsgResult::Ok)
    return;
  InitProg(state_);
  // After the reset, every line's icon and text is redrawn and repeats are relinked, so the arrows
  // and concurrency marks are drawn from the new links.
  for (int line = 0; line < kLineCount; ++line) {
    ShowLineIcon(line, state_.Prog[line].InstType);
    ShowLineText(line);
  }
  LinkRepeats(state_);
  DrawArrows();
  MarkConcurrent();
  // The cleared program counts as unchanged and unnamed, so quitting afterwards does not ask.
  state_.ProgChanged = kFalse;
  state_.FileName.clear();
  CaptionChanged();
}

void LongForm::ChangeResClicked() {
  if (transferring()) return;
  emit driveWindowRequested();
  // Every line's text is redrawn once the signal's handlers have returned.
  for (int line = 0; line < kLineCount; ++line) ShowLineText(line);
}

void LongForm::StorePort() { emit portStoreRequested(); }

void LongForm::EndProgram() {
  // Set before the signal, so a close that follows is accepted at once without asking again.
  ending_ = true;
  emit endRequested();
}

void LongForm::QuitClicked() {
  if (transferring()) return;
  // Only unsaved changes trigger the question; Cancel keeps the program running.
  if (IsSet(state_.ProgChanged) &&
      state_.Messages().Show(kQuitText, kQuitTitle, MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok)
    return;
  StorePort();
  EndProgram();
}

void LongForm::closeEvent(QCloseEvent* e) {
  if (ending_) {
    e->accept();
    return;
  }
  if (transferring()) {
    e->ignore();  // a transfer is running; it ends on its own or times out
    return;
  }
  // The port is stored and the hub told before the unsaved-changes question, so both happen even
  // if the user then cancels the close.
  StorePort();
  // "I" tells the hub that the tool is going (without an open port there is
  // nobody to tell, and the link drops it).
  emit hubCommandRequested(QByteArrayLiteral("I"));
  if (IsSet(state_.ProgChanged) &&
      state_.Messages().Show(kQuitText, kQuitTitle, MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) {
    e->ignore();
    return;
  }
  // The port is stored again just before the close is accepted.
  StorePort();
  e->accept();
  EndProgram();
}

bool LongForm::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::Wheel:
      // Wheel events over the listing, its mask, its header or the scroll bar all move the scroll
      // bar. wheelPending_ carries partial notches between events, and the event is consumed even
      // when the change is 0.
      if (watched == listing_ || watched == mask_ || watched == header_ || watched == scroll_) {
        const int change = WheelScrollChange(wheelPending_, static_cast<QWheelEvent*>(e)->angleDelta().y(),
                                             scroll_->singleStep());
        if (change != 0) scroll_->setValue(scroll_->value() + change);
        return true;
      }
      break;
    case QEvent::FocusIn:
      if (watched == limitBranch_) emit LimitBranchGotFocus();
      break;
    case QEvent::FocusOut:
      // A context menu over the box takes the focus only for a moment and
      // gives it back: the box has not been left, so nothing is checked yet.
      if (watched == limitBranch_ &&
          static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        // The text is copied into the state before the signal, so its handler checks what the user
        // left in the box.
        state_.LimitBranchText = limitBranch_->text();
        emit LimitBranchLostFocus();
      }
      break;
    case QEvent::MouseButtonRelease:
      // A left-button release on any drive label acts like the Change button and is consumed;
      // other buttons pass on.
      for (QLabel* l : driveDesc_) {
        if (watched == l && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
          ChangeResClicked();
          return true;
        }
      }
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace kav
