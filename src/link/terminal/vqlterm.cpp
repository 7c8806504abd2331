/*
 * The drive terminal dialog: a fixed layout of the transcript box, the command box and Close.
 * Received bytes go into a TermTranscript at once; a short single-shot timer copies the new text
 * into the box. Enter sends the box through TermDeps and echoes it. Showing the dialog enters
 * router mode and sets TermActive, and hiding or closing it leaves; routed_ makes each happen
 * once.
 */
#include "link/terminal/vqlterm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

namespace kav {

namespace {
// Twips to pixels at 15 per pixel, with a remainder of 8 or more rounded up: Px(60) = 67 / 15 = 4,
// and Px(3420) = 3427 / 15 = 228.
int Px(int twips) { return (twips + 7) / 15; }
}  // namespace

VQLterm::VQLterm(AppState& st, TermDeps deps, QWidget* parent) : QDialog(parent), st_(st), deps_(std::move(deps)) {
  setObjectName(QStringLiteral("VQLterm"));
  setWindowTitle(QStringLiteral("VQL Router Terminal"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  setFont(f);
  auto* frameHistory = new QGroupBox(QStringLiteral("Previous Commands && Responses"), this);
  frameHistory->setObjectName(QStringLiteral("FrameHistory"));
  frameHistory->setGeometry(Px(60), Px(60), Px(3255), Px(2775));
  history_ = new QPlainTextEdit(frameHistory);
  history_->setObjectName(QStringLiteral("History"));
  history_->setReadOnly(true);
  // The transcript only grows and is cut: nothing to undo, and an undo
  // record per received character would grow without end.
  history_->setUndoRedoEnabled(false);
  history_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  history_->setGeometry(Px(120), Px(240), Px(3015), Px(2355));
  auto* frameCommands = new QGroupBox(QStringLiteral("Command"), this);
  frameCommands->setObjectName(QStringLiteral("FrameCommands"));
  frameCommands->setGeometry(Px(60), Px(2880), Px(2415), Px(795));
  command_ = new QPlainTextEdit(frameCommands);
  command_->setObjectName(QStringLiteral("CommandText"));
  command_->setGeometry(Px(120), Px(300), Px(2175), Px(315));
  command_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  command_->installEventFilter(this);
  auto* quit = new QPushButton(QStringLiteral("Close"), this);
  quit->setObjectName(QStringLiteral("Quit"));
  quit->setGeometry(Px(2520), Px(2940), Px(795), Px(735));
  quit->setAutoDefault(false);
  // Close only hides, so the transcript survives; hideEvent then leaves router mode.
  connect(quit, &QPushButton::clicked, this, &QDialog::hide);
  setFixedSize(Px(3420), Px(3750));
  showTimer_ = new QTimer(this);
  showTimer_->setSingleShot(true);
  showTimer_->setInterval(kShowAfterMs);
  connect(showTimer_, &QTimer::timeout, this, &VQLterm::ShowHistory);
}

QString VQLterm::ShownText(qsizetype from) {
  // CR LF, a lone CR and a lone LF each break the line on screen.
  const QString& h = t_.History();
  QString shown;
  shown.reserve(h.size() - from);
  for (qsizetype i = from; i < h.size(); ++i) {
    const QChar c = h[i];
    // An LF right after a shown CR is skipped, even across calls, since shownEndsInCr_ carries
    // over. So "A\r\nB" shows as "A\nB", and a lone CR or a lone LF each give one line break.
    if (c == QLatin1Char('\n') && shownEndsInCr_) {
      shownEndsInCr_ = false;
      continue;
    }
    shownEndsInCr_ = c == QLatin1Char('\r');
    shown += shownEndsInCr_ ? QChar(QLatin1Char('\n')) : c;
  }
  return shown;
}

void VQLterm::ShowHistory() {
  // Stopped so that a timeout still pending after a direct call does not redo the same work.
  showTimer_->stop();
  // A character at a time only adds to the box's text; the whole text is
  // set again only after the transcript was cut.
  if (t_.Trims() != shownTrims_ || t_.History().size() < shownLength_) {
    shownEndsInCr_ = false;
    history_->setPlainText(ShownText(0));
  } else if (t_.History().size() > shownLength_) {
    QTextCursor end(history_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(ShownText(shownLength_));
  }
  shownTrims_ = t_.Trims();
  shownLength_ = t_.History().size();
  history_->moveCursor(QTextCursor::End);
  history_->verticalScrollBar()->setValue(history_->verticalScrollBar()->maximum());
}

void VQLterm::ProcessChar(uint8_t c) {
  const auto r = t_.ProcessChar(c);
  // A running timer is left alone, so the first character of a burst sets when the burst is shown.
  if (!showTimer_->isActive()) showTimer_->start();
  if (!r.send.isEmpty() && deps_.send) deps_.send(r.send);
  if (r.beep && deps_.beep) deps_.beep();
}

void VQLterm::SendCommandBox() {
  // The box holds line breaks as the user typed them: CR LF each.
  QString text = command_->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  // The echo goes into the transcript before the bytes are sent, and appears at once through
  // ShowHistory.
  const QByteArray bytes = t_.Command(text);
  if (deps_.send) deps_.send(bytes);
  ShowHistory();
  command_->clear();
}

bool VQLterm::eventFilter(QObject* watched, QEvent* e) {
  // Acting on the release means the press has already put Enter's line break into the box, so the
  // sent text ends in CR LF.
  if (watched == command_ && e->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
      SendCommandBox();
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

void VQLterm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show the window system makes on its own, such as a restore, or a repeated show, does not
  // enter router mode again.
  if (e->spontaneous() || routed_) return;
  if (deps_.enterRouterMode) deps_.enterRouterMode();
  st_.TermActive = kTrue;
  routed_ = true;
  command_->setFocus();
}

void VQLterm::Leave() {
  // Hiding and closing can both arrive; only the first one leaves router mode and clears
  // TermActive.
  if (!routed_) return;
  routed_ = false;
  if (deps_.leaveRouterMode) deps_.leaveRouterMode();
  st_.TermActive = kFalse;
}

void VQLterm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // A hide the window system makes on its own, such as a minimise, keeps router mode.
  if (!e->spontaneous()) Leave();
}

void VQLterm::closeEvent(QCloseEvent* e) {
  Leave();
  unloaded_ = true;
  QDialog::closeEvent(e);
}

void VQLterm::keyPressEvent(QKeyEvent* e) {
  // Escape is swallowed, because QDialog would otherwise reject the dialog and hide it.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace kav
