/*
 * A white widget that shows a GraphPicture computed by the graph arithmetic. The constructor
 * creates a fixed set of child labels: seven X ticks, seven Y ticks, the two captions, the "can't"
 * note, and High and Low only when the layout has the strip. GraphMove builds a picture from a
 * series at the widget's layout size and hands it to GraphDraw. GraphDraw stores it, places the
 * visible labels and schedules a repaint, and paintEvent then draws the stored lines. Positions
 * arrive in twips and are converted at 15 twips per pixel.
 */
#include "dialogs/motion-profile/graph/speedgraph.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace kav {

namespace {
QFont GraphFont() {
  QFont f;
  f.setPixelSize(10);
  return f;
}
}  // namespace

SpeedGraph::SpeedGraph(const Layout& layout, QWidget* parent) : QWidget(parent), layout_(layout) {
  setObjectName(QStringLiteral("Graph"));
  setFixedSize(Px(layout.width), Px(layout.height));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  // Seven labels per axis cover the most ticks a picture can have: up to 6 divisions give ticks
  // 0..6.
  for (int i = 0; i < 7; ++i) {
    xLabels_[i] = MakeLabel(QStringLiteral("Xlabel(%1)").arg(i), QString());
    yLabels_[i] = MakeLabel(QStringLiteral("Ylabel(%1)").arg(i), QString());
    xLabels_[i]->hide();
    yLabels_[i]->hide();
  }
  xCaption_ = MakeLabel(QStringLiteral("graphXlabel"), QStringLiteral("sec"));
  xCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  xCaption_->setGeometry(Px(1320), Px(layout.xCaptionTop), Px(1695), Px(195));
  yCaption_ = MakeLabel(QStringLiteral("graphYlabel"), QStringLiteral("R e v / s e c"));
  yCaption_->setWordWrap(true);
  yCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  yCaption_->setGeometry(Px(60), Px(layout.yCaptionTop), Px(135), Px(1695));
  // Without the strip these stay null, and GraphDraw skips them.
  if (layout.strip) {
    high_ = MakeLabel(QStringLiteral("lblHigh"), QStringLiteral("High"));
    low_ = MakeLabel(QStringLiteral("lblLow"), QStringLiteral("Low"));
  }
  cant_ = MakeLabel(QStringLiteral("lblCant"), QString::fromLatin1(kPanelVariableText));
  cant_->setWordWrap(true);
  cant_->setAlignment(Qt::AlignCenter);
  cant_->setAutoFillBackground(true);
  // The note is placed at the top-left and sized from the layout so that it covers the picture.
  cant_->setGeometry(0, 0, Px(layout.cantWidth), Px(layout.cantHeight));
  cant_->hide();
}

QLabel* SpeedGraph::MakeLabel(const QString& name, const QString& text) {
  auto* l = new QLabel(text, this);
  l->setObjectName(name);
  l->setFont(GraphFont());
  l->adjustSize();
  return l;
}

void SpeedGraph::Place(QLabel* label, const LabelPlace& place) {
  label->setText(place.text);
  label->adjustSize();  // the label sizes itself to its text
  // The label's pixel size is converted back to twips because LabelPlace anchors are in twips. For
  // example, a 30 px wide centred label gets its left edge at x - 225 twips.
  const double w = label->width() * 15.0, h = label->height() * 15.0;
  label->move(Px(place.Left(w)), Px(place.Top(h)));
}

void SpeedGraph::GraphDraw(const GraphPicture& picture) {
  // Stored even when not drawn, so paintEvent then draws nothing while the labels keep their last
  // places.
  picture_ = picture;
  if (picture_.drawn) {
    for (int i = 0; i < 7; ++i) {
      // Labels beyond the tick count are hidden. For example, 4 divisions give 5 labels, so labels
      // 5 and 6 are hidden.
      const bool shown = i < static_cast<int>(picture_.xLabels.size());
      if (shown) Place(xLabels_[i], picture_.xLabels[i]);
      xLabels_[i]->setVisible(shown);
    }
    for (int j = 0; j < 7; ++j) {
      const bool shown = j < static_cast<int>(picture_.yLabels.size());
      if (shown) Place(yLabels_[j], picture_.yLabels[j]);
      yLabels_[j]->setVisible(shown);
    }
    if (high_ && low_) {
      Place(high_, picture_.high);
      Place(low_, picture_.low);
      high_->setVisible(picture_.strip);
      low_->setVisible(picture_.strip);
    }
  }
  update();
}

void SpeedGraph::GraphMove(const GraphSeries& series, const StripInput* strip) {
  // The layout's size and height factor are passed so the computed scale matches this widget.
  GraphDraw(kav::GraphDraw(series, layout_.width, layout_.height, layout_.heightFactor, strip));
  xCaption_->setText(series.xCaption);
}

void SpeedGraph::SetCaptions(const QString& x, const QString& y) {
  xCaption_->setText(x);
  yCaption_->setText(y);
}

void SpeedGraph::ShowCant(const QString& text) {
  cant_->setText(text);
  cant_->show();
  // Raised so the note stays above the tick labels it covers.
  cant_->raise();
}

void SpeedGraph::HideCant() { cant_->hide(); }

void SpeedGraph::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!picture_.drawn) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The lines are in twips, so drawing at 1/15 scale lands them on pixels.
  p.scale(1 / 15.0, 1 / 15.0);
  QPen pen(Qt::black);
  // A cosmetic pen keeps the widths at 1 or 2 pixels despite the scale.
  pen.setCosmetic(true);
  for (const GraphLine& l : picture_.lines) {
    pen.setWidth(l.width);
    p.setPen(pen);
    p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
}

}  // namespace kav
