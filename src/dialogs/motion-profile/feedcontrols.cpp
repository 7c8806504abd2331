/*
 * Builds and drives the controls shared by the feed-move windows on top of MoveControls: drive
 * list, distance or position, optional second distance, speed, accel/decel, direction and
 * execution. Options choose position mode, which gives a signed distance and no second distance or
 * direction widgets. Each bar and box pair is linked by a SliderTextPair, and leaving a box runs
 * the matching kav:: clean-up for the current axis, which rewrites the text and moves the bar
 * quietly. The owning dialog loads through SetDistances, SetBars, SetBoxes and SetPanelChoices and
 * reads everything back with Read. Hooks it may set (setUnits, afterAxisChange, unitsChanged) run
 * on a change of axis.
 */
#include "dialogs/motion-profile/feedcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/common/axislist.h"
#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/common/textbox.h"
#include "model/models.h"
#include "model/units.h"

namespace kav {

namespace {
template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}
// The feed windows' bars, boxes and unit labels.
MoveControls::Look FeedLook() {
  MoveControls::Look look;
  // The boxes get a fixed width of 80 because their minimum and maximum are the same.
  look.barMinWidth = 140;
  look.boxMinWidth = 80;
  look.boxMaxWidth = 80;
  look.unitMinWidth = 0;
  look.designUnitCaptions = false;
  return look;
}
}  // namespace

FeedControls::FeedControls(AppState& st, QWidget* dialog, Options options)
    : MoveControls(dialog, FeedLook()), st_(st), opt_(std::move(options)) {
  // Axis.
  FrameDrive = Named(new QGroupBox(QStringLiteral("Drive"), dialog), QStringLiteral("FrameDrive"));
  Drive = Named(new QComboBox(FrameDrive), QStringLiteral("Drive"));
  (new QVBoxLayout(FrameDrive))->addWidget(Drive);

  // Distance or position.
  FrameDistance = Named(new QGroupBox(opt_.position ? QStringLiteral("Position") : QStringLiteral("Distance"), dialog),
                        QStringLiteral("FrameDistance"));
  MakeDistance(FrameDistance);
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
    // These exist only in distance mode; in position mode they stay null, and every later use
    // checks Dist2Text, dist2unit, mmidst2, dst2name or dist2Choice_ first.
    Dist2Text = MakeBox("Dist2Text", dialog);
    dist2unit = MakeUnit(opt_.dist2UnitName, {}, dialog);
    mmidst2 = Named(new QCheckBox(opt_.dist2CheckText, dialog), opt_.dist2CheckName);
    dst2name = Named(new QComboBox(dialog), QStringLiteral("dst2name"));
  }

  // Speed.
  FrameSpeed = Named(new QGroupBox(QStringLiteral("Speed"), dialog), QStringLiteral("FrameSpeed"));
  MakeSpeed(FrameSpeed);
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
  MakeRates(FrameAccel, true, RateOrder::BarsThenBoxes);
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
    // Position mode has no direction group, so cw stays null; SetDirection and Read test it.
    MakeDirection(dialog);
    FrameDirection = Named(dir_.frame, QStringLiteral("FrameDirection"));
    cw->setChecked(true);
  }

  // Execution.
  MakeWaitOptions(dialog);
  FrameExecution = Named(wait_.frame, QStringLiteral("FrameExecution"));
  // New windows start with the wait-all execution option.
  OptWaitAll->setChecked(true);

  // Handlers.
  speedPair_ = new SliderTextPair(
      st_, SpeedBar, SpeedText, [this](int bar) { return SpeedBarText(bar, st_.Axes, Axis()); }, BarGuard::ChangeOnly,
      [this] { FixSpeed(); });
  auto accelText = [this](int bar) { return AccelBarText(bar, st_.Axes, Axis()); };
  accelPair_ = new SliderTextPair(st_, AccelBar, AccelText, accelText, BarGuard::ChangeAndScroll,
                                  [this] { FixAccelDecel(); });
  decelPair_ = new SliderTextPair(st_, decelbar, DecelText, accelText, BarGuard::ChangeAndScroll,
                                  [this] { FixAccelDecel(); });
  WatchTextBox(disttext, [this] { CleanUpDist(); });
  if (Dist2Text) WatchTextBox(Dist2Text, [this] { CleanUpDist2(); });
  MakeDistChoice();
  MakeSpeedChoice();
  // This ties the second checkbox, its name list and Dist2Text together, as MakeDistChoice and
  // MakeSpeedChoice do for the first distance and the speed.
  if (mmidst2) dist2Choice_ = new PanelVarChoice(mmidst2, dst2name, {Dist2Text});
  // Code that ticks a box runs its handling as a click does.
  connect(getmmidst, &QCheckBox::toggled, this, [this](bool on) { on ? unblankmmidst() : blankmmidst(); });
  connect(GetMMISpd, &QCheckBox::toggled, this, [this](bool on) { on ? unblankmmispd() : blankmmispd(); });
  if (mmidst2)
    connect(mmidst2, &QCheckBox::toggled, this, [this](bool on) { on ? unblankMMIdst2() : blankMMIdst2(); });
  // Choosing a drive calls AxisChanged with the new list index.
  axisList_ = new AxisListBox(Drive, [this](int index) { AxisChanged(index); });
}

