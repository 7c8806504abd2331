/*
 * Draws the listing's instruction pictures and the program's logo with QPainter. DrawIcon takes
 * the set's back and ink colours from ColoursOfSet, fills an image of IconSize at the asked pixel
 * ratio and hands a painter to DrawSymbol. DrawSymbol's cases draw in 32 x 32 units with the small
 * shape helpers. IconLibrary::Picture keeps each drawn picture per pixel ratio, set and symbol, so
 * each is drawn once. DrawLogo stands apart from that cache and paints at the screens' highest
 * ratio by default.
 */
#include "gui/iconlibrary.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>

namespace kav {

IconColours ColoursOfSet(IconSet set) {
  switch (set) {
    case IconSet::Normal: return {QColor(192, 192, 192), QColor(0, 0, 0)};
    case IconSet::Cyan: return {QColor(170, 255, 255), QColor(0, 0, 0)};
    case IconSet::Yellow: return {QColor(255, 255, 128), QColor(0, 0, 0)};
    case IconSet::Red: return {QColor(255, 170, 170), QColor(0, 0, 0)};
    case IconSet::Pressed: return {QColor(63, 63, 63), QColor(235, 235, 235)};
  }
  // Reached only for a value outside the five named sets, which then gets the normal set's
  // colours.
  return {QColor(192, 192, 192), QColor(0, 0, 0)};
}

// Symbol 18 is the Call picture, the only one drawn 34 x 34; every other symbol, known or not,
// gets 32 x 32.
QSize IconSize(int symbol) { return symbol == 18 ? QSize(34, 34) : QSize(32, 32); }

namespace {

// Fills a triangle whose tip is at tip and whose base lies size units back along angleDeg (0
// points right, 90 down, as y grows downward), 0.55 x size to each side. Example: tip (29, 16),
// angle 0, size 8 gives base corners (21, 20.4) and (21, 11.6). It fills with the pen colour and
// no pen, so the tip stays sharp, and save/restore gives the caller back its pen and brush.
void ArrowHead(QPainter& p, QPointF tip, double angleDeg, double size) {
  const double a = qDegreesToRadians(angleDeg);
  QPointF back(tip.x() - size * std::cos(a), tip.y() - size * std::sin(a));
  QPointF n(-std::sin(a) * size * 0.55, std::cos(a) * size * 0.55);
  QPolygonF head;
  head << tip << back + n << back - n;
  p.save();
  p.setBrush(p.pen().color());
  p.setPen(Qt::NoPen);
  p.drawPolygon(head);
  p.restore();
}

void Arrow(QPainter& p, QPointF from, QPointF to, double head = 7) {
  // The angle is found in degrees for ArrowHead, then turned back to radians for the shaft.
  const double ang = qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x()));
  const double a = qDegreesToRadians(ang);
  // The shaft stops 0.7 x head short of the tip, inside the filled head, so the round cap does not
  // poke past the point. From (17, 16) to (29, 16) with head 8, the shaft ends at 23.4, while the
  // head's base is at 21.
  p.drawLine(from, QPointF(to.x() - head * 0.7 * std::cos(a), to.y() - head * 0.7 * std::sin(a)));
  ArrowHead(p, to, ang, head);
}

// Corners sit at the middle of each side of r, drawn with the painter's current pen and brush.
void Diamond(QPainter& p, QRectF r) {
  QPolygonF d;
  d << QPointF(r.center().x(), r.top()) << QPointF(r.right(), r.center().y())
    << QPointF(r.center().x(), r.bottom()) << QPointF(r.left(), r.center().y());
  p.drawPolygon(d);
}

// Centres t in r. Each call sets the painter's font, so any later text in the same picture must
// set its own.
void SmallText(QPainter& p, QRectF r, const QString& t, int px, bool bold = true) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(px);
  f.setBold(bold);
  p.setFont(f);
  p.drawText(r, Qt::AlignCenter, t);
}

void Motor(QPainter& p, QRectF r) {
  // A motor body with its shaft, the common part of the move symbols.
  p.drawRoundedRect(r, 2, 2);
  p.drawLine(QPointF(r.left() + r.width() / 3, r.top()), QPointF(r.left() + r.width() / 3, r.bottom()));
}

