/*
 * Builds Move Motor & Set Output from the shared move frames and an Output tab, plus Analysis and
 * Graph tabs. The Output tab chooses one output, its condition and pulse width, and whether it
 * fires at the end of the move or at a second distance during it. An axis change relabels and
 * reshows the output buttons through afterAxisChange. Choosing the place switches between the
 * second-distance controls and the pulse controls. UpdateAnalysis passes the output's distance and
 * time to the table and a strip to the graph.
 */
#include "dialogs/motion-profile/feedsetoutdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/common/panelvars.h"
#include "dialogs/common/textbox.h"
#include "dialogs/motion-profile/analysistable.h"
#include "dialogs/motion-profile/feedpieces.h"
#include "dialogs/motion-profile/graph/speedgraph.h"
#include "dialogs/motion-profile/feedcontrols.h"
#include "model/messages.h"

namespace kav {

namespace {
// These ids serve as the button ids in outputs_ and as the keys of optout_.
constexpr int kOutputIds[] = {0, 1, 2, 3, 128, 129, 130};
// Design positions of the output buttons in their frame, twips.
QPoint OutputPos(int id) {
  // Any id not listed takes the last position.
  switch (id) {
    case 0: return {120, 240};
    case 1: return {600, 240};
    case 2: return {1080, 240};
    case 3: return {1560, 240};
    case 128: return {120, 540};
    case 129: return {780, 540};
    default: return {1440, 540};
  }
}
}  // namespace

FeedSetOutDialog::FeedSetOutDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("FeedSetOut"), parent) {
  SetOkSteps(kFeedOkSteps);
  FeedControls::Options o;
  o.formName = QStringLiteral("FeedSetOut");
  o.dist2CheckName = QStringLiteral("GetMMIdist2");
  o.dist2CheckText = QStringLiteral("Get output distance from MMI");
  o.dist2UnitName = QStringLiteral("SOdistunit");
  move_ = new FeedControls(st, this, o);

  auto* top = AddHeadedLayout(this, QStringLiteral("Move Motor & Set Output"));
  tabs_ = AddTabs(top, this);

  // Move parameters.
  auto* moveTab = new QWidget(tabs_);
  auto* mg = new QGridLayout(moveTab);
  mg->addWidget(move_->FrameSpeed, 0, 0);
  mg->addWidget(move_->FrameAccel, 0, 1);
  mg->addWidget(move_->FrameDistance, 1, 0);
  mg->addWidget(move_->FrameDirection, 1, 1);
  mg->addWidget(move_->FrameDrive, 2, 0);
  mg->addWidget(move_->FrameExecution, 2, 1);
  tabs_->addTab(moveTab, QStringLiteral("Move Parameters"));

  // Output parameters.
  auto* outTab = new QWidget(tabs_);
  auto* og = new QGridLayout(outTab);
  frameOutput_ = new QGroupBox(QStringLiteral("Output"), outTab);
  frameOutput_->setObjectName(QStringLiteral("FrameOutput"));
  outputs_ = new QButtonGroup(this);
  for (int id : kOutputIds) {
    // Ids 0 to 3 get captions 1 to 4, and ids 128 to 130 get Y1 to Y3; LabelOutputs later rewrites
    // the first three for the axis.
    const QString caption = id == 3 ? QStringLiteral("4") : id >= 128 ? QStringLiteral("Y%1").arg(id - 127)
                                                                      : QString::number(id + 1);
    auto* b = new QRadioButton(caption, frameOutput_);
    b->setObjectName(QStringLiteral("optout(%1)").arg(id));
    // The buttons are placed by absolute position in the frame rather than by a layout, so the
    // frame is given a fixed size below.
    b->move(Px(OutputPos(id).x()), Px(OutputPos(id).y()));
    b->adjustSize();
    outputs_->addButton(b, id);
    optout_[id] = b;
  }
  frameOutput_->setFixedSize(Px(2115), Px(915));
  og->addWidget(frameOutput_, 0, 0, Qt::AlignTop | Qt::AlignLeft);

  auto* frameState = new QGroupBox(QStringLiteral("Condition"), outTab);
  frameState->setObjectName(QStringLiteral("Frame14"));
  states_ = new QButtonGroup(this);
  static const char* kStates[] = {"High (open)", "Low (closed)", "High pulse", "Low pulse"};
  auto* sg = new QGridLayout(frameState);
  for (int k = 0; k < 4; ++k) {
    optState_[k] = new QRadioButton(QString::fromLatin1(kStates[k]), frameState);
    optState_[k]->setObjectName(QStringLiteral("OptState(%1)").arg(k));
    states_->addButton(optState_[k], k);
    sg->addWidget(optState_[k], k, 0, 1, 2);
  }
  // A high pulse is the default condition until a line is loaded.
  optState_[kOutHighPulse]->setChecked(true);
  pw_ = new QLineEdit(QStringLiteral("500"), frameState);
  pw_->setObjectName(QStringLiteral("pw"));
  pw_->setFixedWidth(60);
  sg->addWidget(pw_, 4, 0);
  sg->addWidget(new QLabel(QStringLiteral("msec"), frameState), 4, 1);
  og->addWidget(frameState, 0, 1, 2, 1);

  auto* place = new QGroupBox(outTab);
  place->setObjectName(QStringLiteral("FramePlace"));
  optAtDist_ = new QRadioButton(QStringLiteral("Set output during move"), place);
  optAtDist_->setObjectName(QStringLiteral("OptAtDist"));
  optEndOfMove_ = new QRadioButton(QStringLiteral("Set output at end of move"), place);
  optEndOfMove_->setObjectName(QStringLiteral("OptEndOfMove"));
  // The end of the move is the default place.
  optEndOfMove_->setChecked(true);
  auto* pl = new QGridLayout(place);
  pl->addWidget(optEndOfMove_, 0, 0, 1, 3);
  pl->addWidget(optAtDist_, 1, 0, 1, 3);
  pl->addWidget(move_->Dist2Text, 2, 0);
  pl->addWidget(move_->dist2unit, 2, 1);
  move_->dist2unit->setText(QStringLiteral("Steps"));
  pl->addWidget(move_->mmidst2, 3, 0, 1, 3);
  pl->addWidget(move_->dst2name, 4, 0);
  og->addWidget(place, 1, 0);
  og->setRowStretch(2, 1);
  tabs_->addTab(outTab, QStringLiteral("Output Parameters"));

  // Analysis.
  table_ = new AnalysisTable(4, true, tabs_);
  tabs_->addTab(table_, QStringLiteral("Analysis"));

  // Graph.
  SpeedGraph::Layout layout;
  layout.height = 3135;
  layout.heightFactor = 0.58;
  layout.xCaptionTop = 2820;
  layout.yCaptionTop = 960;
  layout.cantWidth = 4275;
  layout.cantHeight = 3075;
  // This layout turns the strip on; UpdateAnalysis fills it with the output trace.
  layout.strip = true;
  const GraphTab graphTab = AddGraphTab(tabs_, layout, [this] { UpdateAnalysis(); });
  graph_ = graphTab.graph;
  optTime_ = graphTab.optTime;
  optDistance_ = graphTab.optDistance;

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  AddStandardButtons(buttons);
  top->addLayout(buttons);
  UseInvisibleDefault([this] { move_->EnterPressed(); });

  // Handlers.
  move_->setUnits = [this](int axis) { SetUnits(axis); };
  // After an axis change, the output buttons are relabelled, then shown or hidden for that axis.
  move_->afterAxisChange = [this] {
    LabelOutputs();
    ShowOutputButtons();
  };
  move_->unitsChanged = [this](const QString& u) { table_->SetUnits(u); };
  // Both buttons are connected, so one change runs OutputPlaceChanged twice; it reads the current
  // checked state, so both calls give the same result.
  connect(optAtDist_, &QRadioButton::toggled, this, [this] { OutputPlaceChanged(); });
  connect(optEndOfMove_, &QRadioButton::toggled, this, [this] { OutputPlaceChanged(); });
  connect(states_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    // Only the newly checked condition acts, and the pulse width is editable only for the two
    // pulse conditions.
    if (on) pw_->setEnabled(Condition() == kOutHighPulse || Condition() == kOutLowPulse);
  });
  WatchTextBox(pw_, [this] { pw_->setText(CleanUpPulseWidth(pw_->text())); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { TabChanged(index); });
}

