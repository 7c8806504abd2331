/*
 * Builds the move controls a feed dialog shares and keeps their boxes and bars in step. The
 * controls are a drive list, a distance box with an optional second distance, a speed bar and box,
 * accel and decel bars and boxes, direction buttons and execution options. Moving a bar writes its
 * formatted value into the matching box unless st_.SettingBars is set. Leaving a watched box runs
 * its clean-up, which turns the typed text into a bar value or a step count and rewrites the text.
 * The dialog loads the controls through FillAxes, SetPanelChoices, SetDistances, SetBars, SetBoxes
 * and the other setters, and reads them all back with Read. In position mode the second distance
 * and the direction widgets are not created.
 */
#include "dialogs/motion-profile/movecontrols.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/dialogsupport.h"
#include "model/models.h"
#include "model/units.h"

namespace kav {

namespace {
// Sets the object name and hands back the same pointer, so a widget can be created and named in
// one expression.
template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}
// The arrow buttons step the bar by 1; the page step is the caller's.
QScrollBar* Bar(const QString& name, int pageStep, QWidget* parent) {
  auto* b = Named(new QScrollBar(Qt::Horizontal, parent), name);
  b->setSingleStep(1);
  b->setPageStep(pageStep);
  b->setMinimumWidth(140);
  return b;
}
QLineEdit* Box(const QString& name, QWidget* parent) {
  auto* b = Named(new QLineEdit(parent), name);
  b->setFixedWidth(80);
  return b;
}
}  // namespace

