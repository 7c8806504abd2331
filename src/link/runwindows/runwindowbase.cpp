/*
 * Builds and drives the part both run windows share. The constructor makes the hidden pictures,
 * column numbers, legend and five buttons; the window then adds each indicator array with the
 * Create calls and, when shown, fits the grid through the ShowHide and SetForm calls, which take
 * positions and visibility from FitGrid. Clicks go through buttons_, which decides the byte passed
 * to deps_.send, and ShowRunPictures redraws the icons from its state. SetIndicator keeps each
 * indicator's current Led in leds_ beside its label in indicators_.
 */
#include "link/runwindows/runwindowbase.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "link/runwindows/runart.h"
#include "model/models.h"
#include "model/twips.h"

namespace kav {

namespace {

constexpr int kTwips = 15;  // twips per pixel in the run windows
// Rounds to the nearest pixel: 735 twips gives (735 + 7) / 15 = 49, and 22 twips gives 29 / 15 =
// 1.
int Px(int twips) { return (twips + kTwips / 2) / kTwips; }
int Idx(IoArray a) { return static_cast<int>(a); }

// Object-name prefixes for an array's indicators; both name functions give an empty name for a
// value outside the four cases.
const char* ArrayName(IoArray a) {
  switch (a) {
    case IoArray::INlo: return "INlo";
    case IoArray::OUTlo: return "OUTlo";
    case IoArray::INX: return "INX";
    case IoArray::OUTY: return "OUTY";
  }
  return "";
}

const char* RowLabelName(IoArray a) {
  switch (a) {
    case IoArray::INlo: return "lblIN";
    case IoArray::OUTlo: return "lblOUT";
    case IoArray::INX: return "lblX";
    case IoArray::OUTY: return "lblY";
  }
  return "";
}

}  // namespace

RunWindowBase::RunWindowBase(AppState& st, RunKind kind, RunWindowDeps deps, QWidget* parent)
    : QDialog(parent), st_(st), kind_(kind), deps_(std::move(deps)), buttons_(kind) {
  setProperty("tag", QStringLiteral("status"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  setFont(f);
  frame_ = new QGroupBox(QStringLiteral("Input/Output Status"), this);
  frame_->setObjectName(QStringLiteral("FrameIn"));
  // The hidden LED pictures the indicators take copies of.
  const std::pair<const char*, Led> pics[] = {{"LEDgreen", Led::Green},   {"LEDgreenOff", Led::GreenOff},
                                              {"LEDred", Led::Red},       {"LEDredOff", Led::RedOff},
                                              {"LEDunknown", Led::Unknown}, {"LEDblack", Led::Black}};
  for (const auto& [name, led] : pics) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(LedPicture(led));
    l->hide();
  }
  // Both run after frame_ exists, since the labels are its children; BuildButtons ends by drawing
  // the button icons from buttons_.
  BuildFrameLabels();
  BuildButtons();
}

void RunWindowBase::BuildFrameLabels() {
  driveHeader_ = new QLabel(QStringLiteral("Drive"), frame_);
  driveHeader_->setObjectName(QStringLiteral("lblDriveIn"));
  for (int k = 0; k < 8; ++k) {
    auto* l = new QLabel(QString::number(k + 1), frame_);
    // Column numbers read 1 to 8 while the names count from 0; column 5 alone is lbl5in, whose
    // text SetFormWidth replaces with FitGrid's column5Caption.
    l->setObjectName(k == 4 ? QStringLiteral("lbl5in") : QStringLiteral("Label2(%1)").arg(k));
    const TwipPos p = ColumnNumberPos(kind_, k);
    l->setGeometry(Px(p.left), Px(p.top), 24, 14);
    columnNumbers_[k] = l;
  }
  // Legend: the lit picture and its meaning.
  legendLed_ = new QLabel(frame_);
  legendLed_->setObjectName(QStringLiteral("LegendLED"));
  legendLed_->setPixmap(LedPicture(Led::Green));
  legend_ = new QLabel(QStringLiteral("= low (closed)"), frame_);
  legend_->setObjectName(QStringLiteral("lblLegend"));
  PlaceLegend(Px(FitGrid(st_, kind_).driveHeaderLeft));
}

void RunWindowBase::PlaceLegend(int headerLeft) {
  // Under the frame's caption, left of the "Drive" heading and above the
  // column numbers; where the heading leaves too little room across (the
  // four-axis hub) the text takes two lines.
  constexpr int kLedLeft = 8, kLeft = 22, kTop = 13, kGap = 6;
  const QFontMetrics fm(legend_->font());
  const QString text = legend_->text();
  // Example: with the heading at 200 px the text has 200 - 6 - 22 = 172 px; a text 171 px wide
  // needs 173 and wraps.
  const int room = headerLeft - kGap - kLeft;
  const bool wrap = fm.horizontalAdvance(text) + 2 > room;
  legend_->setWordWrap(wrap);
  // Unwrapped, a 1000 px wide box keeps the text on one line; wrapped, the box is the room, so the
  // height covers every line it breaks into.
  const QRect need = fm.boundingRect(QRect(0, 0, wrap ? room : 1000, 100), Qt::TextWordWrap, text);
  legend_->setGeometry(kLeft, kTop, need.width() + 2, need.height());
  legendLed_->setGeometry(kLedLeft, kTop + 1, 12, 12);
}

// Call once per array: the row labels are appended to rowLabels_, so a second call would leave two
// sets.
void RunWindowBase::CreateArray(IoArray a) {
  const QPixmap off = LedPicture(Led::GreenOff);
  const int rows = RowsOf(a);
  for (int j = 0; j < rows; ++j) {
    auto* l = new QLabel(RowLabel(kind_, a, j), frame_);
    // INX rows are numbered from 1 in their names, the other arrays from 0.
    l->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(RowLabelName(a))).arg(a == IoArray::INX ? j + 1 : j));
    const TwipPos p = RowLabelPos(kind_, a, j, true);
    l->setGeometry(Px(p.left), Px(p.top) - 2, 72, 14);
    rowLabels_[Idx(a)].push_back(l);
  }
  // Every element starts as GreenOff in leds_, the picture the labels get below, so SetIndicator's
  // unchanged-picture test starts out right.
  indicators_[Idx(a)].resize(ElementsOf(a));
  leds_[Idx(a)].assign(ElementsOf(a), Led::GreenOff);
  for (int axis = 0; axis < kGridAxes; ++axis) {
    for (int j = 0; j < rows; ++j) {
      // The label is stored at the element number ElementOf gives for this axis and row, not in
      // creation order.
      const int e = ElementOf(a, axis, j);
      auto* l = new QLabel(frame_);
      l->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(ArrayName(a))).arg(e));
      l->setPixmap(off);
      const TwipPos p = IndicatorPos(kind_, a, axis, j, true);
      l->setGeometry(Px(p.left), Px(p.top), 12, 12);
      indicators_[Idx(a)][e] = l;
    }
  }
}

