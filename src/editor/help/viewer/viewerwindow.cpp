#include "editor/help/viewer/viewerwindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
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

  connect(again_, &QPushButton::clicked, this, [this] {
    if (server_.openDocument) server_.openDocument(server_.state().page());
  });
  connect(manual_, &QPushButton::clicked, this, [this] {
    if (server_.openDocument) server_.openDocument(server_.state().index());
  });
  connect(&server_, &HelpViewerServer::changed, this, &HelpViewerWindow::Refresh);
  Refresh();
}

void HelpViewerWindow::ShowDocument(const QString& path) {
  if (!HelpViewerState::IsShowableDocument(path)) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  show();
  raise();
  activateWindow();
}

void HelpViewerWindow::Refresh() {
  const QString& page = server_.state().page();
  page_->setText(page.isEmpty() ? QStringLiteral("No help page shown yet.")
                                : QStringLiteral("Showing ") + QFileInfo(page).fileName());
  again_->setEnabled(!page.isEmpty());
  manual_->setEnabled(!server_.state().index().isEmpty());
}

}  // namespace kav
