#include "editor/help/viewer/viewerwindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/help/viewer/viewerserver.h"

namespace kav {

HelpViewerWindow::HelpViewerWindow(HelpViewerServer& server, QWidget* parent)
    : QWidget(parent), server_(server) {
  setWindowTitle(QStringLiteral("Kavdesk Help"));
  page_ = new QLabel(this);
  page_->setObjectName(QStringLiteral("lblPage"));
  page_->setWordWrap(true);
  page_->setTextFormat(Qt::PlainText);  // it holds file names
  again_ = new QPushButton(QStringLiteral("Show Again"), this);
  again_->setObjectName(QStringLiteral("BtnAgain"));
  manual_ = new QPushButton(QStringLiteral("Manual"), this);
  manual_->setObjectName(QStringLiteral("BtnManual"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(again_);
  buttons->addWidget(manual_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  layout->addLayout(buttons);
  resize(360, 110);

  // Both buttons go the way of a poke, so the window tells what became of
  // the document as it does for the first opening.
  connect(again_, &QPushButton::clicked, this, [this] { server_.Ask(server_.state().page()); });
  connect(manual_, &QPushButton::clicked, this, [this] { server_.Ask(server_.state().index()); });
  connect(&server_, &HelpViewerServer::changed, this, &HelpViewerWindow::Refresh);
  Refresh();
}

HelpViewerWindow::~HelpViewerWindow() {
  // A desktop opener that still runs (some wait until their document is
  // closed) is left to run on: closing the help window does not close the
  // document.
  for (QProcess* p : findChildren<QProcess*>()) {
    if (p->state() != QProcess::NotRunning) p->setParent(nullptr);
  }
}

void HelpViewerWindow::ShowDocument(const QString& path) {
  if (!HelpViewerState::IsShowableDocument(path)) return;
  OpenWithDesktop(path);
  show();
  raise();
  activateWindow();
}

void HelpViewerWindow::OpenWithDesktop(const QString& path) {
  server_.NoteShowing(path);
  const auto cannot = [this, path] {
    if (server_.state().asked() == path) server_.NoteNoProgram(path);
  };
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // The desktop's opener says through its exit status whether a program
  // took the document; it is watched, and reaped, here.
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    cannot();
    return;
  }
  auto* p = new QProcess(this);
  // An opener that falls back to asking on its input for a program gets
  // nothing there and gives up rather than waiting for ever.
  p->setStandardInputFile(QProcess::nullDevice());
  connect(p, &QProcess::errorOccurred, this, [p, cannot](QProcess::ProcessError e) {
    if (e != QProcess::FailedToStart) return;
    cannot();
    p->deleteLater();
  });
  connect(p, &QProcess::finished, this, [p, cannot](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) cannot();
    p->deleteLater();
  });
  p->start(opener, {path});
#else
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) cannot();
#endif
}

void HelpViewerWindow::Refresh() {
  const HelpViewerState& state = server_.state();
  page_->setText(state.OutcomeText());
  page_->setStyleSheet(state.Failed() ? QStringLiteral("color: #b00000;") : QString());
  again_->setEnabled(!state.page().isEmpty());
  manual_->setEnabled(!state.index().isEmpty());
  if (state.Failed()) {
    show();
    raise();
    activateWindow();
  }
}

}  // namespace kav
