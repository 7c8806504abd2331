#include "editor/mainwindow/longform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>

#include "editor/mainwindow/aboutform.h"
#include "editor/listing/iconlibrary.h"
#include "model/lineclass.h"
#include "model/numconv.h"
#include "model/version.h"

namespace kav {

namespace {

const QString kClearText = QStringLiteral("Do you want to clear your entire program?");
const QString kClearTitle = QStringLiteral("Erase Program");
const QString kQuitText = QStringLiteral(
    "You have made changes without Saving or Downloading.  Do you really want to quit?");
const QString kQuitTitle = QStringLiteral("Quit");
constexpr int kDesignClientHeight = 482 - LongForm::kNominalFramePixels;

// Keeps a widget disabled while a command runs; enables it again however the
// command ends.
class KeepDisabled {
 public:
  explicit KeepDisabled(QWidget* w) : w_(w) { if (w_) w_->setEnabled(false); }
  ~KeepDisabled() { if (w_) w_->setEnabled(true); }
  KeepDisabled(const KeepDisabled&) = delete;
  KeepDisabled& operator=(const KeepDisabled&) = delete;

 private:
  QPointer<QWidget> w_;
};

QPushButton* MakeButton(QWidget* parent, QLatin1StringView name, const QString& caption,
                        const QString& tip, QRect geometry) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  if (!tip.isEmpty()) b->setToolTip(tip);
  b->setGeometry(geometry);
  return b;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  return l;
}

QPixmap CounterPicture() {
  QImage img(14, 14, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(220, 0, 0));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(1, 2), QPointF(13, 7), QPointF(1, 12)}));
  p.end();
  return QPixmap::fromImage(img);
}

}  // namespace

LongForm::LongForm(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName(QStringLiteral("LongForm"));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  setFont(f);
  resize(kDesignClientWidth, kDesignClientHeight);
  BuildControls();
  state_.view = this;
  state_.runDisplay = this;
}

LongForm::LongForm(AppState& state, MainWindowHooks hooks, QWidget* parent) : LongForm(state, parent) {
  Start(std::move(hooks));
}

void LongForm::Start(MainWindowHooks hooks) {
  hooks_ = std::move(hooks);
  BindHooks();
  Startup();
}

void LongForm::BindHooks() {
  for (QPushButton* b : hookButtons_) WireButton(b);
  for (QRadioButton* r : optCom_) r->setEnabled(static_cast<bool>(hooks_.selectPort));
  changeRes_->setEnabled(static_cast<bool>(hooks_.openDriveWindow));
  for (QLabel* l : driveDesc_) {
    if (hooks_.openDriveWindow) l->setCursor(Qt::PointingHandCursor);
  }
}

LongForm::~LongForm() {
  if (state_.view == this) state_.view = &NullView();
  if (state_.runDisplay == this) state_.runDisplay = &NullRunDisplay();
  if (about_) delete about_.data();
}

// ---- Controls -------------------------------------------------------------

void LongForm::BuildControls() {
  auto* c = new QWidget(this);
  c->setObjectName(QStringLiteral("client"));
  setCentralWidget(c);
  BuildListingArea(c);
  BuildLeftColumn(c);
}

