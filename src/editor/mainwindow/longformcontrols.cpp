// Building the main window's controls: the listing area with its header and
// scroll bar, and the left column of buttons, ports, drives and limit setting.
#include "editor/mainwindow/longform.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QtMath>

#include "gui/iconlibrary.h"

namespace kav {

namespace {

QPushButton* MakeButton(QWidget* parent, QLatin1StringView name, const QString& caption,
                        const QString& tip, QRect geometry) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // An empty tip is skipped, so Help and Quit get no tooltip.
  if (!tip.isEmpty()) b->setToolTip(tip);
  b->setGeometry(geometry);
  return b;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);  // the drive labels hold the axis names
  l->setGeometry(geometry);
  return l;
}

QPixmap CounterPicture() {
  const qreal dpr = ScreenPixelRatio();
  // The image is sized in device pixels: at a ratio of 1.5 it is 21x21 pixels but still 14x14
  // logical, matching the label's geometry.
  QImage img(QSize(qCeil(14 * dpr), qCeil(14 * dpr)), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(220, 0, 0));
  p.setPen(Qt::NoPen);
  // A triangle pointing right, with its tip at (13,7), vertically centred in the 14-pixel square.
  p.drawPolygon(QPolygonF({QPointF(1, 2), QPointF(13, 7), QPointF(1, 12)}));
  p.end();
  return QPixmap::fromImage(img);
}

}  // namespace

// ---- Controls -------------------------------------------------------------

void LongForm::BuildControls() {
  auto* c = new QWidget(this);
  c->setObjectName(QStringLiteral("client"));
  // Every control hangs off this central widget, placed with fixed geometry rather than layouts.
  setCentralWidget(c);
  BuildListingArea(c);
  BuildLeftColumn(c);
}

void LongForm::BuildListingArea(QWidget* c) {
  listing_ = new ProgListing(state_, c);
  listing_->setFont(font());
  // The listing's editing waits while a transfer runs.
  listing_->onIconClicked = [this](int row, bool shift) {
    if (!transferring()) emit iconClicked(row, shift);
  };
  listing_->onLineDragged = [this](int from, int to) {
    if (!transferring()) emit lineDragged(from, to);
  };

  mask_ = new QWidget(c);
  mask_->setObjectName(QStringLiteral("ProgWinMask"));
  mask_->setAutoFillBackground(true);

  header_ = new QFrame(c);
  header_->setObjectName(QStringLiteral("LineDescClear"));
  header_->setFrameShape(QFrame::StyledPanel);
  header_->setFrameShadow(QFrame::Raised);
  header_->setAutoFillBackground(true);
  QFont bold = font();
  bold.setBold(true);
  lblLine_ = MakeLabel(header_, QStringLiteral("LblLine"), QStringLiteral("Line"), QRect(64, 12, 40, 16));
  lblDesc_ = MakeLabel(header_, QStringLiteral("LblDesc"), QStringLiteral("Description"),
                       QRect(168, 12, 100, 16));
  lblLine_->setFont(bold);
  lblDesc_->setFont(bold);
  btnClear_ = MakeButton(header_, QLatin1StringView("BtnClear"), QStringLiteral("Clear"),
                         QStringLiteral("Delete entire program"), QRect(284, 6, 64, 26));
  connect(btnClear_, &QPushButton::clicked, this, &LongForm::ClearClicked);

  scroll_ = new QScrollBar(Qt::Vertical, c);
  scroll_->setObjectName(QStringLiteral("ScrollProg"));
  scroll_->setRange(0, kScrollMax);
  scroll_->setSingleStep(kScrollSmallChange);
  scroll_->setPageStep(kScrollLargeChange);
  // Scrolling goes through OnScroll on every value change, whether from the bar, the wheel filter
  // or AutoScroll.
  connect(scroll_, &QScrollBar::valueChanged, this, &LongForm::OnScroll);

  progCounter_ = new QLabel(c);
  progCounter_->setObjectName(QStringLiteral("ProgCounter"));
  progCounter_->setPixmap(CounterPicture());
  // The counter sits 16 pixels left of the listing column, leaving 2 pixels clear beside its
  // 14-pixel width.
  progCounter_->setGeometry(kListingX - 16, kListingTop, 14, 14);

  listing_->SetColumns(AdjustWidths(kDesignClientWidth));
  // Mask and header are raised above the listing, which was created before them.
  mask_->raise();
  header_->raise();
  // The wheel scrolls the listing wherever the pointer is over it.
  for (QWidget* w : {static_cast<QWidget*>(listing_), mask_, static_cast<QWidget*>(header_),
                     static_cast<QWidget*>(scroll_)})
    w->installEventFilter(this);
}

