/*
 * Builds the Feed to Length dialog on shared FeedControls and adds the "Reduce Speed During Move"
 * frame, whose second speed it owns, plus Analysis and Graph tabs. The frame's checkbox enables or
 * disables the second distance and the second speed together, and each "from MMI" box swaps its
 * text box for its panel-variable list. ToControls loads a line piece by piece in a fixed order,
 * and FromControls gathers the fields back. UpdateAnalysis recomputes the profile into Points
 * before it fills the table and the graph.
 */
#include "dialogs/motion-profile/feedlengthdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/common/textbox.h"
#include "dialogs/motion-profile/analysistable.h"
#include "dialogs/motion-profile/feedpieces.h"
#include "dialogs/motion-profile/graph/speedgraph.h"
#include "dialogs/motion-profile/feedcontrols.h"
#include "model/units.h"

namespace kav {

FeedLengthDialog::FeedLengthDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("FeedLength"), parent) {
  SetOkSteps(kFeedOkSteps);
  FeedControls::Options o;
  o.formName = QStringLiteral("FeedLength");
  o.dist2CheckName = QStringLiteral("getmmidst2");
  o.dist2CheckText = QStringLiteral("Get speed change dist from MMI");
  o.dist2UnitName = QStringLiteral("Dist2Unit");
  // FeedControls builds its frames and the second-distance controls under this dialog; the layout
  // below only places them.
  move_ = new FeedControls(st, this, o);

  auto* top = AddHeadedLayout(this, QStringLiteral("Move the Motor a Fixed Distance"));
  tabs_ = AddTabs(top, this);

  // Parameters.
  auto* params = new QWidget(tabs_);
  auto* pg = new QGridLayout(params);
  pg->addWidget(move_->FrameSpeed, 0, 0);
  pg->addWidget(move_->FrameAccel, 0, 1);
  pg->addWidget(move_->FrameDistance, 1, 0);
  auto* cs = new QGroupBox(QStringLiteral("Reduce Speed During Move"), params);
  cs->setObjectName(QStringLiteral("FrameChangeSpeed"));
  chkChangeSpeed_ = new QCheckBox(QStringLiteral("At"), cs);
  chkChangeSpeed_->setObjectName(QStringLiteral("ChkChangeSpeed"));
  cstoLabel_ = new QLabel(QStringLiteral("reduce speed to"), cs);
  cstoLabel_->setObjectName(QStringLiteral("CStoLabel"));
  speed2text_ = new QLineEdit(cs);
  speed2text_->setObjectName(QStringLiteral("speed2text"));
  speed2text_->setFixedWidth(80);
  speed2unit_ = new QLabel(cs);
  speed2unit_->setObjectName(QStringLiteral("Speed2Unit"));
  getmmispd2_ = new QCheckBox(QStringLiteral("Get speed from MMI"), cs);
  getmmispd2_->setObjectName(QStringLiteral("getmmispd2"));
  spd2name_ = new QComboBox(cs);
  spd2name_->setObjectName(QStringLiteral("spd2name"));
  // The list is filled once here; ToControls only selects an index in it.
  spd2name_->addItems(PanelVarNames(st));
  {
    auto* g = new QGridLayout(cs);
    g->addWidget(chkChangeSpeed_, 0, 0);
    g->addWidget(move_->Dist2Text, 0, 1);
    g->addWidget(move_->dist2unit, 0, 2);
    g->addWidget(move_->mmidst2, 1, 0, 1, 3);
    g->addWidget(move_->dst2name, 2, 1);
    g->addWidget(cstoLabel_, 3, 0);
    g->addWidget(speed2text_, 3, 1);
    g->addWidget(speed2unit_, 3, 2);
    g->addWidget(getmmispd2_, 4, 0, 1, 3);
    g->addWidget(spd2name_, 5, 1);
  }
  // The frame spans rows 1 and 2 of column 1, beside the distance and direction frames.
  pg->addWidget(cs, 1, 1, 2, 1);
  pg->addWidget(move_->FrameDirection, 2, 0);
  pg->addWidget(move_->FrameDrive, 3, 0);
  pg->addWidget(move_->FrameExecution, 3, 1);
  tabs_->addTab(params, QStringLiteral("Parameters"));

  // Analysis.
  table_ = new AnalysisTable(6, false, tabs_);
  tabs_->addTab(table_, QStringLiteral("Analysis"));

  // Graph.
  const GraphTab graphTab = AddGraphTab(tabs_, SpeedGraph::Layout{}, [this] { UpdateAnalysis(); });
  graph_ = graphTab.graph;
  optTime_ = graphTab.optTime;
  optDistance_ = graphTab.optDistance;

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  AddStandardButtons(buttons);
  top->addLayout(buttons);
  // Enter runs the shared EnterPressed, which cleans up the speed and the distance.
  UseInvisibleDefault([this] { move_->EnterPressed(); });

  // Handlers.
  move_->setUnits = [this](int axis) { SetUnits(axis); };
  // When the unit caption changes, the second speed's label gets a "/sec" suffix ("mm" becomes
  // "mm/sec"), and the analysis table takes the bare unit.
  move_->unitsChanged = [this](const QString& u) {
    speed2unit_->setText(u + QStringLiteral("/sec"));
    table_->SetUnits(u);
  };
  connect(chkChangeSpeed_, &QCheckBox::toggled, this, [this](bool on) { on ? UnBlankCScontrols() : BlankCScontrols(); });
  connect(getmmispd2_, &QCheckBox::toggled, this, [this](bool on) { on ? unblankMMIspd2() : blankMMIspd2(); });
  // Each edit of the second-speed box cleans it up, and the clean-up rewrites the text.
  WatchTextBox(speed2text_, [this] { CleanUpSpeed2(); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { TabChanged(index); });
}

// The second speed is cleaned last because CleanUpSpeed2 reads move_->Speed() and the axis, and
// FixSpeed and the new labels have just settled both.
void FeedLengthDialog::SetUnits(int axis) {
  move_->SetUnitLabels(axis);
  move_->FixSpeed();
  move_->FixAccelDecel();
  move_->CleanUpDist();
  CleanUpSpeed2();
}

void FeedLengthDialog::CleanUpSpeed2() {
  // The kav:: qualifier reaches the free function rather than this member of the same name; it
  // returns the rev/s value and the text to show for the current speed and axis.
  const Speed2Clean r = kav::CleanUpSpeed2(speed2text_->text(), move_->Speed(), State().Axes, move_->Axis());
  Speed2 = r.revs;
  speed2text_->setText(r.text);
}

// With the panel variable unused, its list is greyed and the typed second speed is editable.
void FeedLengthDialog::blankMMIspd2() {
  spd2name_->setEnabled(false);
  speed2text_->setEnabled(true);
}

void FeedLengthDialog::unblankMMIspd2() {
  spd2name_->setEnabled(true);
  speed2text_->setEnabled(false);
}

// Turning the speed change on enables all its controls, then lets each MMI checkbox decide whether
// its text box or its list stays usable.
void FeedLengthDialog::UnBlankCScontrols() {
  move_->Dist2Text->setEnabled(true);
  speed2text_->setEnabled(true);
  move_->mmidst2->setEnabled(true);
  move_->mmidst2->isChecked() ? move_->unblankMMIdst2() : move_->blankMMIdst2();
  getmmispd2_->setEnabled(true);
  getmmispd2_->isChecked() ? unblankMMIspd2() : blankMMIspd2();
  cstoLabel_->setEnabled(true);
}

// The blank calls come first because blankMMIspd2 re-enables speed2text_; disabling the text boxes
// after them leaves the whole frame greyed.
void FeedLengthDialog::BlankCScontrols() {
  move_->blankMMIdst2();
  blankMMIspd2();
  move_->Dist2Text->setEnabled(false);
  speed2text_->setEnabled(false);
  move_->mmidst2->setEnabled(false);
  getmmispd2_->setEnabled(false);
  cstoLabel_->setEnabled(false);
}

// A line loads in the dialog's order: the axes and units first so the bars get their limits, then
// the boxes, bars, direction and panel choices, and last the second speed and the change-speed
// frame.
void FeedLengthDialog::ToControls(const Fields& f) {
  const FeedMoveFields& m = f.move;
  move_->FillAxes(m.axis);
  move_->SetUnitLabels(m.axis);
  move_->SetBarLimits();
  move_->SetExec(m.wait);
  move_->SetDistances(m);
  move_->SetBoxes(m);
  // The stored second speed is taken as it is; it is cleaned again only on an edit or an axis
  // change.
  Speed2 = f.speed2;
  speed2text_->setText(f.speed2Text);
  // The bars after their boxes: a bar that moves shows its own value.
  move_->SetBars(m);
  move_->SetDirection(m.direction);
  move_->SelectDistText();
  move_->SetPanelChoices(m);
  spd2name_->setCurrentIndex(f.speed2Var);
  move_->SetDist2Choice(m.dist2FromMMI);
  getmmispd2_->setChecked(f.speed2FromMMI);
  chkChangeSpeed_->setChecked(f.changeSpeed);
  // This call is direct because setChecked emits toggled only when the state changes, so a line
  // loaded with the box already in that state would otherwise keep stale enabled states.
  f.changeSpeed ? UnBlankCScontrols() : BlankCScontrols();
  // Tab 1 is Analysis: a visible analysis is redrawn for the new line, and otherwise TabChanged
  // redraws it later.
  if (tabs_->currentIndex() == 1) UpdateAnalysis();
}

FeedLengthDialog::Fields FeedLengthDialog::FromControls() const {
  Fields f;
  f.move = move_->Read();
  f.changeSpeed = chkChangeSpeed_->isChecked();
  f.speed2 = Speed2;
  f.speed2Text = speed2text_->text();
  f.speed2FromMMI = getmmispd2_->isChecked();
  // With no selection, currentIndex is -1, which is stored as the first variable.
  f.speed2Var = std::max(0, spd2name_->currentIndex());
  return f;
}

void FeedLengthDialog::CleanUpValues() {
  // OK cleans the distance, then the second distance within it.
  move_->CleanUpDist();
  move_->CleanUpDist2();
}

// Leaving the Parameters tab (index 0) may have changed values, so the analysis is flagged for
// redoing. Going from 0 to 2 recomputes, while going from 1 to 2 does not unless RedoAnalysis was
// set elsewhere.
void FeedLengthDialog::TabChanged(int index) {
  const int left = shownTab_;
  shownTab_ = index;
  if (left == 0) RedoAnalysis = true;
  if (RedoAnalysis) {
    UpdateAnalysis();
    RedoAnalysis = false;
  }
}

// AnalyseMove fills Points with the profile. DriveAxis is recorded before the analysable check, so
// it holds the axis even when no table or graph is shown.
void FeedLengthDialog::UpdateAnalysis() {
  const Fields f = FromControls();
  const MoveAnalysis a = AnalyseMove(FeedLengthRules::AnalysisInput(f), State().Axes, Points);
  DriveAxis = f.move.axis;
  if (!ShowAnalysable(a.kase, *graph_, *table_)) return;
  table_->ShowAnalysis(a);
  const bool byTime = optTime_->isChecked();
  // ChooseSeries takes time or distance from Points as the x series, following the Graph tab's
  // choice.
  graph_->GraphMove(ChooseSeries(Points, a.points, byTime, State().Axes, DriveAxis));
  graph_->SetCaptions(GraphXCaption(byTime, State().Axes, DriveAxis), GraphYCaption(State().Axes, DriveAxis));
}

}  // namespace kav
