/*
 * Progress window for a transfer: a label over a sunken fixed-size panel, with a dark blue frame
 * "slide" whose width in pixels is the progress. ShowBox centres the window over its owner. SetBar
 * clamps the width and updates the bar only when it changes. Both call repaint(), which paints at
 * once instead of waiting for the event loop.
 */
#include "link/ui/progressbox.h"

#include <QApplication>
#include <QVBoxLayout>
#include <algorithm>

namespace kav {

namespace {
// The bar's range is the panel's width: SetBar clamps to 0..200.
constexpr int kPanelWidth = 200;
constexpr int kPanelHeight = 20;
}  // namespace

ProgressBox* ProgressBox::MakeDownbox(QWidget* parent) {
  return new ProgressBox(QStringLiteral("downbox"), QStringLiteral("Download"),
                         QStringLiteral("Downloading Program to Ombrix Hub"), parent);
}

ProgressBox* ProgressBox::MakeUpbox(QWidget* parent) {
  return new ProgressBox(QStringLiteral("upbox"), QStringLiteral("Upload"),
                         QStringLiteral("Uploading Program from Ombrix Hub"), parent);
}

ProgressBox::ProgressBox(const QString& objectName, const QString& caption, const QString& text,
                         QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
  setObjectName(objectName);
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(text, this);
  text_->setObjectName(QStringLiteral("Label1"));
  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Panel3D1"));
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Sunken);
  panel_->setFixedSize(kPanelWidth, kPanelHeight);
  slide_ = new QFrame(panel_);
  slide_->setObjectName(QStringLiteral("slide"));
  slide_->setAutoFillBackground(true);
  QPalette pal = slide_->palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 128));
  slide_->setPalette(pal);
  // The bar starts 10 pixels wide until SetBar is called.
  slide_->setGeometry(0, 0, 10, kPanelHeight);
  layout->addWidget(text_);
  layout->addWidget(panel_, 0, Qt::AlignHCenter);
  // Fixed at the layout's preferred size, so the window cannot be resized.
  setFixedSize(sizeHint());
}

void ProgressBox::ShowBox() {
  // Over the middle of the window it belongs to, not where the window
  // system puts new windows.
  QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
  // An owner that is this box itself, or one that is hidden, is skipped, and the window system
  // places the box.
  if (owner && owner != this && owner->isVisible()) {
    move(owner->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  show();
  repaint();
}

void ProgressBox::SetBar(int pixels) {
  // SetBar(250) gives 200 and SetBar(-5) gives 0.
  const int w = std::clamp(pixels, 0, kPanelWidth);
  // An unchanged width costs nothing, so callers can report every byte count.
  if (w == slide_->width()) return;
  slide_->setGeometry(0, 0, w, kPanelHeight);
  // A hidden box only takes the new width and shows it when it is next shown.
  if (isVisible()) slide_->repaint();
}

void ProgressBox::Raise() {
  show();
  raise();
}

void ProgressBox::HideBox() { hide(); }

int ProgressBox::BarWidth() const { return slide_->width(); }

}  // namespace kav