void LongForm::BuildListingArea(QWidget* c) {
  listing_ = new ProgListing(state_, c);
  listing_->setFont(font());
  listing_->onIconClicked = [this](int row, bool shift) {
    if (hooks_.iconClicked) hooks_.iconClicked(row, shift);
  };
  listing_->onLineDragged = [this](int from, int to) {
    if (hooks_.lineDragged) hooks_.lineDragged(from, to);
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
  connect(scroll_, &QScrollBar::valueChanged, this, &LongForm::OnScroll);

  progCounter_ = new QLabel(c);
  progCounter_->setObjectName(QStringLiteral("ProgCounter"));
  progCounter_->setPixmap(CounterPicture());
  progCounter_->setGeometry(kListingX - 16, kListingTop, 14, 14);

  listing_->SetColumns(AdjustWidths(kDesignClientWidth));
  mask_->raise();
  header_->raise();
}

void LongForm::BuildLeftColumn(QWidget* c) {
  logo_ = new QToolButton(c);
  logo_->setObjectName(QStringLiteral("vassologo"));
  logo_->setToolTip(QStringLiteral("Click here!"));
  logo_->setAutoRaise(true);
  logo_->setGeometry(8, 4, 250, 54);
  logo_->setIconSize(QSize(240, 48));
  logo_->setIcon(QIcon(DrawLogo(QSize(240, 48))));
  connect(logo_, &QToolButton::clicked, this, &LongForm::ShowAbout);

  struct B {
    QLatin1StringView name;
    const char* caption;
    const char* tip;
    int col, row;
  };
  const B buttons[] = {
      {kLoadButton, "Open", "Get a program from disk", 0, 0},
      {kSaveButton, "Save", "Save program to disk", 1, 0},
      {kPrintButton, "Print", "Print your program", 2, 0},
      {kDownloadButton, "Download", "Download program to hub", 0, 1},
      {kUploadButton, "Upload", "Upload program from hub", 1, 1},
      {kExecuteButton, "Execute", "Run program", 2, 1},
      {kHelpButton, "Help", "", 0, 2},
      {kQuitButton, "Quit", "", 2, 2},
  };
  for (const B& b : buttons) {
    auto* btn = MakeButton(c, b.name, QString::fromLatin1(b.caption), QString::fromLatin1(b.tip),
                           QRect(8 + b.col * 85, 62 + b.row * 30, 80, 27));
    if (b.name == kQuitButton)
      connect(btn, &QPushButton::clicked, this, &LongForm::QuitClicked);
    else
      hookButtons_.push_back(btn);  // bound to its hook when the window starts
  }

  frame2_ = new QGroupBox(QStringLiteral("Port"), c);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  frame2_->setGeometry(8, 152, 250, 62);
  for (int k = 0; k < 8; ++k) {
    auto* r = new QRadioButton(QStringLiteral("Comm ") + QString::number(k + 1), frame2_);
    r->setObjectName(QStringLiteral("OptCom(%1)").arg(k));
    r->setProperty("index", k);
    r->setAutoExclusive(false);
    r->setToolTip(QStringLiteral("Select the serial port your Ombrix hub is connected to"));
    QFont small = font();
    small.setPixelSize(10);
    r->setFont(small);
    r->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    r->setGeometry(4 + (k % 4) * 61, 18 + (k / 4) * 20, 61, 18);
    connect(r, &QRadioButton::clicked, this, [this, k] {
      if (hooks_.selectPort) hooks_.selectPort(k);
      ShowPortSelection();
    });
    optCom_[k] = r;
  }

  modelList_ = new QComboBox(c);
  modelList_->setObjectName(QStringLiteral("ModelList"));
  modelList_->setToolTip(QStringLiteral("Hub model"));
  modelList_->setGeometry(8, 220, 140, 24);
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
    state_.LimitListIndex = static_cast<int16_t>(index);
    ApplyLimitControls(false);
    emit LimitListClicked();
  });
  limitBranch_ = new QLineEdit(c);
  limitBranch_->setObjectName(QStringLiteral("LimitBranch"));
  limitBranch_->setGeometry(190, 432, 50, 22);
  limitBranch_->installEventFilter(this);
  connect(limitBranch_, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_.LimitBranchText = text; });

  // Ctrl+T (Shift may be down too) while this window is active: the drive
  // terminal, on hub firmware that has one.
  auto* terminal = new QShortcut(this);
  terminal->setObjectName(QStringLiteral("TerminalShortcut"));
  terminal->setKeys({QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)});
  terminal->setContext(Qt::WindowShortcut);
  connect(terminal, &QShortcut::activated, this, &LongForm::TerminalKeyPressed);
}

void LongForm::TerminalKeyPressed() {
  if (hooks_.openTerminal && TerminalAllowed(driveVersion_->text())) hooks_.openTerminal();
}

void LongForm::WireButton(QPushButton* b) {
  const QString name = b->objectName();
  auto it = hooks_.buttons.find(name);
  if (it == hooks_.buttons.end() || !it->second) {
    b->setEnabled(false);  // its window is not part of the program yet
    return;
  }
  const bool locksLogo = name == kLoadButton || name == kSaveButton;
  // A transfer yields to the event loop while it runs: the window stays
  // disabled meanwhile, so the program cannot change under it.
  const bool transfer = name == kDownloadButton || name == kUploadButton;
  connect(b, &QPushButton::clicked, this, [this, name, locksLogo, transfer] {
    if (IsSet(state_.DownloadBusy)) return;
    auto hook = hooks_.buttons[name];
    KeepDisabled logo(locksLogo ? logo_ : nullptr);
    KeepDisabled window(transfer ? centralWidget() : nullptr);
    hook();
  });
}

// ---- Start-up ----------------------------------------------------------------