void RunWindowBase::CreateINs() { CreateArray(IoArray::INlo); }
void RunWindowBase::CreateOUTs() { CreateArray(IoArray::OUTlo); }
void RunWindowBase::CreateXs() { CreateArray(IoArray::INX); }
void RunWindowBase::CreateYs() { CreateArray(IoArray::OUTY); }

QToolButton* RunWindowBase::MakeRunButton(const char* name, const QString& caption) {
  auto* b = new QToolButton(this);
  b->setObjectName(QLatin1String(name));
  b->setText(caption);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setIconSize(QSize(32, 32));
  b->setFixedSize(Px(735), Px(735));
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

void RunWindowBase::BuildButtons() {
  btnReset_ = MakeRunButton("btnReset", QStringLiteral("Reset"));
  btnReset_->setIcon(ResetPicture());
  btnStop_ = MakeRunButton("btnStop", QStringLiteral("STOP"));
  btnStop_->setIcon(StopPicture());
  play_ = MakeRunButton("Play", QStringLiteral("Run"));
  pause_ = MakeRunButton("Pause", QStringLiteral("Pause"));
  step_ = MakeRunButton("SingleStep", QStringLiteral("Step"));
  connect(btnReset_, &QToolButton::clicked, this, &RunWindowBase::ResetClicked);
  connect(btnStop_, &QToolButton::clicked, this, &RunWindowBase::StopClicked);
  connect(play_, &QToolButton::clicked, this, &RunWindowBase::PlayClicked);
  connect(pause_, &QToolButton::clicked, this, &RunWindowBase::PauseClicked);
  connect(step_, &QToolButton::clicked, this, &RunWindowBase::StepClicked);
  // The six hidden button pictures.
  const std::pair<const char*, QPixmap> pics[] = {
      {"PlayGreen", PlayPicture(PlayPic::PlayGreen)},   {"PlayGray", PlayPicture(PlayPic::PlayGray)},
      {"PauseGray", PausePicture(PausePic::PauseGray)}, {"PauseRed", PausePicture(PausePic::PauseRed)},
      {"StepGray", StepPicture(StepPic::StepGray)},     {"StepYellow", StepPicture(StepPic::StepYellow)}};
  for (const auto& [name, pm] : pics) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(pm);
    l->hide();
  }
  ShowRunPictures();
}