// Every widget is parented to the dialog or to one of its frames, and this object is a child of
// the dialog, so Qt deletes them all with it. The null checks on Dist2Text, mmidst2, dst2name, cw
// and ccw further down are what separate position mode from distance mode.
MoveControls::MoveControls(AppState& st, QWidget* dialog, Options options)
    : QObject(dialog), st_(st), dialog_(dialog), opt_(std::move(options)) {
  // Axis.
  FrameDrive = Named(new QGroupBox(QStringLiteral("Drive"), dialog), QStringLiteral("FrameDrive"));
  Drive = Named(new QComboBox(FrameDrive), QStringLiteral("Drive"));
  (new QVBoxLayout(FrameDrive))->addWidget(Drive);

  // Distance or position.
  FrameDistance = Named(new QGroupBox(opt_.position ? QStringLiteral("Position") : QStringLiteral("Distance"), dialog),
                        QStringLiteral("FrameDistance"));
  disttext = Box(QStringLiteral("disttext"), FrameDistance);
  distunit = Named(new QLabel(FrameDistance), QStringLiteral("distunit"));
  getmmidst = Named(new QCheckBox(opt_.position ? QStringLiteral("Get position from MMI")
                                                : QStringLiteral("Get distance from MMI"),
                                  FrameDistance),
                    QStringLiteral("getmmidst"));
  dstname = Named(new QComboBox(FrameDistance), QStringLiteral("dstname"));
  {
    auto* g = new QGridLayout(FrameDistance);
    g->addWidget(disttext, 0, 0);
    g->addWidget(distunit, 0, 1);
    g->addWidget(getmmidst, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Name"), FrameDistance), 2, 0);
    g->addWidget(dstname, 2, 1);
  }

  // Second distance: the dialog places these.
  if (!opt_.position) {
    // These widgets are parented to the dialog but put in no layout here.
    Dist2Text = Box(QStringLiteral("Dist2Text"), dialog);
    // The unit label and the check box take their object names from the options, so each dialog
    // can name them its own way.
    dist2unit = Named(new QLabel(dialog), opt_.dist2UnitName);
    mmidst2 = Named(new QCheckBox(opt_.dist2CheckText, dialog), opt_.dist2CheckName);
    dst2name = Named(new QComboBox(dialog), QStringLiteral("dst2name"));
  }

  // Speed.
  FrameSpeed = Named(new QGroupBox(QStringLiteral("Speed"), dialog), QStringLiteral("FrameSpeed"));
  // A page step of 40 is one rev/s, since the bar holds rev/s × 40.
  SpeedBar = Bar(QStringLiteral("SpeedBar"), 40, FrameSpeed);
  // With 40 per rev/s, this range is 0.025 to 50 rev/s.
  SpeedBar->setRange(1, 2000);
  SpeedText = Box(QStringLiteral("SpeedText"), FrameSpeed);
  SpeedUnit = Named(new QLabel(FrameSpeed), QStringLiteral("SpeedUnit"));
  GetMMISpd = Named(new QCheckBox(QStringLiteral("Get speed from MMI"), FrameSpeed), QStringLiteral("GetMMISpd"));
  spdname = Named(new QComboBox(FrameSpeed), QStringLiteral("spdname"));
  {
    auto* g = new QGridLayout(FrameSpeed);
    g->addWidget(SpeedBar, 0, 0, 1, 2);
    g->addWidget(SpeedText, 1, 0);
    g->addWidget(SpeedUnit, 1, 1);
    g->addWidget(GetMMISpd, 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Name"), FrameSpeed), 3, 0);
    g->addWidget(spdname, 3, 1);
  }

  // Rates.
  FrameAccel = Named(new QGroupBox(QStringLiteral("Accel/Decel"), dialog), QStringLiteral("FrameAccel"));
  AccelBar = Bar(QStringLiteral("AccelBar"), 25, FrameAccel);
  decelbar = Bar(QStringLiteral("decelbar"), 25, FrameAccel);
  // Rates are whole rev/s² on the bars; SetBarLimits later narrows these ranges for the axis.
  AccelBar->setRange(1, kMaxAccel);
  decelbar->setRange(1, kMaxAccel);
  AccelText = Box(QStringLiteral("AccelText"), FrameAccel);
  DecelText = Box(QStringLiteral("DecelText"), FrameAccel);
  AccelUnit = Named(new QLabel(FrameAccel), QStringLiteral("AccelUnit"));
  DecelUnit = Named(new QLabel(FrameAccel), QStringLiteral("DecelUnit"));
  {
    auto* g = new QGridLayout(FrameAccel);
    g->addWidget(new QLabel(QStringLiteral("Accel"), FrameAccel), 0, 0);
    g->addWidget(AccelBar, 0, 1);
    g->addWidget(AccelText, 0, 2);
    g->addWidget(AccelUnit, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Decel"), FrameAccel), 1, 0);
    g->addWidget(decelbar, 1, 1);
    g->addWidget(DecelText, 1, 2);
    g->addWidget(DecelUnit, 1, 3);
  }

  // Direction.
  if (!opt_.position) {
    FrameDirection = Named(new QGroupBox(QStringLiteral("Direction"), dialog), QStringLiteral("FrameDirection"));
    cw = Named(new QRadioButton(QStringLiteral("CW"), FrameDirection), QStringLiteral("cw"));
    ccw = Named(new QRadioButton(QStringLiteral("CCW"), FrameDirection), QStringLiteral("ccw"));
    auto* l = new QVBoxLayout(FrameDirection);
    l->addWidget(cw);
    l->addWidget(ccw);
    // Without a loaded direction the move reads back as CW (0).
    cw->setChecked(true);
  }

  // Execution.
  FrameExecution = Named(new QGroupBox(QStringLiteral("Execution"), dialog), QStringLiteral("FrameExecution"));
  OptWaitAll = Named(new QRadioButton(QStringLiteral("Wait for end of ALL moves before executing the next instruction"),
                                      FrameExecution),
                     QStringLiteral("OptWaitAll"));
  OptWait = Named(new QRadioButton(QStringLiteral("Wait for end of THIS move before executing the next instruction"),
                                   FrameExecution),
                  QStringLiteral("OptWait"));
  OptProceed = Named(new QRadioButton(QStringLiteral("Start move and immediately proceed to the next instruction"),
                                      FrameExecution),
                     QStringLiteral("OptProceed"));
  {
    auto* l = new QVBoxLayout(FrameExecution);
    l->addWidget(OptWaitAll);
    l->addWidget(OptWait);
    l->addWidget(OptProceed);
    // Exec also falls back to WaitAll when no other option is checked.
    OptWaitAll->setChecked(true);
  }

  // Handlers.
  connect(SpeedBar, &QScrollBar::valueChanged, this, [this] {
    // valueChanged also fires when code calls setValue. The SettingBars flag lets the code that
    // loads the bars keep the text already in the box. A drag of the slider (sliderMoved) always
    // rewrites the box.
    if (!IsSet(st_.SettingBars)) SpeedText->setText(FormatSpeed(Speed(), st_.Axes, Axis()));
  });
  connect(SpeedBar, &QScrollBar::sliderMoved, this,
          [this] { SpeedText->setText(FormatSpeed(Speed(), st_.Axes, Axis())); });
  // Rate boxes show the raw bar value, as the rate bars hold rev/s² directly.
  auto rateHandler = [this](QScrollBar* bar, QLineEdit* text) {
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, text] {
      if (!IsSet(st_.SettingBars)) text->setText(FormatAccel(bar->value(), st_.Axes, Axis()));
    });
  };
  rateHandler(AccelBar, AccelText);
  rateHandler(decelbar, DecelText);
  // Each clean-up runs when its box loses focus (see eventFilter).
  Watch(SpeedText, [this] { FixSpeed(); });
  Watch(AccelText, [this] { FixAccelDecel(); });
  Watch(DecelText, [this] { FixAccelDecel(); });
  Watch(disttext, [this] { CleanUpDist(); });
  if (Dist2Text) Watch(Dist2Text, [this] { CleanUpDist2(); });
  // A ticked MMI box turns on the variable list and turns off typed entry; unticking does the
  // reverse.
  connect(getmmidst, &QCheckBox::toggled, this, [this](bool on) { on ? unblankmmidst() : blankmmidst(); });
  connect(GetMMISpd, &QCheckBox::toggled, this, [this](bool on) { on ? unblankmmispd() : blankmmispd(); });
  if (mmidst2)
    connect(mmidst2, &QCheckBox::toggled, this, [this](bool on) { on ? unblankMMIdst2() : blankMMIdst2(); });
  connect(Drive, &QComboBox::currentIndexChanged, this, [this](int index) { AxisChanged(index); });
}

// Keeps one clean-up per box; watching the same box again replaces its clean-up.
void MoveControls::Watch(QLineEdit* box, std::function<void()> cleanUp) {
  cleanUps_[box] = std::move(cleanUp);
  box->installEventFilter(this);
}

// Acts only on boxes registered by Watch. The event always goes on to the base class, so the box
// still handles its own focus.
bool MoveControls::eventFilter(QObject* watched, QEvent* event) {
  auto it = cleanUps_.find(watched);
  if (it != cleanUps_.end()) {
    auto* box = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusIn) {
      // After the mouse press that gave the focus has placed the caret.
      QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    } else if (event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching to another window or opening a menu is no leaving of the box.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) it->second();
    }
  }
  return QObject::eventFilter(watched, event);
}