void LongForm::Startup() {
  saveFileFolder_ = QCoreApplication::applicationDirPath();
  state_.FileName.clear();
  CaptionChanged();
  progCounter_->hide();
  state_.MMIActive = state_.TermActive = state_.TermClosed = kFalse;
  if (hooks_.resetLinkState) hooks_.resetLinkState();
  ProgWinBaseHeight = kProgWinBaseHeight;
  scroll_->setPageStep(kScrollLargeChange);
  state_.HubFirmware = 0;
  state_.DownloadBusy = kFalse;
  InitHardware(state_.Axes);
  modelList_->addItems({QStringLiteral("Ombrix Hub Ulvar"), QStringLiteral("Hub Tresk")});
  state_.HubModel = 0;
  modelList_->setCurrentIndex(0);
  ShowDriveLabels();
  FillMMINames(state_);
  limitList_->addItems({QStringLiteral("halt program"), QStringLiteral("branch to line number"),
                        QStringLiteral("continue program")});
  state_.LimitListIndex = 0;
  state_.LimitBranchText = QStringLiteral("1");
  state_.LimitBranchLine = 1;
  ApplyLimitControls(false);
  emit LimitListClicked();
  for (int axis = 0; axis < 8; ++axis) state_.Axes.LimitMode[axis] = 0;
  state_.DriveVersionText = QStringLiteral("?");
  FirmwareTextChanged();
  if (hooks_.startComm) hooks_.startComm();
  ShowPortSelection();
  state_.ProgChanged = kFalse;
  InitProg(state_);
  ShowDriveLabels();
  fit_ = FitHeight(OuterHeightTwips(), scroll_->value(), ProgWinBaseHeight);
  PlaceListing();
  AdjProgWinWidth();
}

// ---- ListingView -----------------------------------------------------------------

void LongForm::ShowLineText(int line) { listing_->ShowLineText(line); }
void LongForm::ShowLineIcon(int line, int type) { listing_->ShowLineIcon(line, type); }
void LongForm::UnhighlightDesc(int line) { listing_->UnhighlightDesc(line); }
void LongForm::DrawArrows() { listing_->DrawArrows(); }
void LongForm::MarkConcurrent() { listing_->MarkConcurrent(); }

void LongForm::ShowDriveLabels() {
  const auto texts = DriveLabelTexts(state_);
  for (int k = 0; k < 8; ++k) driveDesc_[k]->setText(texts[k]);
}

void LongForm::HubModelChanged() {
  if (state_.HubModel >= 0 && state_.HubModel < modelList_->count()) {
    QSignalBlocker block(modelList_);
    modelList_->setCurrentIndex(state_.HubModel);
  }
  ShowDriveLabels();
}

void LongForm::LimitSettingChanged() { ApplyLimitControls(true); }

void LongForm::ApplyLimitControls(bool runClick) {
  const int index = std::clamp<int>(state_.LimitListIndex, 0, 2);
  const bool moved = limitList_->currentIndex() != index;
  {
    QSignalBlocker block(limitList_);
    limitList_->setCurrentIndex(index);
  }
  if (limitBranch_->text() != state_.LimitBranchText) limitBranch_->setText(state_.LimitBranchText);
  const bool branch = index == 1;
  limitBranch_->setEnabled(branch);
  QPalette pal = limitBranch_->palette();
  pal.setColor(QPalette::Base, branch ? kDescTargetBack : kDescPlainBack);
  limitBranch_->setPalette(pal);
  if (runClick && moved) emit LimitListClicked();
}

void LongForm::FirmwareTextChanged() { driveVersion_->setText(state_.DriveVersionText); }

void LongForm::CaptionChanged() { setWindowTitle(MainCaption(state_.FileName)); }

// ---- Run display -----------------------------------------------------------------

void LongForm::ShowLine(int row) {
  if (row < 0 || row >= kLineCount) return;
  listing_->ShowYellowIcon(row, state_.Prog[row].InstType);
  listing_->SetDescBackColor(row, kExecutingBack);
  AutoScroll(row);
}

void LongForm::ShowRedLine(int row) {
  if (row < 0 || row >= kLineCount) return;
  listing_->ShowRedIcon(row, state_.Prog[row].InstType);
  listing_->SetDescBackColor(row, kRedReportBack);
  AutoScroll(row);
}

void LongForm::HideYelLine(int row) {
  if (row < 0 || row >= kLineCount) return;
  listing_->RestoreDescColor(row);
  listing_->ShowLineIcon(row, state_.Prog[row].InstType);
}

void LongForm::ClearAnimation() {
  for (int row = 0; row < kLineCount; ++row) HideYelLine(row);
}

void LongForm::ShowProgCounter(int top) {
  // The listing's rows stand kRowPitch (24) pixels apart.
  progCounter_->move(progCounter_->x(), listing_->y() + top);
  progCounter_->show();
  progCounter_->raise();
}

void LongForm::HideProgCounter() { progCounter_->hide(); }

// ---- Layout and scrolling ------------------------------------------------------------

double LongForm::OuterHeightTwips() const {
  int outer = frameGeometry().height();
  if (outer == height()) outer += kNominalFramePixels;
  return static_cast<double>(outer) * kTwipsPerPixel;
}

