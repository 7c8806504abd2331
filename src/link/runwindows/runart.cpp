/*
 * Paints the run windows' pictures on demand: each function makes a fresh transparent square
 * pixmap, draws on it with QPainter and returns it, and nothing is cached here. LED pictures are
 * 12 pixels square, run-button pictures 32 and keypad-key pictures 20.
 */
#include "link/runwindows/runart.h"

#include <QPainter>
#include <QPainterPath>

namespace kav {

namespace {

QPixmap Canvas(int size) {
  QPixmap pm(size, size);
  // Filled transparent so that only the drawn shape shows over the button or label.
  pm.fill(Qt::transparent);
  return pm;
}

}  // namespace

QPixmap LedPicture(Led led) {
  QPixmap pm = Canvas(12);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fill;
  switch (led) {
    case Led::Green: fill = QColor(0, 230, 0); break;
    case Led::GreenOff: fill = QColor(0, 90, 0); break;
    case Led::Red: fill = QColor(255, 30, 30); break;
    case Led::RedOff: fill = QColor(110, 0, 0); break;
    case Led::Unknown: fill = QColor(170, 170, 170); break;
    case Led::Black: fill = QColor(0, 0, 0); break;
  }
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(fill);
  // The 10-pixel circle is inset by one pixel so its 1-pixel outline stays inside the 12-pixel
  // canvas.
  p.drawEllipse(QRectF(1, 1, 10, 10));
  // Only the two lit pictures get a highlight dot; Unknown gets a small cross so it looks
  // different from the unlit pictures.
  if (led == Led::Green || led == Led::Red) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(QRectF(3, 3, 3, 3));
  } else if (led == Led::Unknown) {
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(4, 4), QPointF(8, 8));
    p.drawLine(QPointF(8, 4), QPointF(4, 8));
  }
  return pm;
}

QPixmap PlayPicture(PlayPic pic) {
  QPixmap pm = Canvas(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  // Any picture other than PlayGreen is drawn grey.
  p.setBrush(pic == PlayPic::PlayGreen ? QColor(0, 200, 0) : QColor(160, 160, 160));
  p.drawPolygon(QPolygonF({QPointF(9, 5), QPointF(27, 16), QPointF(9, 27)}));
  return pm;
}

QPixmap PausePicture(PausePic pic) {
  QPixmap pm = Canvas(32);
  QPainter p(&pm);
  // No antialiasing is set here; the two bars are axis-aligned rectangles.
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(pic == PausePic::PauseRed ? QColor(220, 0, 0) : QColor(160, 160, 160));
  p.drawRect(8, 6, 6, 20);
  p.drawRect(18, 6, 6, 20);
  return pm;
}

QPixmap StepPicture(StepPic pic) {
  QPixmap pm = Canvas(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(pic == StepPic::StepYellow ? QColor(255, 220, 0) : QColor(160, 160, 160));
  p.drawPolygon(QPolygonF({QPointF(6, 6), QPointF(20, 16), QPointF(6, 26)}));
  p.drawRect(21, 6, 5, 20);
  return pm;
}

QPixmap StopPicture() {
  QPixmap pm = Canvas(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(220, 0, 0));
  // k = r · 0.4142, about r · tan 22.5°, makes all eight sides of the octagon equal: each side is
  // 2k, about 9.94 pixels, around the centre at 16.
  const double c = 16, r = 12, k = r * 0.4142;
  p.drawPolygon(QPolygonF({QPointF(c - k, c - r), QPointF(c + k, c - r), QPointF(c + r, c - k), QPointF(c + r, c + k),
                           QPointF(c + k, c + r), QPointF(c - k, c + r), QPointF(c - r, c + k), QPointF(c - r, c - k)}));
  return pm;
}

QPixmap ResetPicture() {
  QPixmap pm = Canvas(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 160), 3));
  // Qt arc angles are in sixteenths of a degree, counterclockwise from three o'clock, so 60°
  // through 360° leaves the gap at the upper right, where the arrowhead triangle is drawn.
  p.drawArc(QRectF(7, 7, 18, 18), 60 * 16, 300 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 160));
  p.drawPolygon(QPolygonF({QPointF(19, 3), QPointF(26, 9), QPointF(17, 11)}));
  return pm;
}

QPixmap KeyPicture(KeyArt k) {
  QPixmap pm = Canvas(20);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The black pen and brush serve the arrow and bracket shapes; Yes and No replace the pen with a
  // coloured 3-pixel one.
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::black);
  auto tri = [&](QPointF a, QPointF b, QPointF c) { p.drawPolygon(QPolygonF({a, b, c})); };
  // A KeyArt outside these cases leaves the canvas transparent.
  switch (k) {
    case KeyArt::Up: tri({10, 4}, {16, 15}, {4, 15}); break;
    case KeyArt::Down: tri({10, 16}, {16, 5}, {4, 5}); break;
    case KeyArt::Left: tri({4, 10}, {15, 4}, {15, 16}); break;
    case KeyArt::Right: tri({16, 10}, {5, 4}, {5, 16}); break;
    case KeyArt::Yes:
      p.setPen(QPen(QColor(0, 140, 0), 3));
      p.drawLine(QPointF(4, 10), QPointF(8, 15));
      p.drawLine(QPointF(8, 15), QPointF(16, 4));
      break;
    case KeyArt::No:
      p.setPen(QPen(QColor(200, 0, 0), 3));
      p.drawLine(QPointF(5, 5), QPointF(15, 15));
      p.drawLine(QPointF(15, 5), QPointF(5, 15));
      break;
    case KeyArt::Backspace:
      tri({2, 10}, {8, 5}, {8, 15});
      p.drawLine(QPointF(8, 10), QPointF(18, 10));
      break;
    case KeyArt::Enter:
      p.drawLine(QPointF(16, 4), QPointF(16, 12));
      p.drawLine(QPointF(16, 12), QPointF(7, 12));
      tri({3, 12}, {8, 8}, {8, 16});
      break;
    // Space is drawn as an open bracket along the bottom.
    case KeyArt::Space:
      p.drawLine(QPointF(3, 12), QPointF(3, 15));
      p.drawLine(QPointF(3, 15), QPointF(17, 15));
      p.drawLine(QPointF(17, 15), QPointF(17, 12));
      break;
  }
  return pm;
}

}  // namespace kav
