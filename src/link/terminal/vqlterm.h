#pragma once
#include <QDialog>
#include <functional>

#include "link/terminal/termtranscript.h"
#include "model/appstate.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kav {

// What the terminal needs of the link.
struct TermDeps {
  std::function<void(const QByteArray&)> send;
  std::function<void()> enterRouterMode;
  std::function<void()> leaveRouterMode;
  std::function<void()> beep;
};

// The drive terminal "VQL Router Terminal": command lines to single drives
// through the hub's router mode and their answers. While it is shown the
// hub is in router mode and every received character comes here
// (TermActive); hiding or closing it leaves router mode.
class VQLterm : public QDialog {
  Q_OBJECT
 public:
  VQLterm(AppState& st, TermDeps deps, QWidget* parent = nullptr);

  // One received character (the receive handler, while TermActive). It
  // goes into the transcript at once; the box shows it within kShowAfterMs,
  // together with whatever else came meanwhile: a drive streaming at the
  // line's rate would otherwise have the box laid out and painted again for
  // every character.
  void ProcessChar(uint8_t c);
  static constexpr int kShowAfterMs = 15;
  // Brings the box up to date with the transcript, caret and scroll bar at
  // the end.
  void ShowHistory();
  // The command box's Enter: send, echo, empty the box.
  void SendCommandBox();

  QPlainTextEdit& History() const { return *history_; }
  QPlainTextEdit& CommandText() const { return *command_; }
  const TermTranscript& Transcript() const { return t_; }
  // True once closed from its title bar: the next Ctrl+T gets a fresh one.
  bool Unloaded() const { return unloaded_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Leave();
  // The transcript's text as the box shows it, from `from` on.
  QString ShownText(qsizetype from);

  AppState& st_;
  TermDeps deps_;
  TermTranscript t_;
  bool routed_ = false;
  bool unloaded_ = false;
  // How much of the transcript the box shows, as of which cut, and whether
  // the shown part ends in a CR (an LF after it adds no line).
  qsizetype shownLength_ = 0;
  long long shownTrims_ = 0;
  bool shownEndsInCr_ = false;
  QPlainTextEdit* history_ = nullptr;
  QPlainTextEdit* command_ = nullptr;
  QTimer* showTimer_ = nullptr;
};

}  // namespace kav