// The bar value is converted by BarSpeed, so the speed shown always comes from the bar and not
// from the typed text.
double MoveControls::Speed() const { return BarSpeed(SpeedBar->value()); }

// An empty drive list gives index -1, which is read as axis 0 so that per-axis lookups stay in
// range.
int MoveControls::Axis() const { return Drive->currentIndex() < 0 ? 0 : Drive->currentIndex(); }

// Stores the cleaned step count in Dist and puts the normalised text back in the box.
void MoveControls::CleanUpDist() {
  const DistClean r = kav::CleanUpDist(disttext->text(), st_.Axes, Axis(), opt_.position);
  Dist = r.steps;
  disttext->setText(r.text);
}

void MoveControls::CleanUpDist2() {
  if (!Dist2Text) return;
  // The current Dist is passed in, so the second distance is checked against the last cleaned
  // first distance; cleaning the first distance does not re-run this.
  const DistClean r = kav::CleanUpDist2(Dist2Text->text(), Dist, st_.Axes, Axis());
  Dist2 = r.steps;
  Dist2Text->setText(r.text);
}

void MoveControls::FixSpeed() {
  // ApplySpeedFix writes both the bar and the box from the parsed value.
  const SpeedFix fix = kav::FixSpeed(SpeedText->text(), st_.Axes, Axis());
  ApplySpeedFix(st_, fix, SpeedText, SpeedBar);
  // A value the bar cannot hold: the box shows what the bar holds and OK stores.
  if (SpeedBar->value() != fix.bar) SpeedText->setText(FormatSpeed(Speed(), st_.Axes, Axis()));
}

