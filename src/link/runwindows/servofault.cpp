/*
 * Builds the drive-error dialog: fourteen captioned squares in two columns of seven, a red legend
 * square, the fault message and Close. ShowRedBoxes colours the squares from a fault word through
 * RedBoxes and records the result for IsRed. ShowModal shows the dialog and runs a local event
 * loop that ends when a hide from code emits Hidden.
 */
#include "link/runwindows/servofault.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QPushButton>

#include "link/hubreports.h"

namespace kav {

namespace {
const QColor kRed(255, 0, 0);
const QColor kGrey(192, 192, 192);

QLabel* Square(QWidget* parent, const QString& name, const QColor& c, int x, int y) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFrameShape(QFrame::Box);
  // Without auto-fill the Window colour set below would not be painted.
  l->setAutoFillBackground(true);
  l->setGeometry(x, y, 14, 14);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, c);
  l->setPalette(p);
  return l;
}
}  // namespace

ServoFault::ServoFault(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ServoFault"));
  setWindowTitle(QStringLiteral("Drive Error"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  setFont(f);
  const auto& design = DesignFaultLabels();
  for (int k = 0; k < 14; ++k) {
    const bool left = k < 7;
    // Rows are 22 px apart in each column: k = 9 is the right column's third row, at y = 12 + 22 ×
    // 2 = 56.
    const int y = 12 + 22 * (k % 7);
    labels_[k] = new QLabel(design[k], this);
    labels_[k]->setObjectName(QStringLiteral("Label1(%1)").arg(k));
    // Left column: caption right-aligned before its square; right column: square before its
    // caption.
    if (left) {
      labels_[k]->setGeometry(8, y, 120, 16);
      labels_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      squares_[k] = Square(this, QStringLiteral("RedSquare(%1)").arg(k), kGrey, 134, y + 1);
    } else {
      squares_[k] = Square(this, QStringLiteral("RedSquare(%1)").arg(k), kGrey, 170, y + 1);
      labels_[k]->setGeometry(190, y, 130, 16);
    }
  }
  // The legend square is always red and is not among the fourteen, so ShowRedBoxes and IsRed never
  // touch it.
  Square(this, QStringLiteral("RedSquare(128)"), kRed, 100, 172);
  auto* legend = new QLabel(QStringLiteral("indicates an alarm."), this);
  legend->setObjectName(QStringLiteral("lblLegend"));
  legend->setGeometry(120, 171, 160, 16);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("FaultMessage"));
  message_->setWordWrap(true);
  message_->setGeometry(8, 196, 312, 32);
  auto* cycle = new QLabel(QStringLiteral("You must cycle power to reset this error."), this);
  cycle->setObjectName(QStringLiteral("lblCycle"));
  cycle->setGeometry(8, 230, 312, 16);
  auto* ok = new QPushButton(QStringLiteral("Close"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setGeometry(124, 254, 80, 26);
  ok->setDefault(true);
  // Hiding emits Hidden through hideEvent, which ends ShowModal's loop.
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  setFixedSize(328, 290);
}

void ServoFault::SetBitLabel(int k, const QString& text) {
  if (k >= 0 && k < 14) labels_[k]->setText(text);
}

void ServoFault::SetFaultMessage(const QString& text) { message_->setText(text); }

void ServoFault::ShowRedBoxes(int faultWord) {
  const auto red = RedBoxes(faultWord);
  for (int k = 0; k < 14; ++k) {
    red_[k] = red[k];
    QPalette p = squares_[k]->palette();
    p.setColor(QPalette::Window, red[k] ? kRed : kGrey);
    squares_[k]->setPalette(p);
  }
}

void ServoFault::ShowModal() {
  // Not QDialog::exec: it refuses to run again while an earlier showing is
  // still on the stack, which leaves the window hidden with the new fault.
  QPointer<ServoFault> self(this);
  QEventLoop loop;
  // Each call connects its own loop, so one Hidden quits every loop still waiting.
  connect(this, &ServoFault::Hidden, &loop, &QEventLoop::quit);
  show();
  raise();
  activateWindow();
  // If the window was deleted or already hidden by the time show() returns, no loop is started,
  // since nothing would quit it.
  if (self && isVisible()) loop.exec(QEventLoop::DialogExec);
}

void ServoFault::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // A minimised window is still up.
  if (!e->spontaneous()) emit Hidden();
}

bool ServoFault::IsRed(int k) const { return k >= 0 && k < 14 && red_[k]; }

void ServoFault::keyPressEvent(QKeyEvent* e) {
  // Accepted so QDialog does not reject, and so hide, the dialog on Esc.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace kav
