#pragma once
#include <QWidget>
#include <array>

#include "dialogs/motion-profile/graph/graphmath.h"

class QLabel;

namespace kav {

// The picture "Graph" of the feed dialogs: draws a GraphPicture (grid, curve,
// output strip and trace) and places its tick labels. Its size is given in
// twips, 15 to a pixel. The labels are its children: Xlabel(0..6),
// Ylabel(0..6), graphXlabel, graphYlabel, lblCant, and with the strip
// lblHigh and lblLow.
class SpeedGraph : public QWidget {
 public:
  struct Layout {
    int width = 4335, height = 2955;  // twips
    double heightFactor = 0.7;        // the share of the height the speed axis takes
    int xCaptionTop = 2640;
    int yCaptionTop = 660;
    int cantWidth = 4215, cantHeight = 2895;
    bool strip = false;               // the output strip of Feed & Set Output
  };
  explicit SpeedGraph(const Layout& layout, QWidget* parent = nullptr);

  // Clears the picture and draws it anew; a picture that is not drawn
  // leaves the picture empty and the labels as they were.
  void GraphDraw(const GraphPicture& picture);
  // The series as speed over time or distance, with the X caption.
  void GraphMove(const GraphSeries& series, const StripInput* strip = nullptr);

  void SetCaptions(const QString& x, const QString& y);
  // The note that covers the picture when a move can't be analysed.
  void ShowCant(const QString& text);
  void HideCant();

  const GraphPicture& Picture() const { return picture_; }
  const Layout& GetLayout() const { return layout_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* MakeLabel(const QString& name, const QString& text);
  void Place(QLabel* label, const LabelPlace& place);

  Layout layout_;
  GraphPicture picture_;
  std::array<QLabel*, 7> xLabels_{};
  std::array<QLabel*, 7> yLabels_{};
  QLabel* xCaption_ = nullptr;
  QLabel* yCaption_ = nullptr;
  QLabel* cant_ = nullptr;
  QLabel* high_ = nullptr;
  QLabel* low_ = nullptr;
};

// Twips to pixels in the dialogs.
inline int Px(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

}  // namespace kav