void MoveControls::FixAccelDecel() {
  // Both texts go to one fix, so each rate is cleaned with the other's text in view. The two rates
  // are then applied and corrected one after the other.
  const AccelDecelFix fix = kav::FixAccelDecel(AccelText->text(), DecelText->text(), st_.Axes, Axis());
  ApplyAccelFix(st_, fix.accel, AccelText, AccelBar);
  ApplyAccelFix(st_, fix.decel, DecelText, decelbar);
  if (AccelBar->value() != fix.accel.bar) AccelText->setText(FormatAccel(AccelBar->value(), st_.Axes, Axis()));
  if (decelbar->value() != fix.decel.bar) DecelText->setText(FormatAccel(decelbar->value(), st_.Axes, Axis()));
}

void MoveControls::SetUnitLabels(int axis) {
  // An axis outside 0..7 gives empty unit labels. A unit name u makes the speed label "u/sec" and
  // the rate labels u followed by the rate suffix from the options.
  const QString u = axis >= 0 && axis <= 7 ? st_.Axes.UnitName[axis] : QString();
  distunit->setText(u);
  if (dist2unit) dist2unit->setText(u);
  SpeedUnit->setText(u + QStringLiteral("/sec"));
  AccelUnit->setText(u + opt_.rateUnitSuffix);
  DecelUnit->setText(u + opt_.rateUnitSuffix);
  if (unitsChanged) unitsChanged(u);
}

void MoveControls::SetBarLimits() {
  // The limits depend on both the form name and the axis. The fourth bar slot is null because
  // these controls have no further bar.
  ApplyBarLimits(kav::SetBarLimits(opt_.formName, st_.Axes, Axis()), SpeedBar, AccelBar, decelbar, nullptr);
}

// Typed distance entry: the variable list is disabled and the box is enabled.
void MoveControls::blankmmidst() {
  dstname->setEnabled(false);
  disttext->setEnabled(true);
}
void MoveControls::unblankmmidst() {
  dstname->setEnabled(true);
  disttext->setEnabled(false);
}
void MoveControls::blankmmispd() {
  spdname->setEnabled(false);
  SpeedText->setEnabled(true);
  SpeedBar->setEnabled(true);
}
void MoveControls::unblankmmispd() {
  spdname->setEnabled(true);
  SpeedText->setEnabled(false);
  SpeedBar->setEnabled(false);
}
// Does nothing in position mode, where there is no second distance.
void MoveControls::blankMMIdst2() {
  if (!dst2name) return;
  dst2name->setEnabled(false);
  Dist2Text->setEnabled(true);
}
void MoveControls::unblankMMIdst2() {
  if (!dst2name) return;
  dst2name->setEnabled(true);
  Dist2Text->setEnabled(false);
}

// Enter does not move the focus, so the focus-out clean-ups would not run; they are called here
// directly, speed first, and the distance is selected again for retyping.
void MoveControls::EnterPressed() {
  FixSpeed();
  CleanUpDist();
  SelectAllText(disttext);
}

void MoveControls::AxisChanged(int index) {
  // filling_ keeps FillAxes' own index changes from running this. An index of -1 comes from
  // clearing the list.
  if (filling_ || index < 0) return;
  // The ranges follow the new axis before the clean-ups write the bars, so a
  // value the new axis allows is not clipped by the old ranges.
  SetBarLimits();
  if (setUnits) setUnits(index);
  // The limits are applied again once setUnits has run, so the bars end up in the new axis's
  // ranges.
  SetBarLimits();
  if (afterAxisChange) afterAxisChange();
}

// Rebuilds the drive list from the configured axes and picks one of them. With n axes, an axis
// outside 0..n-1 selects axis 0; for example, axis 6 with 4 axes gives axis 0. Because filling_ is
// set during the rebuild, AxisChanged does not run, so the caller must set the limits and units
// itself.
void MoveControls::FillAxes(int axis) {
  filling_ = true;
  Drive->clear();
  const int n = AxisCount(st_);
  for (int a = 0; a < n; ++a) Drive->addItem(st_.Axes.AxisName[a]);
  Drive->setCurrentIndex(axis >= 0 && axis < n ? axis : 0);
  filling_ = false;
}

