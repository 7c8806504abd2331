/*
 * Builds the small widgets the flow dialogs share and sizes their windows. Headings, frames and
 * spin buttons are created as children of the given parent. The sizing helpers set the window font
 * and fix the width at the layout's minimum. They also turn an outer height in twips into a fixed
 * inner height through the twips model, keeping the twip value in the window's heightTwips
 * property.
 */
#include "dialogs/flow/flowwidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/iconlibrary.h"
#include "gui/iconset.h"
#include "model/twips.h"

namespace kav {

QWidget* MakeHeading(QWidget* parent, const QString& text, int type) {
  auto* w = new QWidget(parent);
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  if (type >= 0) {
    // SymbolOfType can still give a negative symbol, and then the heading gets no picture.
    const int symbol = SymbolOfType(type);
    if (symbol >= 0) {
      auto* pic = new QLabel(w);
      pic->setObjectName(QStringLiteral("InstPicture"));
      pic->setPixmap(IconLibrary::Instance().Picture(IconSet::Normal, symbol));
      row->addWidget(pic);
    }
  }
  auto* label = new QLabel(text, w);
  QFont f = label->font();
  f.setBold(true);
  // The font is enlarged by a fifth in whichever unit it is set. Integer arithmetic turns a pixel
  // size of 11 into 13, while a point size of 9 becomes 10.8.
  if (f.pixelSize() > 0)
    f.setPixelSize(f.pixelSize() * 6 / 5);
  else
    f.setPointSizeF(f.pointSizeF() * 1.2);
  label->setFont(f);
  row->addWidget(label);
  row->addStretch();
  return w;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(name);
  return g;
}

QWidget* MakeSpinButtons(QWidget* parent, std::function<void(bool up)> step) {
  auto* spin = new QWidget(parent);
  spin->setObjectName(QStringLiteral("Spin1"));
  auto* layout = new QVBoxLayout(spin);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (bool up : {true, false}) {
    auto* b = new QToolButton(spin);
    b->setObjectName(up ? QStringLiteral("Spin1Up") : QStringLiteral("Spin1Down"));
    b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    // The lambda holds its own copy of step and the direction, so each button works after this
    // function returns. Auto-repeat sends repeated clicks while a button is held.
    QObject::connect(b, &QToolButton::clicked, spin, [step, up] { step(up); });
    layout->addWidget(b);
  }
  return spin;
}

void UseDesignFont(QWidget* window) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  window->setFont(f);
}

void Compact(QLayout* layout, int margin, int spacing) {
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
}

void FixWidth(QWidget* window) {
  if (QLayout* l = window->layout()) {
    // With no size constraint the layout no longer imposes its own size on the window, so the
    // fixed width set next governs.
    l->setSizeConstraint(QLayout::SetNoConstraint);
    window->setFixedWidth(l->minimumSize().width());
  }
}

int InnerHeightTwips(const QWidget* window, int twips) {
  // The frame's size comes from the difference between the outer frame geometry and the inner
  // height. This means the window must already have a frame for the result to include it.
  return twips::InnerHeight(twips, twips::FramePixels(window->frameGeometry().height(), window->height()));
}

void SetHeightTwips(QWidget* window, int twips) {
  window->setProperty("heightTwips", twips);
  if (QLayout* l = window->layout()) l->setSizeConstraint(QLayout::SetNoConstraint);
  window->setFixedHeight(InnerHeightTwips(window, twips));
}

}  // namespace kav