// Speed is read from the bar position, not the box; after FixSpeed both show the same value.
double FeedControls::Speed() const { return BarSpeed(SpeedBar->value()); }

// With no drive selected (index -1), the controls work on axis 0.
int FeedControls::Axis() const { return Drive->currentIndex() < 0 ? 0 : Drive->currentIndex(); }

void FeedControls::CleanUpDist() {
  const DistFix r =
      kav::CleanUpDist(disttext->text(), st_.Axes, Axis(), opt_.position ? DistRange::Signed : DistRange::Positive);
  Dist = r.steps;
  disttext->setText(r.text);
}

void FeedControls::CleanUpDist2() {
  if (!Dist2Text) return;
  // The second distance is cleaned against the first distance's steps, so Dist should be up to
  // date before this runs.
  const DistFix r = kav::CleanUpDist2(Dist2Text->text(), st_.Axes, Axis(), Dist);
  Dist2 = r.steps;
  Dist2Text->setText(r.text);
}

void FeedControls::FixSpeed() {
  const SpeedFix fix = kav::FixSpeed(SpeedText->text(), st_.Axes, Axis());
  SpeedText->setText(fix.text);
  // A value the bar cannot hold: the box shows what the bar holds and OK stores.
  speedPair_->SetBarQuietly(fix.bar);
}

void FeedControls::FixAccelDecel() {
  const AccelDecelFix fix = kav::FixAccelDecel(AccelText->text(), DecelText->text(), st_.Axes, Axis());
  AccelText->setText(fix.accel.text);
  DecelText->setText(fix.decel.text);
  accelPair_->SetBarQuietly(fix.accel.bar);
  decelPair_->SetBarQuietly(fix.decel.bar);
}

void FeedControls::SetUnitLabels(int axis) {
  // Only axes 0..7 have a unit name here; any other index leaves every unit label without one.
  const QString u = axis >= 0 && axis <= 7 ? st_.Axes.UnitName[axis] : QString();
  distunit->setText(u);
  if (dist2unit) dist2unit->setText(u);
  SpeedUnit->setText(u + QStringLiteral("/sec"));
  AccelUnit->setText(u + opt_.rateUnitSuffix);
  DecelUnit->setText(u + opt_.rateUnitSuffix);
  if (unitsChanged) unitsChanged(u);
}

void FeedControls::SetBarLimits() {
  // The fourth bar is passed as nullptr because these windows have only speed, accel and decel
  // bars.
  ApplyBarLimits(kav::SetBarLimits(opt_.formName, st_.Axes, Axis()), SpeedBar, AccelBar, decelbar, nullptr);
}

void FeedControls::blankMMIdst2() {
  if (dist2Choice_) dist2Choice_->Set(false);
}
void FeedControls::unblankMMIdst2() {
  if (dist2Choice_) dist2Choice_->Set(true);
}

void FeedControls::EnterPressed() {
  // Enter cleans the speed and then the distance, and leaves the distance text selected for
  // retyping.
  FixSpeed();
  CleanUpDist();
  SelectAllText(disttext);
}