void LongForm::BuildLeftColumn(QWidget* c) {
  logo_ = new QToolButton(c);
  logo_->setObjectName(QStringLiteral("vassologo"));
  logo_->setToolTip(QStringLiteral("Click here!"));
  logo_->setAutoRaise(true);
  logo_->setGeometry(8, 4, 250, 54);
  // The 240x48 icon leaves a few pixels of margin inside the 250x54 button.
  logo_->setIconSize(QSize(240, 48));
  logo_->setIcon(QIcon(DrawLogo(QSize(240, 48))));
  connect(logo_, &QToolButton::clicked, this, &LongForm::ShowAbout);

  struct B {
    QLatin1StringView name;
    const char* caption;
    const char* tip;
    int col, row;
    void (LongForm::*clicked)();  // nullptr: the window's own Quit
  };
  // Help sits at column 0 and Quit at column 2 of the third row, leaving its middle slot empty.
  const B buttons[] = {
      {kLoadButton, "Open", "Get a program from disk", 0, 0, &LongForm::loadClicked},
      {kSaveButton, "Save", "Save program to disk", 1, 0, &LongForm::saveClicked},
      {kPrintButton, "Print", "Print your program", 2, 0, &LongForm::printClicked},
      {kDownloadButton, "Download", "Download program to hub", 0, 1, &LongForm::downloadClicked},
      {kUploadButton, "Upload", "Upload program from hub", 1, 1, &LongForm::uploadClicked},
      {kExecuteButton, "Execute", "Run program", 2, 1, &LongForm::executeClicked},
      {kHelpButton, "Help", "", 0, 2, &LongForm::helpClicked},
      {kQuitButton, "Quit", "", 2, 2, nullptr},
  };
  for (const B& b : buttons) {
    auto* btn = MakeButton(c, b.name, QString::fromLatin1(b.caption), QString::fromLatin1(b.tip),
                           QRect(8 + b.col * 85, 62 + b.row * 30, 80, 27));
    // Quit bypasses WireButton because QuitClicked checks for a transfer itself and asks before
    // ending.
    if (b.clicked)
      WireButton(btn, b.clicked);
    else
      connect(btn, &QPushButton::clicked, this, &LongForm::QuitClicked);
  }

  frame2_ = new QGroupBox(QStringLiteral("Port"), c);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  frame2_->setGeometry(8, 152, 250, 62);
  for (int k = 0; k < 8; ++k) {
    auto* r = new QRadioButton(QStringLiteral("Comm ") + QString::number(k + 1), frame2_);
    r->setObjectName(QStringLiteral("OptCom(%1)").arg(k));
    r->setProperty("index", k);
    // The options are not auto-exclusive, so a click does not check an option by itself:
    // ShowPortSelection sets the marks from state.PortIndex after portSelected has been handled.
    r->setAutoExclusive(false);
    r->setToolTip(QStringLiteral("Select the serial port your Ombrix hub is connected to"));
    QFont small = font();
    small.setPixelSize(10);
    r->setFont(small);
    r->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    // Two rows of four: index 5 falls in column 1 of row 1, at (65, 38).
    r->setGeometry(4 + (k % 4) * 61, 18 + (k / 4) * 20, 61, 18);
    connect(r, &QRadioButton::clicked, this, [this, k] {
      emit portSelected(k);
      ShowPortSelection();
    });
    optCom_[k] = r;
  }

  modelList_ = new QComboBox(c);
  modelList_->setObjectName(QStringLiteral("ModelList"));
  modelList_->setToolTip(QStringLiteral("Hub model"));
  modelList_->setGeometry(8, 220, 140, 24);
  // activated fires only on a user's choice, not on setCurrentIndex from the state, so only real
  // selections write HubModel.
  connect(modelList_, &QComboBox::activated, this, [this](int index) {
    state_.HubModel = static_cast<int16_t>(index);
    ShowDriveLabels();
  });
  MakeLabel(c, QStringLiteral("firmwarelbl"), QStringLiteral("Firmware"), QRect(156, 220, 52, 24));
  driveVersion_ = MakeLabel(c, QStringLiteral("DriveVersion"), QStringLiteral("?"), QRect(208, 221, 50, 22));
  driveVersion_->setToolTip(QStringLiteral("Hub internal firmware version"));
  driveVersion_->setFrameShape(QFrame::Panel);
  driveVersion_->setFrameShadow(QFrame::Sunken);
  driveVersion_->setAlignment(Qt::AlignCenter);

  auto* drives = MakeLabel(c, QStringLiteral("SRlabel"), QStringLiteral("Drives"), QRect(8, 252, 60, 20));
  QFont bold = font();
  bold.setBold(true);
  drives->setFont(bold);
  changeRes_ = MakeButton(c, kChangeResButton, QStringLiteral("Change"),
                          QStringLiteral("Change Drive Settings"), QRect(188, 250, 70, 24));
  connect(changeRes_, &QPushButton::clicked, this, &LongForm::ChangeResClicked);
  for (int k = 0; k < 8; ++k) {
    driveNum_[k] = MakeLabel(c, QStringLiteral("LblDrive(%1)").arg(k), QString::number(k + 1),
                             QRect(8, 276 + 16 * k, 16, 16));
    driveNum_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    driveDesc_[k] = MakeLabel(c, QStringLiteral("LblDriveDesc(%1)").arg(k), QString(),
                              QRect(30, 276 + 16 * k, 228, 16));
    driveDesc_[k]->setCursor(Qt::PointingHandCursor);
    // The filter turns a left click on the label into ChangeResClicked.
    driveDesc_[k]->installEventFilter(this);
  }

  auto* label1 = MakeLabel(c, QStringLiteral("Label1"),
                           QStringLiteral("If limit is reached during a move, terminate move and"),
                           QRect(8, 404, 250, 28));
  label1->setWordWrap(true);
  limitList_ = new QComboBox(c);
  limitList_->setObjectName(QStringLiteral("LimitList"));
  limitList_->setToolTip(QStringLiteral("Define limit switch behavior"));
  limitList_->setGeometry(8, 432, 176, 22);
  connect(limitList_, &QComboBox::activated, this, [this](int index) {
    // Unlike the state-driven path, a user's choice always emits LimitListClicked, even when the
    // same entry is picked again.
    state_.LimitListIndex = static_cast<int16_t>(index);
    ApplyLimitControls(false);
    emit LimitListClicked();
  });
  limitBranch_ = new QLineEdit(c);
  limitBranch_->setObjectName(QStringLiteral("LimitBranch"));
  limitBranch_->setGeometry(190, 432, 50, 22);
  // The filter reports focus entering and leaving; on leaving, the text is also copied into the
  // state.
  limitBranch_->installEventFilter(this);
  connect(limitBranch_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_.LimitBranchText = text; });

  // Ctrl+T (Shift may be down too) while this window is active: the drive
  // terminal, on hub firmware that has one.
  auto* terminal = new QShortcut(this);
  terminal->setObjectName(QStringLiteral("TerminalShortcut"));
  terminal->setKeys({QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)});
  // A window shortcut fires only while this window is the active one.
  terminal->setContext(Qt::WindowShortcut);
  connect(terminal, &QShortcut::activated, this, &LongForm::TerminalKeyPressed);
}

}  // namespace kav