void RunWindowBase::PlaceButtons(int top) {
  const bool status = kind_ == RunKind::Status;
  // The buttons sit 780 twips apart; the Status window shifts them 60 twips further left, so its
  // first button is at Px(60) = 4 px against Px(120) = 8 px.
  const int lefts[5] = {status ? 60 : 120, status ? 840 : 900, status ? 1620 : 1680, status ? 2400 : 2460,
                        status ? 3180 : 3240};
  QToolButton* bs[5] = {btnReset_, btnStop_, play_, pause_, step_};
  for (int k = 0; k < 5; ++k) bs[k]->move(Px(lefts[k]), top);
}

void RunWindowBase::ShowRunPictures() {
  play_->setIcon(PlayPicture(buttons_.play));
  pause_->setIcon(PausePicture(buttons_.pause));
  step_->setIcon(StepPicture(buttons_.step));
  play_->setProperty("picture", buttons_.play == PlayPic::PlayGreen ? "PlayGreen" : "PlayGray");
  pause_->setProperty("picture", buttons_.pause == PausePic::PauseRed ? "PauseRed" : "PauseGray");
  step_->setProperty("picture", buttons_.step == StepPic::StepYellow ? "StepYellow" : "StepGray");
}

void RunWindowBase::ShowHideArray(IoArray a) {
  const GridFit f = kav::FitGrid(st_, kind_);
  // Needs CreateArray for the same array first, since every element of the indicator vector is
  // read.
  for (int e = 0; e < ElementsOf(a); ++e) indicators_[Idx(a)][e]->setVisible(f.Shown(a, e));
}

void RunWindowBase::ShowHideINs() { ShowHideArray(IoArray::INlo); }
void RunWindowBase::ShowHideXs() { ShowHideArray(IoArray::INX); }
void RunWindowBase::ShowHideYs() { ShowHideArray(IoArray::OUTY); }

void RunWindowBase::ShowHideOuts() {
  ShowHideArray(IoArray::OUTlo);
  rowLabels_[Idx(IoArray::OUTlo)][3]->setVisible(kav::FitGrid(st_, kind_).out4Label);
}

void RunWindowBase::ShowHideHubTreskIO() {
  const GridFit f = kav::FitGrid(st_, kind_);
  for (int k = 0; k < 8; ++k) columnNumbers_[k]->setVisible(f.columnShown[k]);
}

void RunWindowBase::SetFormWidth() {
  const GridFit f = kav::FitGrid(st_, kind_);
  columnNumbers_[4]->setText(f.column5Caption);
  driveHeader_->setGeometry(Px(f.driveHeaderLeft), Px(180), 60, 14);
  PlaceLegend(Px(f.driveHeaderLeft));
  // FitGrid's frameLeft, frameWidth and frameHeight are used as pixels as they stand, while
  // driveHeaderLeft and windowWidthTwips go through Px; the Status frame keeps its top and height
  // here and SetFormHt sets the height.
  if (kind_ == RunKind::Status) {
    frame_->move(f.frameLeft, frame_->y());
    frame_->resize(f.frameWidth, frame_->height());
  } else {
    // Other kinds: the frame goes to a fixed place and height given in twips and the window takes
    // the fitted width.
    frame_->setGeometry(Px(4140), Px(300), f.frameWidth, Px(5115));
    resize(Px(f.windowWidthTwips), height());
  }
}

void RunWindowBase::SetFormHt() {
  const GridFit f = kav::FitGrid(st_, kind_);
  if (kind_ == RunKind::Status) {
    // The new height comes from FitGrid's twips height and the border measured as the gap between
    // frameGeometry's height and height().
    resize(width(), twips::InnerHeight(f.windowHeightTwips, twips::FramePixels(frameGeometry().height(), height())));
    PlaceButtons(f.buttonTop);
    frame_->resize(frame_->width(), f.frameHeight);
  }
  // The seven INX and three OUTY row labels follow extLabels, so those arrays must have been
  // created with at least that many rows.
  for (int j = 0; j < 7; ++j) rowLabels_[Idx(IoArray::INX)][j]->setVisible(f.extLabels);
  for (int j = 0; j < 3; ++j) rowLabels_[Idx(IoArray::OUTY)][j]->setVisible(f.extLabels);
  if (kind_ == RunKind::Status) SetOutPosn();
}

void RunWindowBase::SetOutPosn() {
  // Output rows right under IN8 when no axis has extended I/O.
  const bool ext = ExtendedIoShown(st_);
  for (int j = 0; j < 4; ++j) {
    const TwipPos lp = RowLabelPos(kind_, IoArray::OUTlo, j, ext);
    rowLabels_[Idx(IoArray::OUTlo)][j]->move(Px(lp.left), Px(lp.top) - 2);
    for (int axis = 0; axis < kGridAxes; ++axis) {
      const TwipPos p = IndicatorPos(kind_, IoArray::OUTlo, axis, j, ext);
      indicators_[Idx(IoArray::OUTlo)][ElementOf(IoArray::OUTlo, axis, j)]->move(Px(p.left), Px(p.top));
    }
  }
}