// With no condition checked, checkedId is -1, which is read as condition 0.
int FeedSetOutDialog::Condition() const { return std::max(0, states_->checkedId()); }

// The second distance is cleaned after the distance because it is judged within it.
void FeedSetOutDialog::SetUnits(int axis) {
  move_->SetUnitLabels(axis);
  move_->FixSpeed();
  move_->FixAccelDecel();
  move_->CleanUpDist();
  move_->CleanUpDist2();
}

void FeedSetOutDialog::LabelOutputs() {
  // For the state and the current axis, OutputButtonsFor gives the captions of outputs 0 to 2, the
  // ids to show and the frame size.
  const OutputButtons b = OutputButtonsFor(State(), move_->Axis());
  for (int k = 0; k < 3; ++k) optout_[k]->setText(b.captions[k]);
  for (int k = 0; k < 3; ++k) optout_[k]->adjustSize();
}

void FeedSetOutDialog::ShowOutputButtons() {
  const OutputButtons b = OutputButtonsFor(State(), move_->Axis());
  // A button is shown only when its id appears in b.shown.
  for (auto& [id, button] : optout_)
    button->setVisible(std::find(b.shown.begin(), b.shown.end(), id) != b.shown.end());
  frameOutput_->setFixedSize(Px(b.frameWidth), Px(b.frameHeight));
}

