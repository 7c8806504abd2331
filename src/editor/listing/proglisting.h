#pragma once
#include <QColor>
#include <QStaticText>
#include <QString>
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "editor/listing/listingrules.h"
#include "gui/iconset.h"
#include "model/appstate.h"

namespace kav {

// What a row's line-number label shows.
struct ProgLabelRow {
  QString caption;
  LabelColour colour = LabelColour::WindowText;
};

// What a row's icon button shows. `symbol` -1: no picture yet.
struct ProgIconRow {
  IconSet set = IconSet::Normal;
  int symbol = -1;
  int ConcurrencyMark = kMarkPlain;
  QString toolTip;
  // The picture's name ("GotoIcon", "cGTicon" ...), empty without one.
  QString picture() const { return IconName(set, symbol); }
};

// What a row's description label shows. `caption` is the label text, in
// which "&&" shows as one "&".
struct ProgDescRow {
  QString caption;
  QColor foreColor = kDescText;
  QColor backColor = kDescPlainBack;
  QString shownText() const;
};

// The program listing `ProgWindow`: 200 rows 24 pixels apart, each a line
// number, an icon button and a description, and the flow-arrow zone on the
// left. One widget paints every row from the row state below; the main
// window places it and slides it to scroll.
class ProgListing : public QWidget {
  Q_OBJECT
 public:
  explicit ProgListing(AppState& state, QWidget* parent = nullptr);

  // Row accessors (row 0..199; others give an empty row).
  const ProgLabelRow& ProgLabel(int row) const;
  const ProgIconRow& progicon(int row) const;
  const ProgDescRow& desc(int row) const;

  // Texts.
  void ShowLineText(int line);
  // Pictures.
  void ShowLineIcon(int line, int type);
  void ShowCyanIcon(int line, int type);
  void ShowYellowIcon(int line, int type);
  void ShowRedIcon(int line, int type);
  void ShowPressedIcon(int line, int type);
  // Description colours.
  void HighlightDesc(int line);
  void UnhighlightDesc(int line);
  void RestoreDescColor(int line);
  void SetDescBackColor(int line, const QColor& c);
  // Marks and arrows.
  void MarkConcurrent();
  void DrawArrows();
  const std::vector<Arrow>& arrows() const { return arrows_; }
  // The area left of the rows that the arrows are drawn on, in the
  // listing's coordinates: 4 pixels below the rows' top, as high as the rows.
  QRectF ArrowZone() const;

  // Column layout (from AdjustWidths); does not redraw the arrows.
  void SetColumns(const WidthLayout& w);
  const WidthLayout& columns() const { return cols_; }

  // Paints rows first..last (inclusive) and the arrow zone into p, in the
  // listing's own coordinates.
  void PaintRows(QPainter& p, const QRect& clip) const;

  // Mouse on the icons: a click (shift: Shift held), a drag onto another row.
  std::function<void(int row, bool shift)> onIconClicked;
  std::function<void(int from, int to)> onLineDragged;

  // The row whose icon or description lies under a point, or -1.
  int RowAt(QPoint pos) const;
  bool OnIcon(QPoint pos) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  bool event(QEvent*) override;

 private:
  void SetPicture(int line, IconSet set, int type);
  void UpdateRow(int line);
  void PaintDescTexts(QPainter& p, int first, int last) const;
  void PaintIcon(QPainter& p, const QRect& r, const ProgIconRow& icon, bool down) const;
  // Draws an icon button at the origin of p; PaintIcon keeps the result.
  void DrawIconButton(QPainter& p, const QRect& r, const ProgIconRow& icon, bool sunken) const;
  bool IsTarget(int line) const { return line >= 0 && line == LimitTargetRow(state_); }

  AppState& state_;
  WidthLayout cols_;
  std::array<ProgLabelRow, kLineCount> labels_;
  std::array<ProgIconRow, kLineCount> icons_;
  std::array<ProgDescRow, kLineCount> descs_;
  std::vector<Arrow> arrows_;
  // Laid-out texts of the line numbers and descriptions, kept between paints.
  mutable std::array<QStaticText, kLineCount> labelText_;
  // Finished icon buttons by look (set, symbol, sunken, mark, size, pixel ratio).
  mutable QHash<quint64, QPixmap> iconButtons_;
  mutable std::array<QStaticText, kLineCount> descText_;
  int pressedRow_ = -1;
  int dragOverRow_ = -1;
};

}  // namespace kav