void FeedControls::AxisChanged(int index) {
  // An empty or cleared list reports -1, which is ignored.
  if (index < 0) return;
  // The ranges follow the new axis before the clean-ups write the bars, so a
  // value the new axis allows is not clipped by the old ranges.
  SetBarLimits();
  if (setUnits) setUnits(index);
  SetBarLimits();
  if (afterAxisChange) afterAxisChange();
}

void FeedControls::FillAxes(int axis) { axisList_->Fill(AxisListNames(st_), axis); }

void FeedControls::FillVarLists() {
  const QStringList names = PanelVarNames(st_);
  MoveControls::FillVarLists(names);
  if (dist2Choice_) dist2Choice_->Fill(names);
}

void FeedControls::SetExec(WaitOption opt) { wait_.Set(opt); }

WaitOption FeedControls::Exec() const { return wait_.Get(); }

void FeedControls::SetDistances(const FeedMoveFields& f) {
  Dist = f.dist;
  disttext->setText(f.distText);
  if (Dist2Text) {
    Dist2 = f.dist2;
    Dist2Text->setText(f.dist2Text);
  }
}

void FeedControls::SetBars(const MoveFields& b) {
  decelPair_->SetBar(b.decelBar);
  accelPair_->SetBar(b.accelBar);
  speedPair_->SetBar(b.speedBar);
}

void FeedControls::SetBoxes(const MoveFields& b) {
  SpeedText->setText(b.speedText);
  AccelText->setText(b.accelText);
  DecelText->setText(b.decelText);
}

void FeedControls::SetDirection(int direction) {
  if (cw) dir_.Set(static_cast<int16_t>(direction));
}

void FeedControls::SetPanelChoices(const FeedMoveFields& f) {
  GetMMISpd->setChecked(f.speedFromMMI);
  // setChecked emits toggled only when the state changes, so this call applies the grey or ungrey
  // state even when the box was already set.
  f.speedFromMMI ? unblankmmispd() : blankmmispd();
  getmmidst->setChecked(f.distFromMMI);
  if (f.distFromMMI) {
    unblankmmidst();
  } else {
    blankmmidst();
    // When the distance is typed in, the focus starts in its box.
    disttext->setFocus();
  }
  // The name lists are filled before their indexes are set, so the stored selections find their
  // entries.
  FillVarLists();
  dstname->setCurrentIndex(PanelVarIndex(f.distVar));
  spdname->setCurrentIndex(PanelVarIndex(f.speedVar));
  if (dst2name) dst2name->setCurrentIndex(PanelVarIndex(f.dist2Var));
}

void FeedControls::SetDist2Choice(bool fromMMI) {
  if (!mmidst2) return;
  mmidst2->setChecked(fromMMI);
  // The second distance's grey state is applied directly for the same reason as the speed choice.
  fromMMI ? unblankMMIdst2() : blankMMIdst2();
}

void FeedControls::SelectDistText() { SelectAllText(disttext); }

FeedMoveFields FeedControls::Read() const {
  FeedMoveFields f;
  f.axis = Axis();
  f.wait = Exec();
  f.dist = Dist;
  f.distText = disttext->text();
  if (Dist2Text) {
    f.dist2 = Dist2;
    f.dist2Text = Dist2Text->text();
  }
  f.speedText = SpeedText->text();
  f.speedBar = SpeedBar->value();
  f.accelText = AccelText->text();
  f.decelText = DecelText->text();
  f.accelBar = AccelBar->value();
  f.decelBar = decelbar->value();
  // Position mode stores direction 0.
  f.direction = cw ? dir_.Get() : 0;
  // distChoice_ and speedChoice_ are created by MakeDistChoice and MakeSpeedChoice in the
  // constructor.
  f.distFromMMI = distChoice_->FromPanel();
  f.distVar = distChoice_->Index();
  f.speedFromMMI = speedChoice_->FromPanel();
  f.speedVar = speedChoice_->Index();
  if (dist2Choice_) {
    f.dist2FromMMI = dist2Choice_->FromPanel();
    f.dist2Var = dist2Choice_->Index();
  }
  return f;
}

}  // namespace kav