// Draws on a 32 x 32 grid with a 2-unit, round-capped ink pen. A case that fills or thins its
// lines changes the painter only for the rest of that case, since DrawIcon gives each picture a
// fresh painter. An unknown symbol draws nothing.
void DrawSymbol(QPainter& p, int symbol, const QColor& ink, const QColor& back) {
  QPen pen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (symbol) {
    case 0:  // move
      Motor(p, QRectF(4, 10, 12, 12));
      Arrow(p, QPointF(17, 16), QPointF(29, 16), 8);
      break;
    case 1:  // feed and set output
      Motor(p, QRectF(3, 5, 10, 10));
      Arrow(p, QPointF(14, 10), QPointF(28, 10), 6);
      p.drawRect(QRectF(16, 19, 10, 9));
      p.setBrush(ink);
      p.drawEllipse(QPointF(21, 23.5), 2, 2);
      break;
    case 2: {  // wait time: a clock
      p.drawEllipse(QPointF(16, 16), 11, 11);
      p.drawLine(QPointF(16, 16), QPointF(16, 8));
      p.drawLine(QPointF(16, 16), QPointF(22, 19));
      // k = 0, 3, 6 and 9 give 0, 90, 180 and 270 degrees, which puts dots at the 12, 3, 6 and 9
      // o'clock places, 9 units from the centre.
      for (int k = 0; k < 12; k += 3) {
        const double a = k * M_PI / 6;
        p.drawPoint(QPointF(16 + 9 * std::sin(a), 16 - 9 * std::cos(a)));
      }
      break;
    }
    case 3: {  // wait input: an hourglass fed by an input line
      QPolygonF g;
      g << QPointF(10, 5) << QPointF(24, 5) << QPointF(17, 16) << QPointF(24, 27)
        << QPointF(10, 27) << QPointF(17, 16);
      p.drawPolygon(g);
      p.setBrush(ink);
      QPolygonF sand;
      sand << QPointF(13, 26) << QPointF(21, 26) << QPointF(17, 21);
      p.drawPolygon(sand);
      // The brush is cleared so that the input arrow's shaft and anything after it are outlined
      // only.
      p.setBrush(Qt::NoBrush);
      Arrow(p, QPointF(2, 16), QPointF(10, 16), 5);
      break;
    }
    case 4: {  // go to: a jump back up
      QPainterPath path(QPointF(26, 26));
      path.lineTo(10, 26);
      path.quadTo(4, 26, 4, 20);
      path.lineTo(4, 12);
      path.quadTo(4, 6, 10, 6);
      path.lineTo(22, 6);
      p.drawPath(path);
      // The path ends at x = 22. The head, 8 long and pointing right, spans 20 to the tip at 28,
      // so it covers the path's end.
      ArrowHead(p, QPointF(28, 6), 0, 8);
      SmallText(p, QRectF(9, 10, 18, 12), QStringLiteral("GO"), 9);
      break;
    }
    case 5: {  // repeat: a loop
      QRectF r(6, 6, 20, 20);
      // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc
      // starts at 100 degrees and runs 300, which leaves a 60-degree gap near the top; the head
      // sits at the arc's starting end.
      p.drawArc(r, 100 * 16, 300 * 16);
      ArrowHead(p, QPointF(12.5, 6.8), 180 + 20, 7);
      SmallText(p, QRectF(8, 9, 16, 14), QStringLiteral("n"), 11);
      break;
    }
    case 6:  // set output: a lamp with rays
      p.drawEllipse(QPointF(16, 14), 7, 7);
      p.drawLine(QPointF(13, 21), QPointF(13, 26));
      p.drawLine(QPointF(19, 21), QPointF(19, 26));
      p.drawLine(QPointF(12, 27), QPointF(20, 27));
      p.drawLine(QPointF(4, 14), QPointF(7, 14));
      p.drawLine(QPointF(25, 14), QPointF(28, 14));
      p.drawLine(QPointF(7, 5), QPointF(9, 7));
      p.drawLine(QPointF(25, 5), QPointF(23, 7));
      break;
    case 7:  // if input: a decision
      Diamond(p, QRectF(4, 4, 24, 24));
      SmallText(p, QRectF(4, 4, 24, 24), QStringLiteral("?"), 13);
      break;
    case 8:  // none: an empty slot
      // A 1-unit dotted pen. The .5 coordinates put the line on pixel centres, so it stays crisp
      // at ratio 1.
      p.setPen(QPen(ink, 1, Qt::DotLine));
      p.drawRect(QRectF(8.5, 8.5, 15, 15));
      break;
    case 9: {  // seek home: a house
      QPolygonF h;
      h << QPointF(4, 16) << QPointF(16, 5) << QPointF(28, 16);
      p.drawPolyline(h);
      p.drawRect(QRectF(8, 16, 16, 11));
      p.drawRect(QRectF(14, 20, 5, 7));
      break;
    }
    case 10:  // comment: a note with text lines
      p.drawRect(QRectF(6, 4, 20, 24));
      p.setPen(QPen(ink, 1.5));
      // Lines at y = 10, 14, 18 and 22; the last one stops at x = 17 as a short closing line.
      for (int y = 10; y <= 22; y += 4) p.drawLine(QPointF(10, y), QPointF(y == 22 ? 17 : 22, y));
      break;
    case 11:  // operator-panel prompt: display and keys
      p.drawRect(QRectF(4, 4, 24, 24));
      p.setPen(QPen(ink, 1.5));
      p.drawRect(QRectF(8, 8, 16, 6));
      p.setBrush(ink);
      // Two rows of three filled keys under the display, 6 units apart across and 5 down.
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(8.5 + c * 6, 17.5 + r * 5, 3, 2));
      break;
    case 12:  // feed to position: a move onto a target mark
      p.drawEllipse(QPointF(22, 16), 7, 7);
      p.drawLine(QPointF(22, 7), QPointF(22, 25));
      p.drawLine(QPointF(13, 16), QPointF(31, 16));
      Arrow(p, QPointF(2, 16), QPointF(13, 16), 6);
      break;
    case 13: {  // change current: a lightning bolt
      QPolygonF bolt;
      bolt << QPointF(18, 3) << QPointF(8, 18) << QPointF(15, 18) << QPointF(12, 29)
           << QPointF(24, 13) << QPointF(17, 13) << QPointF(20, 3);
      p.setBrush(ink);
      p.drawPolygon(bolt);
      break;
    }
    case 14:  // set position: a zero mark on a scale
      p.drawLine(QPointF(3, 24), QPointF(29, 24));
      // Ticks at x = 5, 9, 13, 17, 21 and 25; the one at 17 rises to 18 instead of 21, marking
      // zero under the text.
      for (int x = 5; x <= 27; x += 4) p.drawLine(QPointF(x, 24), QPointF(x, x == 17 ? 18 : 21));
      SmallText(p, QRectF(6, 2, 20, 14), QStringLiteral("=0"), 11);
      break;
    case 15:  // follow the hand wheel: a knob
      p.drawEllipse(QPointF(16, 16), 11, 11);
      p.setBrush(ink);
      p.drawEllipse(QPointF(16, 9), 2.5, 2.5);
      p.setBrush(Qt::NoBrush);
      // The arc starts at 200 degrees and runs 140, so it traces the lower part of an inner
      // circle.
      p.drawArc(QRectF(9, 9, 14, 14), 200 * 16, 140 * 16);
      break;
    case 16: {  // reset repeat loop: a loop struck through
      p.drawArc(QRectF(6, 6, 20, 20), 100 * 16, 300 * 16);
      // The same loop and head as the repeat picture, with a thicker cross over it.
      ArrowHead(p, QPointF(12.5, 6.8), 200, 7);
      p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 10), QPointF(22, 22));
      p.drawLine(QPointF(22, 10), QPointF(10, 22));
      break;
    }
    case 17:  // save position: a memory cell receiving a value
      p.drawRect(QRectF(6, 16, 20, 12));
      p.drawLine(QPointF(10, 20), QPointF(22, 20));
      p.drawLine(QPointF(10, 24), QPointF(18, 24));
      Arrow(p, QPointF(16, 2), QPointF(16, 15), 7);
      break;
    // DrawIcon shifts the painter by one unit each way for this picture, so these coordinates
    // still use the 32-unit grid, centred in 34.
    case 18: {  // call: into a subroutine box (34 x 34)
      p.drawRect(QRectF(16, 6, 14, 22));
      p.drawLine(QPointF(19, 11), QPointF(27, 11));
      p.drawLine(QPointF(19, 16), QPointF(27, 16));
      p.drawLine(QPointF(19, 21), QPointF(25, 21));
      Arrow(p, QPointF(3, 17), QPointF(15, 17), 7);
      break;
    }
    case 19: {  // return: back out of a subroutine
      p.drawRect(QRectF(4, 6, 12, 20));
      QPainterPath path(QPointF(16, 22));
      path.lineTo(26, 22);
      path.quadTo(29, 22, 29, 19);
      path.lineTo(29, 12);
      path.quadTo(29, 9, 26, 9);
      path.lineTo(22, 9);
      p.drawPath(path);
      // Angle 180 points the head left, back into the box, with the tip just right of the box's
      // right edge.
      ArrowHead(p, QPointF(15, 9), 180, 8);
      break;
    }
    case 20:  // if moving: a decision with a motion arrow
      Diamond(p, QRectF(3, 3, 26, 26));
      Arrow(p, QPointF(10, 16), QPointF(23, 16), 6);
      break;
    default: break;
  }
  Q_UNUSED(back);
}

}  // namespace

