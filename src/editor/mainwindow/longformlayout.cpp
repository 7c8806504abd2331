// The main window's layout: the listing's height and column widths follow the
// window's size, and the scroll bar and wheel move the listing.
#include "editor/mainwindow/longform.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "model/twips.h"
#include "model/numconv.h"

namespace kav {

// While the window has no frame yet, frameGeometry() reports the same height as the client area,
// so kNominalFramePixels is added in place of the frame; the pixel total is then converted with
// twips::kPerPixel.
double LongForm::OuterHeightTwips() const {
  int outer = frameGeometry().height();
  if (outer == height()) outer += kNominalFramePixels;
  return static_cast<double>(outer) * twips::kPerPixel;
}

// Inverse of OuterHeightTwips: the outer height in twips is rounded half-even to pixels, and the
// frame height (real, or nominal while unframed) is subtracted to leave the client height passed
// to resize().
void LongForm::ResizeToOuterTwips(int clientWidth, double twips) {
  const int frame = frameGeometry().height() == height() ? kNominalFramePixels
                                                         : frameGeometry().height() - height();
  resize(clientWidth, static_cast<int>(RoundHalfEven(twips / twips::kPerPixel)) - frame);
  ApplyWindowSize();  // a hidden window gets its resize event only when shown
}

// The listing moves up by the scroll value; heights from fit_ below zero are clamped so
// setGeometry never gets a negative size.
void LongForm::PlaceListing() {
  const WidthLayout& w = listing_->columns();
  const int v = scroll_->value();
  listing_->setGeometry(kListingX, kListingTop - v, static_cast<int>(RoundHalfEven(w.listingWidth)),
                        std::max(0, static_cast<int>(RoundHalfEven(fit_.listingHeight))));
  scroll_->setGeometry(static_cast<int>(RoundHalfEven(w.scrollLeft)), 44, 17,
                       std::max(0, static_cast<int>(RoundHalfEven(fit_.scrollHeight))));
}

void LongForm::AdjProgWinWidth() {
  const WidthLayout w = AdjustWidths(centralWidget() ? centralWidget()->width() : width());
  // SetColumns must come before PlaceListing, which reads the widths back through
  // listing_->columns().
  listing_->SetColumns(w);
  auto px = [](double v) { return static_cast<int>(RoundHalfEven(v)); };
  header_->setGeometry(kListingX, 4, px(w.headerWidth), 38);
  mask_->setGeometry(264, -4, px(w.maskWidth), 21);
  lblLine_->move(px(w.lblLineTwips / twips::kPerPixel), lblLine_->y());
  lblDesc_->move(px(w.lblDescTwips / twips::kPerPixel), lblDesc_->y());
  btnClear_->move(px(w.btnClearTwips / twips::kPerPixel), btnClear_->y());
  PlaceListing();
  DrawArrows();
}

void LongForm::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  ApplyWindowSize();
}

void LongForm::ApplyWindowSize() {
  // Skipped while minimized, and while listing_ does not exist yet, since every later step uses
  // it.
  if (isMinimized() || !listing_) return;
  if (centralWidget()) centralWidget()->resize(size());  // before the layout catches up
  // fit_ is refreshed before AdjProgWinWidth because PlaceListing sizes the listing and the scroll
  // bar from it.
  fit_ = FitHeight(OuterHeightTwips(), scroll_->value(), ProgWinBaseHeight);
  scroll_->setPageStep(fit_.largeChange);
  AdjProgWinWidth();
}

// The top moves up by value while the height grows by the same amount, so the bottom edge stays at
// kListingTop + ProgWinBaseHeight + dH; value 100 puts the top at kListingTop - 100 and adds 100
// to the height.
void LongForm::OnScroll(int value) {
  fit_.listingHeight = value + ProgWinBaseHeight + fit_.dH;
  PlaceListing();
}

void LongForm::AutoScroll(int line) {
  // Lines outside 0..kLineCount-1 are ignored, and an empty result from AutoScrollValue leaves the
  // scroll bar unchanged.
  if (line < 0 || line >= kLineCount) return;
  const double top = kListingTop - scroll_->value();
  auto v = AutoScrollValue(top, fit_.listingHeight, line, fit_.dH, scroll_->minimum(),
                           scroll_->maximum());
  if (v) scroll_->setValue(*v);
}

}  // namespace kav
