#pragma once
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include "editor/listing/listingrules.h"

namespace kav {

// The listing's instruction pictures: 21 symbols drawn by code, in five
// colour sets that recolour one drawing (normal, cyan target, yellow
// executing, red report, pressed). Pictures are 32 x 32, the Call pictures
// 34 x 34.
struct IconColours {
  QColor back;
  QColor ink;
};
IconColours ColoursOfSet(IconSet set);
QSize IconSize(int symbol);

// Draws one picture; an unknown symbol gives a null image.
QImage DrawIcon(IconSet set, int symbol);

// All 105 pictures, drawn once on first use and kept.
class IconLibrary {
 public:
  static const IconLibrary& Instance();
  const QPixmap& Picture(IconSet set, int symbol) const;

 private:
  IconLibrary();
  QPixmap pictures_[kIconSetCount][kSymbolCount];
  QPixmap empty_;
};

// The program's logo: a hub with its axis spokes and the product name.
QPixmap DrawLogo(QSize size, bool withName = true);

}  // namespace kav