// A change during the move has no pulse width, so the pulse conditions are disabled.
void FeedSetOutDialog::blankPW() {
  pw_->setEnabled(false);
  optState_[kOutHighPulse]->setEnabled(false);
  optState_[kOutLowPulse]->setEnabled(false);
  // During the move only a level change is possible.
  const int c = Condition();
  // A checked pulse condition is replaced by LevelOfCondition(c); a condition that is already its
  // own level is left alone.
  if (c != LevelOfCondition(c)) optState_[LevelOfCondition(c)]->setChecked(true);
}

void FeedSetOutDialog::unblankPW() {
  pw_->setEnabled(true);
  optState_[kOutHighPulse]->setEnabled(true);
  optState_[kOutLowPulse]->setEnabled(true);
}

void FeedSetOutDialog::blankDist2() {
  move_->Dist2Text->setEnabled(false);
  move_->dist2unit->setEnabled(false);
  move_->mmidst2->setEnabled(false);
  move_->dst2name->setEnabled(false);
}

void FeedSetOutDialog::unblankDist2() {
  move_->Dist2Text->setEnabled(true);
  move_->dist2unit->setEnabled(true);
  move_->mmidst2->setEnabled(true);
  // The list is usable only when its MMI box is ticked.
  move_->dst2name->setEnabled(move_->mmidst2->isChecked());
}

// An output during the move uses the second distance with pulses off, and an output at the end of
// the move does the reverse.
void FeedSetOutDialog::OutputPlaceChanged() {
  if (!optEndOfMove_->isChecked()) {
    unblankDist2();
    blankPW();
  } else {
    blankDist2();
    unblankPW();
  }
}