// A symbol outside 0 to kSymbolCount - 1 gives a null image, and a zero or negative ratio is
// treated as 1. The image has ceil(size x dpr) pixels each way and carries dpr, so it shows at its
// 32- or 34-unit size. At 1.5, a 32 x 32 picture is 48 x 48 pixels and a Call picture is 51 x 51.
QImage DrawIcon(IconSet set, int symbol, qreal dpr) {
  if (symbol < 0 || symbol >= kSymbolCount) return QImage();
  if (dpr <= 0) dpr = 1.0;
  const QSize size = IconSize(symbol);
  const IconColours c = ColoursOfSet(set);
  QImage img(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)),
             QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(c.back);
  QPainter p(&img);  // draws in the picture's own 32 x 32 units
  p.setRenderHint(QPainter::Antialiasing);
  // For the 34 x 34 Call picture this shifts by (34 - 32) / 2 = 1 unit each way, centring the
  // 32-unit drawing.
  if (size.width() != 32) p.translate((size.width() - 32) / 2.0, (size.height() - 32) / 2.0);
  DrawSymbol(p, symbol, c.ink, c.back);
  return img;
}

// Starts at 1, so with no screens, or only screens below 1, pictures are drawn at 1.
qreal ScreenPixelRatio() {
  qreal dpr = 1.0;
  for (const QScreen* screen : QGuiApplication::screens()) dpr = std::max(dpr, screen->devicePixelRatio());
  return dpr;
}