void LongForm::ResizeToOuterTwips(int clientWidth, double twips) {
  const int frame = frameGeometry().height() == height() ? kNominalFramePixels
                                                         : frameGeometry().height() - height();
  resize(clientWidth, static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel)) - frame);
  ApplyWindowSize();  // a hidden window gets its resize event only when shown
}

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
  listing_->SetColumns(w);
  auto px = [](double v) { return static_cast<int>(RoundHalfEven(v)); };
  header_->setGeometry(kListingX, 4, px(w.headerWidth), 38);
  mask_->setGeometry(264, -4, px(w.maskWidth), 21);
  lblLine_->move(px(w.lblLineTwips / kTwipsPerPixel), lblLine_->y());
  lblDesc_->move(px(w.lblDescTwips / kTwipsPerPixel), lblDesc_->y());
  btnClear_->move(px(w.btnClearTwips / kTwipsPerPixel), btnClear_->y());
  PlaceListing();
  DrawArrows();
}

void LongForm::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  ApplyWindowSize();
}

void LongForm::ApplyWindowSize() {
  if (isMinimized() || !listing_) return;
  if (centralWidget()) centralWidget()->resize(size());  // before the layout catches up
  fit_ = FitHeight(OuterHeightTwips(), scroll_->value(), ProgWinBaseHeight);
  scroll_->setPageStep(fit_.largeChange);
  AdjProgWinWidth();
}

void LongForm::OnScroll(int value) {
  fit_.listingHeight = value + ProgWinBaseHeight + fit_.dH;
  PlaceListing();
}

void LongForm::AutoScroll(int line) {
  if (line < 0 || line >= kLineCount) return;
  const double top = kListingTop - scroll_->value();
  auto v = AutoScrollValue(top, fit_.listingHeight, line, fit_.dH, scroll_->minimum(),
                           scroll_->maximum());
  if (v) scroll_->setValue(*v);
}

// ---- Ports, buttons, closing ----------------------------------------------------------

void LongForm::ShowPortSelection() {
  for (int k = 0; k < 8; ++k) optCom_[k]->setChecked(k == state_.PortIndex);
}

void LongForm::ShowAbout() {
  if (!about_) about_ = new AboutForm(nullptr);
  about_->ShowWindow();
}

void LongForm::ClearClicked() {
  if (state_.Messages().Show(kClearText, kClearTitle, MsgButtons::OkCancel, MsgIcon::None) != MsgResult::Ok)
    return;
  InitProg(state_);
  for (int line = 0; line < kLineCount; ++line) {
    ShowLineIcon(line, state_.Prog[line].InstType);
    ShowLineText(line);
  }
  LinkRepeats(state_);
  DrawArrows();
  MarkConcurrent();
  state_.ProgChanged = kFalse;
  state_.FileName.clear();
  CaptionChanged();
}

void LongForm::ChangeResClicked() {
  if (!hooks_.openDriveWindow) return;
  hooks_.openDriveWindow();
  for (int line = 0; line < kLineCount; ++line) ShowLineText(line);
}

void LongForm::StorePort() {
  if (hooks_.storePort) hooks_.storePort();
}

void LongForm::EndProgram() {
  ending_ = true;
  if (hooks_.endProgram) {
    hooks_.endProgram();
    return;
  }
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

void LongForm::QuitClicked() {
  if (IsSet(state_.ProgChanged) &&
      state_.Messages().Show(kQuitText, kQuitTitle, MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok)
    return;
  StorePort();
  EndProgram();
}

void LongForm::closeEvent(QCloseEvent* e) {
  if (ending_) {
    e->accept();
    return;
  }
  if (IsSet(state_.DownloadBusy)) {
    e->ignore();  // a transfer is running; it ends on its own or times out
    return;
  }
  StorePort();
  // "I" tells the hub that the tool is going; without an open port there is
  // nobody to tell.
  const bool portOpen = !hooks_.portNumber || hooks_.portNumber() > 0;
  if (hooks_.sendHubCommand && portOpen) hooks_.sendHubCommand(QByteArrayLiteral("I"));
  if (IsSet(state_.ProgChanged) &&
      state_.Messages().Show(kQuitText, kQuitTitle, MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) {
    e->ignore();
    return;
  }
  StorePort();
  e->accept();
  EndProgram();
}

bool LongForm::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::FocusIn:
      if (watched == limitBranch_) emit LimitBranchGotFocus();
      break;
    case QEvent::FocusOut:
      // A context menu over the box takes the focus only for a moment and
      // gives it back: the box has not been left, so nothing is checked yet.
      if (watched == limitBranch_ &&
          static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        state_.LimitBranchText = limitBranch_->text();
        emit LimitBranchLostFocus();
      }
      break;
    case QEvent::MouseButtonRelease:
      for (QLabel* l : driveDesc_) {
        if (watched == l && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
          ChangeResClicked();
          return true;
        }
      }
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace kav
