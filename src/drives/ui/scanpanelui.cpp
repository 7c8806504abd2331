/*
 * Builds the drive window's scan panel, a raised frame that is a child of the window but not part
 * of its layout, so it starts hidden and is placed, raised and shown by ShowResult itself.
 * ShowResult keeps one of the two hub pictures visible according to the result's tresk flag and
 * fills the eight port labels, showing each label and its connector line only when the result
 * marks that port visible. The copy button runs the copy callback, when one was given, and then
 * hides the panel; OK only hides it.
 */
#include "drives/ui/scanpanelui.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kav {

namespace {

// The hub drawn as a box with its axis ports down the right side.
class HubPicture : public QWidget {
 public:
  // The fixed height is eight rows of 22 pixels, the same eight grid rows the picture spans next
  // to the port labels.
  HubPicture(int ports, QWidget* parent) : QWidget(parent), ports_(ports) { setFixedSize(90, 8 * 22); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(70, 90, 120));
    p.drawRoundedRect(QRectF(4, 2, 70, height() - 4), 6, 6);
    p.setPen(Qt::white);
    // The title depends only on the port count: 8 gives the first name, any other count the
    // second.
    p.drawText(QRectF(4, 2, 58, 20), Qt::AlignCenter, ports_ == 8 ? QStringLiteral("Ulvar") : QStringLiteral("Tresk"));
    const int step = ports_ == 8 ? 1 : 2;  // Tresk ports sit beside every other label
    // With 8 ports a box is drawn at every k from 0 to 7; with any other count step 2 draws four
    // boxes, at k 0, 2, 4 and 6.
    for (int k = 0; k < 8; k += step) {
      // Each box is centred on the k-th 22-pixel row and is 12 pixels tall, hence y - 6; for k = 2
      // the centre is y = 55.
      const double y = 11 + 22 * k;
      p.setBrush(QColor(220, 220, 220));
      p.setPen(Qt::black);
      p.drawRect(QRectF(62, y - 6, 16, 12));
    }
  }

 private:
  int ports_;
};

}  // namespace

// Parented to the window, so the window's object tree deletes the panel and this object; copy may
// be empty.
ScanPanelUi::ScanPanelUi(QWidget* window, std::function<void()> copy) : QObject(window), window_(window) {
  panel_ = new QFrame(window);
  panel_->setObjectName(QStringLiteral("ScanPanel"));
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Raised);
  panel_->setAutoFillBackground(true);
  auto* grid = new QGridLayout(panel_);
  grid->addWidget(new QLabel(QStringLiteral("Status of Drives Presently Connected to Ombrix Hub"), panel_), 0, 0, 1, 3);
  hubPic_ = new HubPicture(8, panel_);
  hubPic_->setObjectName(QStringLiteral("HubPic"));
  hubTreskPic_ = new HubPicture(4, panel_);
  hubTreskPic_->setObjectName(QStringLiteral("HubTreskpic"));
  // Both pictures share the cell spanning rows 1 to 8; ShowResult makes only one of them visible.
  grid->addWidget(hubPic_, 1, 0, 8, 1);
  grid->addWidget(hubTreskPic_, 1, 0, 8, 1);
  for (int k = 0; k < 8; ++k) {
    lines_[k] = new QFrame(panel_);
    lines_[k]->setObjectName(QStringLiteral("Line1(%1)").arg(k));
    lines_[k]->setFrameShape(QFrame::HLine);
    lines_[k]->setFixedWidth(30);
    labels_[k] = new QLabel(panel_);
    labels_[k]->setTextFormat(Qt::PlainText);  // what the drives answered
    labels_[k]->setObjectName(QStringLiteral("lblDriveModel(%1)").arg(k));
    labels_[k]->setMinimumWidth(220);
    labels_[k]->setFixedHeight(18);
    grid->addWidget(lines_[k], 1 + k, 1);
    grid->addWidget(labels_[k], 1 + k, 2);
  }
  auto* copyButton = new QPushButton(QStringLiteral("Copy to \"Drive Model\""), panel_);
  copyButton->setObjectName(QStringLiteral("Copy2List"));
  auto* ok = new QPushButton(QStringLiteral("OK"), panel_);
  ok->setObjectName(QStringLiteral("OKscan"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copyButton);
  buttons->addWidget(ok);
  grid->addLayout(buttons, 9, 0, 1, 3);
  // copy is captured by value, so the callback lives as long as the connection.
  connect(copyButton, &QPushButton::clicked, this, [this, copy] {
    if (copy) copy();
    Hide();
  });
  connect(ok, &QPushButton::clicked, this, [this] { Hide(); });
  // Only ShowResult shows the panel again.
  panel_->hide();
}

void ScanPanelUi::ShowResult(const ScanResult& result) {
  hubPic_->setVisible(!result.tresk);
  hubTreskPic_->setVisible(result.tresk);
  for (int k = 0; k < 8; ++k) {
    labels_[k]->setText(result.labels[k].text);
    labels_[k]->setVisible(result.labels[k].visible);
    lines_[k]->setVisible(result.labels[k].visible);
  }
  // The size is updated first so the centring below uses the current labels; a 400 by 300 panel in
  // an 800 by 600 window goes to 200, 150.
  panel_->adjustSize();
  panel_->move((window_->width() - panel_->width()) / 2, (window_->height() - panel_->height()) / 2);
  // Raised because the panel overlaps the window's other children instead of taking a layout cell.
  panel_->raise();
  panel_->show();
}

void ScanPanelUi::Hide() { panel_->hide(); }

bool ScanPanelUi::IsVisible() const { return panel_->isVisible(); }

}  // namespace kav
