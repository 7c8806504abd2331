#pragma once
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <array>
#include <map>

#include "gui/iconset.h"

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

// Draws one picture at a device pixel ratio (2: twice the pixels each way,
// for high-density screens); an unknown symbol gives a null image.
QImage DrawIcon(IconSet set, int symbol, qreal dpr = 1.0);

// The pixel ratio to draw pictures at: the highest of the screens, so that
// a picture stays sharp on any of them.
qreal ScreenPixelRatio();

// All 105 pictures at each pixel ratio asked for, drawn once on first use
// and kept (on the user-interface thread only).
class IconLibrary {
 public:
  static IconLibrary& Instance();
  const QPixmap& Picture(IconSet set, int symbol, qreal dpr = 1.0);

 private:
  IconLibrary() = default;
  using Set = std::array<std::array<QPixmap, kSymbolCount>, kIconSetCount>;
  std::map<int, Set> byRatio_;  // key: pixel ratio x 100
  QPixmap empty_;
};

// The program's logo: a hub with its axis spokes and the product name, at
// the given pixel ratio (0: ScreenPixelRatio()).
QPixmap DrawLogo(QSize size, bool withName = true, qreal dpr = 0);

}  // namespace kav