// A line loads in the dialog's order. The output buttons are labelled and shown right after the
// axis list is set, because they read move_->Axis().
void FeedSetOutDialog::ToControls(const Fields& f) {
  const FeedMoveFields& m = f.move;
  move_->FillAxes(m.axis);
  LabelOutputs();
  ShowOutputButtons();
  move_->SetUnitLabels(m.axis);
  move_->SetBarLimits();
  move_->SetExec(m.wait);
  move_->SetDistances(m);
  move_->SetBoxes(m);
  // The bars after their boxes: a bar that moves shows its own value.
  move_->SetBars(m);
  move_->SetDirection(m.direction);
  move_->SetDist2Choice(m.dist2FromMMI);
  (f.atDist ? optAtDist_ : optEndOfMove_)->setChecked(true);
  // This call is direct because setChecked does not signal when the place button is already
  // checked.
  OutputPlaceChanged();
  move_->SelectDistText();
  move_->SetPanelChoices(m);
  // The loaded output is kept so that a stored output with no button here is written back
  // unchanged when no button is checked.
  loadedIoNum_ = f.ioNum;
  if (auto it = optout_.find(f.ioNum); it != optout_.end()) it->second->setChecked(true);
  // An out-of-range condition picks the nearest of the four buttons; for example, 7 checks the
  // last one.
  optState_[std::clamp(f.condition, 0, 3)]->setChecked(true);
  // This runs after the place is set, so pw_ follows the loaded condition even if blankPW disabled
  // it.
  pw_->setEnabled(f.condition == kOutHighPulse || f.condition == kOutLowPulse);
  pw_->setText(f.pwText);
  move_->SetBarLimits();
}

FeedSetOutDialog::Fields FeedSetOutDialog::FromControls() const {
  Fields f;
  f.move = move_->Read();
  f.atDist = !optEndOfMove_->isChecked();
  // checkedId is -1 when no output is checked, and then the loaded output is kept.
  f.ioNum = outputs_->checkedId() >= 0 ? outputs_->checkedId() : loadedIoNum_;
  f.condition = Condition();
  f.pwText = pw_->text();
  return f;
}

void FeedSetOutDialog::CleanUpValues() {
  move_->CleanUpDist();
  move_->CleanUpDist2();
}

void FeedSetOutDialog::TabChanged(int index) {
  const int left = shownTab_;
  shownTab_ = index;
  // The tabs are 0 Move, 1 Output, 2 Analysis and 3 Graph. Leaving any tab except Analysis flags a
  // redo, so going from Analysis to Graph reuses the last analysis.
  if (left != 2) RedoAnalysis = true;
  if (!RedoAnalysis) return;
  RedoAnalysis = false;
  // When either getmmidst or GetMMISpd is ticked, a message titled "Unknown value" is shown in
  // place of the analysis, and the table and graph keep what they showed.
  if (move_->getmmidst->isChecked() || move_->GetMMISpd->isChecked()) {
    State().Messages().Show(Message{QString::fromLatin1(kPanelVariableText), QStringLiteral("Unknown value"),
                                    MsgButtons::Ok, MsgIcon::None});
    return;
  }
  UpdateAnalysis();
}

void FeedSetOutDialog::UpdateAnalysis() {
  const Fields f = FromControls();
  // AnalyseOutputMove fills Points and returns the move analysis together with the output's
  // distance and time, the strip and its trace.
  const OutputAnalysis a = AnalyseOutputMove(FeedSetOutRules::AnalysisInput(f), State().Axes, Points);
  const int axis = f.move.axis;
  if (!ShowAnalysable(a.move.kase, *graph_, *table_)) return;
  table_->ShowAnalysis(a.move);
  table_->ShowOutputRow(a.outDist, a.outTime);
  const bool byTime = optTime_->isChecked();
  // The trace follows the same time-or-distance choice as the speed series, so the strip lines up
  // with the graph.
  const StripInput strip{a.strip, ChooseTraceSeries(a.trace, byTime, State().Axes, axis)};
  graph_->GraphMove(ChooseSeries(Points, a.move.points, byTime, State().Axes, axis), &strip);
  graph_->SetCaptions(GraphXCaption(byTime, State().Axes, axis), GraphYCaption(State().Axes, axis));
}

}  // namespace kav