// A function-local static, built on the first call and shared by every later one.
IconLibrary& IconLibrary::Instance() {
  static IconLibrary lib;
  return lib;
}

// The ratio is rounded to hundredths for the key, so 1.249 and 1.25 share entry 125, and the
// picture is drawn at 1.25 rather than at the ratio asked. An out-of-range symbol gets the null
// empty_ pixmap.
const QPixmap& IconLibrary::Picture(IconSet set, int symbol, qreal dpr) {
  if (symbol < 0 || symbol >= kSymbolCount) return empty_;
  if (dpr <= 0) dpr = 1.0;
  const int key = qRound(dpr * 100);
  auto it = byRatio_.find(key);
  // A new ratio adds a whole Set of null pixmaps. std::map keeps its nodes in place as entries are
  // added, so references returned earlier stay valid.
  if (it == byRatio_.end()) it = byRatio_.emplace(key, Set{}).first;
  QPixmap& pic = it->second[static_cast<int>(set)][symbol];
  // A null pixmap means this picture has not been drawn yet, so it is drawn on the first request
  // and kept for later ones.
  if (pic.isNull()) pic = QPixmap::fromImage(DrawIcon(set, symbol, key / 100.0));
  return pic;
}

QPixmap DrawLogo(QSize size, bool withName, qreal dpr) {
  // A ratio of zero or below means the screens' highest ratio.
  if (dpr <= 0) dpr = ScreenPixelRatio();
  QImage img(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)),
             QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Every measure is a fraction of the height h. The ring's radius is 0.42 h, centred in the left
  // h x h square.
  const double h = size.height();
  const double r = h * 0.42;
  const QPointF c(h / 2, h / 2);
  // The hub: a ring with eight axis ports.
  QRadialGradient g(c, r);
  g.setColorAt(0, QColor(90, 140, 210));
  g.setColorAt(1, QColor(20, 60, 130));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setBrush(QColor(245, 245, 245));
  // Eight ports, one every 45 degrees, on a circle of 0.68 r, each with radius 0.13 r; a centre
  // disc of 0.3 r follows.
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4;
    p.drawEllipse(QPointF(c.x() + r * 0.68 * std::cos(a), c.y() + r * 0.68 * std::sin(a)), r * 0.13,
                  r * 0.13);
  }
  p.setBrush(QColor(250, 190, 40));
  p.drawEllipse(c, r * 0.3, r * 0.3);
  // The name is drawn only when the pixmap is more than twice as wide as it is high, which leaves
  // room right of the ring. It starts at 1.1 h and fills the top 0.7 h at a size of half h; the
  // smaller second line fills the bottom 0.3 h.
  if (withName && size.width() > h * 2) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(static_cast<int>(h * 0.5));
    p.setFont(f);
    p.setPen(QColor(20, 60, 130));
    p.drawText(QRectF(h * 1.1, 0, size.width() - h * 1.1, h * 0.7), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Kavdesk"));
    f.setBold(false);
    f.setPixelSize(static_cast<int>(h * 0.2));
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(h * 1.12, h * 0.7, size.width() - h * 1.1, h * 0.3), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Ombrix hub programming"));
  }
  // The painter is still open on img, so it is ended before the image is turned into a pixmap.
  p.end();
  return QPixmap::fromImage(img);
}

}  // namespace kav
