/*
 * Builds the fixed-size Credits window: a raised panel with the drawn logo, a bold version label
 * and four centred text lines stacked downwards, plus an OK button that only hides the window.
 * ShowWindow fills in the version text and centres the window on the primary screen on its first
 * call only. Later calls just show, raise and activate it, so a window the user moved stays where
 * it is.
 */
#include "editor/mainwindow/aboutform.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "gui/iconlibrary.h"
#include "model/version.h"

namespace kav {

QPoint CentredOn(const QRect& screen, const QSize& window) {
  // Integer halves of the spare space: a 1920x1080 screen at (0,0) and a 360x260 window give (780,
  // 410); a screen whose left edge is 1920 moves x to 2700.
  return QPoint(screen.left() + (screen.width() - window.width()) / 2,
                screen.top() + (screen.height() - window.height()) / 2);
}

AboutForm::AboutForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("About"));
  setWindowTitle(QStringLiteral("Credits"));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  setFont(f);
  setFixedSize(360, 260);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel3D"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(10, 10, 340, 200);

  auto* logo = new QLabel(panel);
  logo->setObjectName(QStringLiteral("Logo"));
  logo->setPixmap(DrawLogo(QSize(260, 52)));
  logo->setGeometry(40, 10, 260, 52);

  ver_ = new QLabel(panel);
  ver_->setObjectName(QStringLiteral("ver"));
  ver_->setGeometry(10, 68, 320, 18);
  ver_->setAlignment(Qt::AlignCenter);
  QFont bold = font();
  bold.setBold(true);
  ver_->setFont(bold);

  const char* const lines[] = {
      "Kavdesk programming tool for the Ombrix motion hub",
      "Ombrix Motion Systems",
      "support@ombrix.example  \u2022  www.ombrix.example",
      "This program is protected by copyright law. Unauthorised copying or distribution is not permitted.",
  };
  int y = 94;
  for (int k = 0; k < 4; ++k) {
    auto* l = new QLabel(QString::fromUtf8(lines[k]), panel);
    l->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    const int h = k == 3 ? 36 : 18;
    l->setGeometry(10, y, 320, h);
    y += h + 4;
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setGeometry(140, 220, 80, 28);
  ok->setDefault(true);
  // Hiding rather than closing keeps the object and its loaded_ flag for the next ShowWindow.
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

void AboutForm::ShowWindow() {
  if (!loaded_) {
    loaded_ = true;
    // With no primary screen the window keeps its default position, but the version is still
    // filled in.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(CentredOn(s->geometry(), size()));
    ver_->setText(QStringLiteral("Version ") + VersionText());
  }
  show();
  raise();
  activateWindow();
}

}  // namespace kav
