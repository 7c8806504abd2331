#include "link/terminal/vqlterm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace kav {

namespace {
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
  connect(quit, &QPushButton::clicked, this, &QDialog::hide);
  setFixedSize(Px(3420), Px(3750));
}

void VQLterm::ShowHistory() {
  // CR LF, a lone CR and a lone LF each break the line on screen.
  QString shown = t_.History();
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  history_->setPlainText(shown);
  history_->moveCursor(QTextCursor::End);
  history_->verticalScrollBar()->setValue(history_->verticalScrollBar()->maximum());
}

void VQLterm::ProcessChar(uint8_t c) {
  const auto r = t_.ProcessChar(c);
  ShowHistory();
  if (!r.send.isEmpty() && deps_.send) deps_.send(r.send);
  if (r.beep && deps_.beep) deps_.beep();
}

void VQLterm::SendCommandBox() {
  // The box holds line breaks as the user typed them: CR LF each.
  QString text = command_->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const QByteArray bytes = t_.Command(text);
  if (deps_.send) deps_.send(bytes);
  ShowHistory();
  command_->clear();
}

bool VQLterm::eventFilter(QObject* watched, QEvent* e) {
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
  if (e->spontaneous() || routed_) return;
  if (deps_.enterRouterMode) deps_.enterRouterMode();
  st_.TermActive = kTrue;
  routed_ = true;
  command_->setFocus();
}

void VQLterm::Leave() {
  if (!routed_) return;
  routed_ = false;
  if (deps_.leaveRouterMode) deps_.leaveRouterMode();
  st_.TermActive = kFalse;
}

void VQLterm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  if (!e->spontaneous()) Leave();
}

void VQLterm::closeEvent(QCloseEvent* e) {
  Leave();
  unloaded_ = true;
  QDialog::closeEvent(e);
}

void VQLterm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace kav
