/*
 * A widget that paints all program rows itself from three per-row state arrays (labels, icon
 * buttons, descriptions) plus the arrow list. Each setter compares before storing and repaints
 * only the row strip that changed, while DrawArrows and SetColumns repaint everything. A paint
 * draws the arrow zone, then for each visible row the number, the button and the description
 * background, then all description texts under one clip. A left press on an icon, moves and a
 * release together give a click or a drag from one row to another.
 */
#include "editor/listing/proglisting.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

#include "gui/iconlibrary.h"
#include "editor/listing/linetext.h"

namespace kav {

namespace {
// Buttons are 25 pixels high on a 24-pixel pitch, so neighbouring buttons share a pixel row; the
// description sits 4 pixels down and 17 high inside its row.
constexpr int kLabelW = 33, kLabelH = 25, kIconW = 33, kIconH = 25, kDescTop = 4, kDescH = 17;
constexpr int kArrowZoneTop = 4;
const QColor kMarkColour(0, 90, 210);

bool ValidRow(int row) { return row >= 0 && row < kLineCount; }
}  // namespace

// "R&&D" shows as "R&D"; a lone "&" stays.
QString ProgDescRow::shownText() const {
  QString s = caption;
  s.replace(QStringLiteral("&&"), QStringLiteral("&"));
  return s;
}

// PaintRows fills the whole clip each time, so Qt need not clear the background. Captions count
// from 1 while rows count from 0.
ProgListing::ProgListing(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("ProgWindow"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  for (int i = 0; i < kLineCount; ++i) {
    labels_[i].caption = QString::number(i + 1);
    icons_[i].toolTip = QStringLiteral("Change program line ") + QString::number(i + 1);
  }
}

// Rows outside the listing get a shared default row, so a bad index still yields a valid
// reference.
const ProgLabelRow& ProgListing::ProgLabel(int row) const {
  static const ProgLabelRow none;
  return ValidRow(row) ? labels_[row] : none;
}
const ProgIconRow& ProgListing::progicon(int row) const {
  static const ProgIconRow none;
  return ValidRow(row) ? icons_[row] : none;
}
const ProgDescRow& ProgListing::desc(int row) const {
  static const ProgDescRow none;
  return ValidRow(row) ? descs_[row] : none;
}

void ProgListing::UpdateRow(int line) {
  update(QRect(0, kRowPitch * line, width(), kLabelH + 1));
}

// The background is restored first, even when LineText gives no text. Prompts are cut to 4 pixels
// less than the description width, measured in the widget's font; the row repaints only when the
// caption changed.
void ProgListing::ShowLineText(int line) {
  if (!ValidRow(line)) return;
  RestoreDescColor(line);
  auto text = LineText(state_, line);
  if (!text) return;
  if (text->cutToWidth) {
    const QFontMetrics fm(font());
    const int limit = cols_.descWidth - 4;
    text->caption = CutToWidth(text->caption, limit,
                               [&fm](const QString& s) { return fm.horizontalAdvance(s); });
  }
  if (descs_[line].caption != text->caption) {
    descs_[line].caption = text->caption;
    UpdateRow(line);
  }
}

void ProgListing::SetPicture(int line, IconSet set, int type) {
  if (!ValidRow(line)) return;
  const int symbol = SymbolOfType(type);
  if (symbol < 0) return;  // no picture for this type: keep what the button shows
  ProgIconRow& icon = icons_[line];
  if (icon.set == set && icon.symbol == symbol) return;
  icon.set = set;
  icon.symbol = symbol;
  UpdateRow(line);
}

// The limit-branch target shows the cyan set instead of the normal one.
void ProgListing::ShowLineIcon(int line, int type) {
  if (IsTarget(line)) {
    ShowCyanIcon(line, type);
    return;
  }
  SetPicture(line, IconSet::Normal, type);
}
void ProgListing::ShowCyanIcon(int line, int type) { SetPicture(line, IconSet::Cyan, type); }
void ProgListing::ShowYellowIcon(int line, int type) { SetPicture(line, IconSet::Yellow, type); }
void ProgListing::ShowRedIcon(int line, int type) { SetPicture(line, IconSet::Red, type); }
void ProgListing::ShowPressedIcon(int line, int type) { SetPicture(line, IconSet::Pressed, type); }

void ProgListing::HighlightDesc(int line) {
  if (!ValidRow(line)) return;
  descs_[line].foreColor = QColor(255, 255, 255);
  descs_[line].backColor = QColor(0, 0, 0);
  UpdateRow(line);
}

// Back to black text and the plain or target background; RestoreDescColor repaints only on a
// change, so the row is repainted here for the text colour.
void ProgListing::UnhighlightDesc(int line) {
  if (!ValidRow(line)) return;
  descs_[line].foreColor = kDescText;
  RestoreDescColor(line);
  UpdateRow(line);
}

void ProgListing::RestoreDescColor(int line) {
  SetDescBackColor(line, IsTarget(line) ? kDescTargetBack : kDescPlainBack);
}

void ProgListing::SetDescBackColor(int line, const QColor& c) {
  if (!ValidRow(line) || descs_[line].backColor == c) return;
  descs_[line].backColor = c;
  UpdateRow(line);
}

// All levels are recomputed, since one line's mark depends on the line before it.
void ProgListing::MarkConcurrent() {
  const auto levels = ConcurrencyLevels(state_);
  for (int i = 0; i < kLineCount; ++i) {
    if (icons_[i].ConcurrencyMark != levels[i]) {
      icons_[i].ConcurrencyMark = levels[i];
      UpdateRow(i);
    }
  }
}

// Arrow columns come from the arrowEnd at this call; after SetColumns this must run again for the
// arrows to fit the new zone width.
void ProgListing::DrawArrows() {
  arrows_ = ComputeArrows(state_, cols_.arrowEnd);
  const auto colours = TargetLabelColours(state_);
  for (int i = 0; i < kLineCount; ++i) labels_[i].colour = colours[i];
  update();
}

QRectF ProgListing::ArrowZone() const {
  return QRectF(0, kArrowZoneTop, cols_.arrowZoneWidth, kRowPitch * kLineCount);
}

void ProgListing::SetColumns(const WidthLayout& w) {
  cols_ = w;
  update();
}

// The y < 0 test is needed because division truncates towards zero: y = -10 would give row 0. y =
// 50 gives row 2.
int ProgListing::RowAt(QPoint pos) const {
  if (pos.y() < 0) return -1;
  const int row = pos.y() / kRowPitch;
  return ValidRow(row) ? row : -1;
}

bool ProgListing::OnIcon(QPoint pos) const {
  const int row = RowAt(pos);
  if (row < 0) return false;
  const double left = cols_.progIconLeft;
  return pos.x() >= left && pos.x() < left + kIconW && pos.y() < kRowPitch * row + kLabelH;
}

void ProgListing::PaintIcon(QPainter& p, const QRect& r, const ProgIconRow& icon, bool down) const {
  const bool sunken = down || icon.set == IconSet::Pressed;
  // A listing shows few distinct buttons many times: draw each look once.
  const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
  // Packs set, symbol + 1 (so -1 becomes 0), sunken, mark, size and pixel ratio times 100 into
  // separate bit fields: at ratio 1.5 the top field holds 150. Buttons with equal keys share one
  // pixmap.
  const quint64 key = (quint64(static_cast<int>(icon.set)) & 0xff) | (quint64(icon.symbol + 1) & 0xff) << 8 |
                      quint64(sunken) << 16 | (quint64(icon.ConcurrencyMark) & 0xff) << 17 |
                      (quint64(r.width()) & 0xfff) << 25 | (quint64(r.height()) & 0xfff) << 37 |
                      (quint64(dpr * 100) & 0xfff) << 49;
  auto it = iconButtons_.constFind(key);
  if (it == iconButtons_.constEnd()) {
    // The pixmap is in device pixels and carries the ratio, so it is drawn at the button's logical
    // size.
    QPixmap pm(r.size() * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter ip(&pm);
    DrawIconButton(ip, QRect(QPoint(0, 0), r.size()), icon, sunken);
    ip.end();
    it = iconButtons_.insert(key, pm);
  }
  p.drawPixmap(r.topLeft(), *it);
}

void ProgListing::DrawIconButton(QPainter& p, const QRect& r, const ProgIconRow& icon, bool sunken) const {
  const QColor face = icon.symbol >= 0 ? ColoursOfSet(icon.set).back : QColor(192, 192, 192);
  p.fillRect(r, face);
  if (icon.symbol >= 0) {
    // The picture at the pixel ratio of the button it goes on.
    const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const QPixmap& pic = IconLibrary::Instance().Picture(icon.set, icon.symbol, dpr);
    const QSize size = IconSize(icon.symbol);
    // The picture centred on the button, cut to its face.
    const QPoint at(r.left() + (r.width() - size.width()) / 2 + (sunken ? 1 : 0),
                    r.top() + (r.height() - size.height()) / 2 + (sunken ? 1 : 0));
    const QRect face = QRect(at, size).intersected(r.adjusted(2, 2, -2, -2));
    const QRectF source(QPointF(face.topLeft() - at) * dpr, QSizeF(face.size()) * dpr);
    p.drawPixmap(QRectF(face), pic, source);
  }
  // 3-D edge.
  const QColor light = sunken ? QColor(64, 64, 64) : QColor(255, 255, 255);
  const QColor dark = sunken ? QColor(255, 255, 255) : QColor(64, 64, 64);
  const QColor mid(128, 128, 128);
  p.setPen(light);
  p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
  p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
  p.setPen(dark);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(mid);
  p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
  p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
  if (icon.ConcurrencyMark > kMarkPlain) {
    // A line that runs while an earlier move goes on: a blue frame and two
    // parallel bars in the corner.
    p.setPen(QPen(kMarkColour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(2, 2, -2, -2));
    p.fillRect(QRect(r.right() - 8, r.top() + 3, 2, 8), kMarkColour);
    p.fillRect(QRect(r.right() - 5, r.top() + 3, 2, 8), kMarkColour);
  }
}

void ProgListing::PaintRows(QPainter& p, const QRect& clip) const {
  p.fillRect(clip, palette().window());
  // Arrows are painted in zone coordinates after a translate by the zone's top, clipped to the
  // visible part of the zone.
  const QRectF zone = ArrowZone();
  const QRectF zoneVisible = zone.intersected(QRectF(clip));
  if (!zoneVisible.isEmpty()) {
    p.fillRect(zoneVisible, QColor(255, 255, 255));
    p.save();
    p.setClipRect(zoneVisible);
    p.translate(0, kArrowZoneTop);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double top = clip.top() - kArrowZoneTop, bottom = clip.bottom() - kArrowZoneTop;
    for (const Arrow& a : arrows_) {
      const double ys = kRowPitch * a.from + 17.0, yt = kRowPitch * a.to + 9.0;
      // Arrows wholly above or below the clip are skipped; the 6-pixel margin covers the 5-pixel
      // heads.
      if (std::max(ys, yt) + 6 < top || std::min(ys, yt) - 6 > bottom) continue;
      for (const ArrowStroke& s : ArrowStrokes(a, cols_.arrowEnd)) {
        p.setPen(QPen(kArrowPalette[s.colour], 1, s.dotted ? Qt::DotLine : Qt::SolidLine));
        p.drawLine(s.line);
      }
    }
    p.restore();
    p.setPen(QColor(160, 160, 160));
    p.drawLine(QPointF(zone.right(), zoneVisible.top()), QPointF(zone.right(), zoneVisible.bottom()));
  }

  // first starts one button height above the clip top so no row reaching into it is missed: clip
  // top 100 gives (100 - 25) / 24 = 3.
  const int first = std::max(0, (clip.top() - kLabelH) / kRowPitch);
  const int last = std::min(kLineCount - 1, clip.bottom() / kRowPitch);
  const QColor windowText = palette().color(QPalette::WindowText);
  for (int i = first; i <= last; ++i) {
    const int y = kRowPitch * i;
    const ProgLabelRow& lab = labels_[i];
    p.setPen(lab.colour == LabelColour::Blue  ? QColor(0, 0, 255)
             : lab.colour == LabelColour::Red ? QColor(255, 0, 0)
                                              : windowText);
    QStaticText& num = labelText_[i];
    // The layout is redone only when the caption changed; otherwise the kept QStaticText is
    // reused.
    if (num.text() != lab.caption) {
      num.setText(lab.caption);
      num.setTextFormat(Qt::PlainText);
      num.prepare(QTransform(), p.font());
    }
    const QSizeF ns = num.size();
    p.drawStaticText(QPointF(cols_.progLabelLeft + kLabelW - 3 - ns.width(), y + (kLabelH - ns.height()) / 2),
                     num);
    PaintIcon(p, QRect(static_cast<int>(cols_.progIconLeft), y, kIconW, kLabelH), icons_[i],
              i == pressedRow_);
    const ProgDescRow& d = descs_[i];
    const QRect dr(static_cast<int>(cols_.descLeft), y + kDescTop, cols_.descWidth, kDescH);
    // The row being dragged over gets a light blue background instead.
    p.fillRect(dr, i == dragOverRow_ ? QColor(200, 220, 255) : d.backColor);
  }
  // Texts go after all backgrounds, in one pass under one clip.
  if (first <= last) PaintDescTexts(p, first, last);
}

void ProgListing::PaintDescTexts(QPainter& p, int first, int last) const {
  // One clip for the whole column: a text longer than its label is cut there.
  p.save();
  p.setClipRect(QRectF(cols_.descLeft, kRowPitch * first, cols_.descWidth, kRowPitch * (last - first + 1) + kDescTop + kDescH));
  for (int i = first; i <= last; ++i) {
    const ProgDescRow& d = descs_[i];
    QStaticText& text = descText_[i];
    const QString shown = d.shownText();
    if (text.text() != shown) {
      text.setText(shown);
      text.setTextFormat(Qt::PlainText);
      text.prepare(QTransform(), p.font());
    }
    // Empty texts are still stored so the cache matches the caption, but nothing is drawn.
    if (shown.isEmpty()) continue;
    p.setPen(d.foreColor);
    p.drawStaticText(QPointF(cols_.descLeft + 2, kRowPitch * i + kDescTop + (kDescH - text.size().height()) / 2),
                     text);
  }
  p.restore();
}

void ProgListing::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // The painter uses the widget font, the same one ShowLineText measures with.
  p.setFont(font());
  PaintRows(p, e->rect());
}

void ProgListing::mousePressEvent(QMouseEvent* e) {
  // Only a left press on an icon starts a press; the base class still gets every press.
  if (e->button() == Qt::LeftButton && OnIcon(e->position().toPoint())) {
    pressedRow_ = RowAt(e->position().toPoint());
    UpdateRow(pressedRow_);
  }
  QWidget::mousePressEvent(e);
}

void ProgListing::mouseMoveEvent(QMouseEvent* e) {
  // Mouse tracking is off, so moves arrive only with a button held, and they matter only during a
  // press.
  if (pressedRow_ < 0) return;
  const QPoint at = e->position().toPoint();
  const int over = OnIcon(at) ? RowAt(at) : -1;
  // The pressed row itself and points off any icon give no drag-over row; the old and new rows are
  // repainted.
  const int next = (over != pressedRow_) ? over : -1;
  if (next != dragOverRow_) {
    if (dragOverRow_ >= 0) UpdateRow(dragOverRow_);
    dragOverRow_ = next;
    if (next >= 0) UpdateRow(next);
  }
}

void ProgListing::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || pressedRow_ < 0) return;
  const int from = pressedRow_;
  const QPoint at = e->position().toPoint();
  // Only a release over an icon counts: over the same icon it is a click,
  // over another row's icon a drop; anywhere else nothing happens.
  const int to = OnIcon(at) ? RowAt(at) : -1;
  // The press state is cleared and repainted before the callbacks, so a callback sees no pressed
  // or drag-over row.
  pressedRow_ = -1;
  if (dragOverRow_ >= 0) UpdateRow(dragOverRow_);
  dragOverRow_ = -1;
  UpdateRow(from);
  if (to == from) {
    if (onIconClicked) onIconClicked(from, e->modifiers().testFlag(Qt::ShiftModifier));
  } else if (to >= 0 && onLineDragged) {
    onLineDragged(from, to);
  }
}

bool ProgListing::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    // Over an icon the row's tooltip is shown; elsewhere any tooltip is hidden. The event counts
    // as handled either way.
    if (OnIcon(help->pos())) {
      QToolTip::showText(help->globalPos(), icons_[RowAt(help->pos())].toolTip, this);
    } else {
      QToolTip::hideText();
      e->ignore();
    }
    return true;
  }
  return QWidget::event(e);
}

}  // namespace kav