// Fills each list only once: a list that already has items is left alone, and the absent dst2name
// of position mode is skipped. Each list receives the first 50 entries of st_.MMIVarNames.
void MoveControls::FillVarLists() {
  for (QComboBox* list : {dstname, spdname, dst2name}) {
    if (!list || list->count() > 0) continue;
    for (int v = 0; v < 50; ++v) list->addItem(st_.MMIVarNames[v]);
  }
}

void MoveControls::SetExec(ExecOption opt) {
  (opt == ExecOption::Proceed ? OptProceed : opt == ExecOption::WaitThis ? OptWait : OptWaitAll)->setChecked(true);
}

ExecOption MoveControls::Exec() const {
  if (OptProceed->isChecked()) return ExecOption::Proceed;
  if (OptWait->isChecked()) return ExecOption::WaitThis;
  return ExecOption::WaitAll;
}

void MoveControls::SetDistances(const MoveFields& f) {
  Dist = f.dist;
  disttext->setText(f.distText);
  if (Dist2Text) {
    Dist2 = f.dist2;
    Dist2Text->setText(f.dist2Text);
  }
}

// setValue fires valueChanged, which rewrites the boxes unless SettingBars is set. Calling
// SetBoxes after SetBars therefore brings back the loaded texts.
void MoveControls::SetBars(const MoveBars& b) {
  decelbar->setValue(b.decelBar);
  AccelBar->setValue(b.accelBar);
  SpeedBar->setValue(b.speedBar);
}

void MoveControls::SetBoxes(const MoveBars& b) {
  SpeedText->setText(b.speedText);
  AccelText->setText(b.accelText);
  DecelText->setText(b.decelText);
}

void MoveControls::SetDirection(int direction) {
  // A non-zero direction means CCW. Nothing happens in position mode.
  if (cw) (direction != 0 ? ccw : cw)->setChecked(true);
}

// toggled fires only when the checked state actually changes, so the enable and disable calls are
// made directly to set the widgets in every case.
void MoveControls::SetPanelChoices(const MoveFields& f) {
  GetMMISpd->setChecked(f.speedFromMMI);
  f.speedFromMMI ? unblankmmispd() : blankmmispd();
  getmmidst->setChecked(f.distFromMMI);
  if (f.distFromMMI) {
    unblankmmidst();
  } else {
    blankmmidst();
    disttext->setFocus();
  }
  // The lists are filled before the saved indexes are selected, so those indexes have entries to
  // point at.
  FillVarLists();
  dstname->setCurrentIndex(f.distVar);
  spdname->setCurrentIndex(f.speedVar);
  if (dst2name) dst2name->setCurrentIndex(f.dist2Var);
}

void MoveControls::SetDist2Choice(bool fromMMI) {
  if (!mmidst2) return;
  mmidst2->setChecked(fromMMI);
  fromMMI ? unblankMMIdst2() : blankMMIdst2();
}

void MoveControls::SelectDistText() { SelectAllText(disttext); }

// Combo indexes of -1 are stored as 0. Direction is 1 only for a checked CCW, and 0 in position
// mode. The second-distance fields keep their defaults when those widgets do not exist.
MoveFields MoveControls::Read() const {
  MoveFields f;
  f.axis = Axis();
  f.exec = Exec();
  f.dist = Dist;
  f.distText = disttext->text();
  if (Dist2Text) {
    f.dist2 = Dist2;
    f.dist2Text = Dist2Text->text();
  }
  f.bars.speedText = SpeedText->text();
  f.bars.speedBar = SpeedBar->value();
  f.bars.accelText = AccelText->text();
  f.bars.decelText = DecelText->text();
  f.bars.accelBar = AccelBar->value();
  f.bars.decelBar = decelbar->value();
  f.direction = ccw && ccw->isChecked() ? 1 : 0;
  f.distFromMMI = getmmidst->isChecked();
  f.distVar = std::max(0, dstname->currentIndex());
  f.speedFromMMI = GetMMISpd->isChecked();
  f.speedVar = std::max(0, spdname->currentIndex());
  if (mmidst2) {
    f.dist2FromMMI = mmidst2->isChecked();
    f.dist2Var = std::max(0, dst2name->currentIndex());
  }
  return f;
}

}  // namespace kav