void RunWindowBase::MakeLimitsRed() {
  // Qualified to reach the free function, which lists the pictures to set; each goes through
  // SetIndicator, so its range and unchanged checks apply.
  for (const IoSet& s : kav::MakeLimitsRed(st_)) SetIndicator(s.array, s.element, s.led);
}

void RunWindowBase::SetIndicator(IoArray array, int element, Led picture) {
  auto& v = indicators_[Idx(array)];
  // Elements outside the created vector, negative ones included, are ignored.
  if (element < 0 || element >= static_cast<int>(v.size())) return;
  // Skips the pixmap update when the picture is unchanged.
  if (leds_[Idx(array)][element] == picture) return;
  leds_[Idx(array)][element] = picture;
  // Built once at first use and shared by every window; the index is the Led's integer value, so
  // this order must follow the Led enumeration.
  static const std::array<QPixmap, 6> kPics = {LedPicture(Led::Green), LedPicture(Led::GreenOff),
                                               LedPicture(Led::Red),   LedPicture(Led::RedOff),
                                               LedPicture(Led::Unknown), LedPicture(Led::Black)};
  v[element]->setPixmap(kPics[static_cast<int>(picture)]);
}

Led RunWindowBase::LedAt(IoArray array, int element) const {
  const auto& v = leds_[Idx(array)];
  return element >= 0 && element < static_cast<int>(v.size()) ? v[element] : Led::Black;
}

QLabel* RunWindowBase::Indicator(IoArray array, int element) const {
  const auto& v = indicators_[Idx(array)];
  return element >= 0 && element < static_cast<int>(v.size()) ? v[element] : nullptr;
}

void RunWindowBase::StepDone() {
  buttons_.StepDone();
  ShowRunPictures();
}

void RunWindowBase::Send(char c) {
  if (deps_.send) deps_.send(QByteArray(1, c));
}

// STOP and Pause give the hub 0.05 s to act on their byte before the window
// shows the outcome. The event loop runs on meanwhile (receive events, other
// clicks); the rest of the click continues from a timer, which is dropped
// with the window.
namespace {
constexpr int kSettleMs = 50;
}  // namespace

void RunWindowBase::StopClicked() {
  const auto c = buttons_.Stop();
  // A second STOP before the next activation sends nothing and schedules nothing.
  if (!c) return;
  Send(*c);
  AfterStopSent();
  // Clicks in the next 50 ms send nothing, as buttons_ stays stopping until the window is
  // activated again; this hide comes from code, so it runs Deactivate.
  QTimer::singleShot(kSettleMs, Qt::PreciseTimer, this, [this] {
    st_.Run().HideProgCounter();
    hide();
  });
}

void RunWindowBase::ResetClicked() {
  if (const auto c = buttons_.Reset()) {
    Send(*c);
    st_.Run().AutoScroll(0);
  }
}

void RunWindowBase::PauseClicked() {
  const auto c = buttons_.Pause();
  // Redraws the pictures and shows the caption; runs at once when nothing was sent, that is when
  // already paused or while STOP is pending.
  auto rest = [this] {
    ShowRunPictures();
    ShowUpdateText(buttons_.UpdateText());
  };
  if (!c) {
    rest();
    return;
  }
  Send(*c);
  // The Run and Pause pictures change at once; the animation is cleared and the caption shown only
  // after the wait.
  ShowRunPictures();
  QTimer::singleShot(kSettleMs, Qt::PreciseTimer, this, [this, rest] {
    st_.Run().ClearAnimation();
    rest();
  });
}

void RunWindowBase::PlayClicked() {
  if (const auto c = buttons_.Play()) Send(*c);
  ShowRunPictures();
  // While STOP is pending Play leaves the caption as it was, so it is not shown again.
  if (!buttons_.Stopping()) ShowUpdateText(buttons_.UpdateText());
}

void RunWindowBase::StepClicked() {
  if (const auto c = buttons_.Step()) Send(*c);
  ShowRunPictures();
}

void RunWindowBase::Deactivate() { st_.Run().ClearAnimation(); }

void RunWindowBase::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only a show from code activates the window; a show from the window system, such as a restore,
  // leaves the run state alone.
  if (!e->spontaneous()) Activate();
}

void RunWindowBase::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  if (!e->spontaneous()) Deactivate();
}

void RunWindowBase::keyPressEvent(QKeyEvent* e) {
  // QDialog's own handler rejects the dialog on Esc, which would hide it.
  if (e->key() == Qt::Key_Escape) {
    e->accept();  // Esc does nothing in a run window
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace kav
