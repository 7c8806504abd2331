/*
 * Builds the fixed-size splash window and runs the program's start-up around it. RunStartup keeps
 * the splash on its own stack, paints it, builds the main window through the caller's function,
 * waits, then closes the splash and shows what was built.
 */
#include "editor/mainwindow/startform.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>

#include "editor/mainwindow/aboutform.h"
#include "gui/delay.h"
#include "gui/iconlibrary.h"
#include "model/version.h"

namespace kav {

StartForm::StartForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("StartForm"));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(12);
  setFont(f);
  // The frame and label geometry below are given in fixed pixels within this size.
  setFixedSize(420, 200);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(250, 250, 252));
  setPalette(pal);

  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  frame->setGeometry(0, 0, 420, 200);
  frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(20,60,130); }"));

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("Logo"));
  logo->setPixmap(DrawLogo(QSize(340, 68)));
  logo->setGeometry(40, 30, 340, 68);

  auto* text = new QLabel(QStringLiteral("Programming tool for the Ombrix motion hub"), this);
  text->setObjectName(QStringLiteral("Label2"));
  text->setAlignment(Qt::AlignCenter);
  text->setGeometry(20, 112, 380, 20);

  ver_ = new QLabel(this);
  ver_->setObjectName(QStringLiteral("ver"));
  ver_->setAlignment(Qt::AlignCenter);
  ver_->setGeometry(20, 140, 380, 20);
  ver_->setText(QStringLiteral("Version ") + VersionText());
}

QWidget* RunStartup(const std::function<QWidget*()>& makeMain, double splashSeconds) {
  StartForm splash;
  if (QScreen* s = QGuiApplication::primaryScreen())
    splash.move(CentredOn(s->geometry(), splash.size()));
  splash.show();
  // repaint() paints at once and YieldToEvents lets the window system show the splash before
  // makeMain, which may take a while, starts.
  splash.repaint();
  YieldToEvents();
  QWidget* main = makeMain();
  // The wait starts only after makeMain returns, so the splash stays up for the build time plus
  // splashSeconds; a null main is returned unshown.
  Delay(splashSeconds);
  splash.close();
  if (main) main->show();
  return main;
}

}  // namespace kav
