/*
 * Builds the Wait Input and If Input windows around a shared InputPanel and moves their fields
 * between the controls and the rules classes. Each constructor lays out the panel's frames with
 * its own condition controls and extras, then fixes the width while every control is shown.
 * ToControls writes fields into controls and ends in Refresh, which applies visibility and
 * enabling and sizes the window for its mode through WindowHeight. FromControls reads the fields
 * back, using the shared ReadPanel for the condition. Wait Input guards its axis handler with
 * loading_, so filling or selecting the list does not rerun the rules.
 */
#include "dialogs/flow/inputdialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/common/axislist.h"
#include "dialogs/common/axislistbox.h"
#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/linenumberbox.h"
#include "dialogs/common/textbox.h"
#include "dialogs/flow/flowwidgets.h"
#include "dialogs/flow/jogvalues.h"

namespace kav {

using namespace inputs;

namespace {
QLabel* Named(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

// One input or several in one column: the window keeps its width when the
// user switches between them.
QVBoxLayout* InputSlot(InputPanel& p) {
  // Both frames sit in one column with no spacing, and the trailing stretch keeps them at the top.
  auto* slot = new QVBoxLayout;
  slot->setSpacing(0);
  slot->addWidget(p.frameInput);
  slot->addWidget(p.frameSum);
  slot->addStretch();
  return slot;
}

// The condition fields both windows read alike from the input panel.
template <class F>
void ReadPanel(const InputPanel& p, F& f) {
  // A list with no selection (negative index) reads as axis 0.
  f.axis = std::max(0, p.driveList->Index());
  f.multi = p.Multi();
  f.andInputs = p.optAnd->isChecked();
  f.ioNum = p.IoNum();
  f.grid = p.Grid();
}
}  // namespace

// ---- Wait Input -------------------------------------------------------------

WaitInputDialog::WaitInputDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("WaitInput"), parent) {
  UseDesignFont(this);
  // Any panel change refreshes. An axis click goes through AxisClicked, so the rules can revise
  // the fields for the new axis.
  panel_ = std::make_unique<InputPanel>(this, Window::WaitInput, [this] { Refresh(); },
                                        [this](int i) { AxisClicked(i); });
  // The heading, then the axis and mode with the condition, the inputs and
  // the buttons side by side; the jog settings right under them, inside the
  // mode's height.
  outer_ = new QVBoxLayout(this);
  Compact(outer_, 6, 4);
  auto* heading = new QHBoxLayout;
  heading->addWidget(Named(this, "Label1", QStringLiteral("Wait for an Input Condition")));
  heading->addWidget(Named(this, "Label6", QStringLiteral("(and for moves to finish)")));
  heading->addStretch();
  outer_->addLayout(heading);
  auto* body = new QHBoxLayout;
  body->setSpacing(6);
  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  left->addWidget(panel_->driveFrame);
  left->addWidget(panel_->optSingle);
  left->addWidget(panel_->optSum);
  frameCondition_ = MakeFrame(this, QStringLiteral("FrameCondition"), QStringLiteral("Condition"));
  auto* cl = new QVBoxLayout(frameCondition_);
  Compact(cl, 6, 0);
  auto* condGroup = new QButtonGroup(this);
  // Button ids 0..3 are the ioCond values that FromControls and ToControls use.
  const char* conds[] = {"High (open)", "Low (closed)", "Rising Edge", "Falling Edge"};
  for (int k = 0; k < 4; ++k) {
    optState_[k] = new QRadioButton(QString::fromLatin1(conds[k]), frameCondition_);
    optState_[k]->setObjectName(QStringLiteral("OptState%1").arg(k));
    condGroup->addButton(optState_[k], k);
    cl->addWidget(optState_[k]);
  }
  left->addWidget(frameCondition_);
  left->addStretch();
  body->addLayout(left);
  body->addLayout(InputSlot(*panel_));
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(4);
  AddStandardButtons(buttons);
  buttons->addStretch();
  body->addLayout(buttons);
  outer_->addLayout(body);

  // The jog frame has no caption. Its checkbox spans all six grid columns, and column 5 takes the
  // leftover width.
  frameJog_ = MakeFrame(this, QStringLiteral("FrameJog"), QString());
  auto* jl = new QGridLayout(frameJog_);
  Compact(jl, 6, 4);
  jl->setHorizontalSpacing(6);
  cw_ = new QCheckBox(QStringLiteral("Activate Jog Inputs"), frameJog_);
  cw_->setObjectName(QStringLiteral("cw"));
  jl->addWidget(cw_, 0, 0, 1, 6);
  lblSpeed_ = Named(frameJog_, "lblSpeed", QStringLiteral("Speed"));
  speedText_ = new QLineEdit(frameJog_);
  speedText_->setObjectName(QStringLiteral("SpeedText"));
  speedText_->setMaximumWidth(72);
  lblSpeedUnit_ = Named(frameJog_, "lblSpeedUnit", QString());
  lblAccel_ = Named(frameJog_, "lblAccel", QStringLiteral("Accel/Decel"));
  accelText_ = new QLineEdit(frameJog_);
  accelText_->setObjectName(QStringLiteral("AccelText"));
  accelText_->setMaximumWidth(72);
  lblAccelUnit_ = Named(frameJog_, "lblAccelUnit", QString());
  jl->addWidget(lblSpeed_, 1, 0);
  jl->addWidget(speedText_, 1, 1);
  jl->addWidget(lblSpeedUnit_, 1, 2);
  jl->addWidget(lblAccel_, 1, 3);
  jl->addWidget(accelText_, 1, 4);
  jl->addWidget(lblAccelUnit_, 1, 5);
  jl->setColumnStretch(5, 1);
  outer_->addWidget(frameJog_);
  // What the mode's height leaves over stays at the bottom.
  outer_->addStretch(1);
  // A click on the jog box lets the rules rewrite the fields for the new state, and the result
  // goes back through ToControls.
  connect(cw_, &QCheckBox::clicked, this, [this] {
    ToControls(WaitInputRules::SetInput(FromControls(), State()));
  });
  // When the box loses focus after an edit, the speed text is normalised for the selected axis, or
  // for axis 0 when none is selected.
  WatchTextBox(speedText_, [this] {
    speedText_->setText(WaitInputRules::CleanUpSpeed(speedText_->text(), State(), std::max(0, panel_->driveList->Index())));
  });
  WatchTextBox(accelText_, [this] {
    accelText_->setText(CleanJogAccel(accelText_->text(), State().Axes, std::max(0, panel_->driveList->Index())));
  });
  FixWidth(this);
}

void WaitInputDialog::SetUnitLabels() {
  const int axis = std::max(0, panel_->driveList->Index());
  lblSpeedUnit_->setText(WaitInputRules::SpeedUnit(State(), axis));
  lblAccelUnit_->setText(WaitInputRules::AccelUnit(State(), axis));
}

void WaitInputDialog::AxisClicked(int index) {
  // Ignored while the list is filled or selected from code, so loading a line does not rewrite its
  // fields.
  if (loading_) return;
  ToControls(WaitInputRules::AxisChanged(FromControls(), State(), index));
}

void WaitInputDialog::Refresh() {
  const Fields f = FromControls();
  // The rules decide which choices and rows are enabled, and whether the jog frame is shown and
  // its box and values enabled.
  const WaitInputEnables en = WaitInputRules::Enables(f, State());
  panel_->Apply(State(), en.single, en.rows);
  frameCondition_->setVisible(!f.multi);
  frameJog_->setVisible(en.jogFrame);
  cw_->setEnabled(en.jogBox);
  for (QWidget* w : {static_cast<QWidget*>(lblSpeed_), static_cast<QWidget*>(speedText_),
                     static_cast<QWidget*>(lblSpeedUnit_), static_cast<QWidget*>(lblAccel_),
                     static_cast<QWidget*>(accelText_), static_cast<QWidget*>(lblAccelUnit_)})
    w->setEnabled(en.jogValues);
  // The unit labels follow the selected axis on every refresh.
  SetUnitLabels();
  const Entry e = EntryOf(State(), f.axis);
  // The height depends on the mode and on whether the entry has X inputs; the width stays fixed.
  SetHeightTwips(this, WindowHeight(f.multi, e.caps.extIO, Window::WaitInput));
}

void WaitInputDialog::Activate(ProgLine& line) {
  loading_ = true;
  // loading_ keeps AxisClicked from acting during the fill. RulesDialog::Activate then loads the
  // line's fields.
  panel_->driveList->Fill(AxisListNames(State(), HubEntry::With), line.Axis);
  loading_ = false;
  RulesDialog::Activate(line);
}

void WaitInputDialog::ToControls(const Fields& f) {
  loading_ = true;
  // The list is selected only when it differs, and loading_ keeps that selection out of
  // AxisClicked.
  if (panel_->driveList->Index() != f.axis) panel_->driveList->Select(f.axis);
  loading_ = false;
  panel_->SetMulti(f.multi);
  panel_->SetAnd(f.andInputs);
  panel_->SetIoNum(f.ioNum);
  // The clamp to 0..3 means an out-of-range ioCond still checks an existing button.
  optState_[std::clamp(f.ioCond, 0, 3)]->setChecked(true);
  panel_->SetGrid(f.grid);
  cw_->setChecked(f.jog);
  speedText_->setText(f.speedText);
  accelText_->setText(f.accelText);
  // No control shows jogLoaded, so the dialog keeps it for FromControls to return unchanged.
  jogLoaded_ = f.jogLoaded;
  // Refresh comes last because it reads every field back through FromControls.
  Refresh();
}

WaitInputDialog::Fields WaitInputDialog::FromControls() const {
  Fields f;
  ReadPanel(*panel_, f);
  f.ioCond = 0;
  // With no button checked ioCond stays 0; otherwise the last checked button wins.
  for (int k = 0; k < 4; ++k)
    if (optState_[k]->isChecked()) f.ioCond = k;
  f.jog = cw_->isChecked();
  f.speedText = speedText_->text();
  f.accelText = accelText_->text();
  f.jogLoaded = jogLoaded_;
  return f;
}

// ---- If Input ---------------------------------------------------------------

IfInputDialog::IfInputDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("IfInput"), parent) {
  UseDesignFont(this);
  // Any panel change or axis click only refreshes, and the axis index is ignored.
  panel_ = std::make_unique<InputPanel>(this, Window::IfInput, [this] { Refresh(); }, [this](int) { Refresh(); });
  // The heading, then the axis, mode and condition, the inputs, and the
  // buttons with the line side by side; the wait option under them at the height the
  // mode gives.
  outer_ = new QVBoxLayout(this);
  Compact(outer_, 6, 4);
  outer_->addWidget(Named(this, "Label1", QStringLiteral("If Input Condition, Go To ")));
  auto* body = new QHBoxLayout;
  body->setSpacing(6);
  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  left->addWidget(panel_->driveFrame);
  left->addWidget(panel_->optSingle);
  left->addWidget(panel_->optSum);
  frameCondition_ = MakeFrame(this, QStringLiteral("FrameCondition"), QStringLiteral("Condition"));
  auto* cl = new QVBoxLayout(frameCondition_);
  Compact(cl, 6, 0);
  high_ = new QRadioButton(QStringLiteral("High (open)"), frameCondition_);
  high_->setObjectName(QStringLiteral("High"));
  low_ = new QRadioButton(QStringLiteral("Low (closed)"), frameCondition_);
  low_->setObjectName(QStringLiteral("Low"));
  auto* condGroup = new QButtonGroup(this);
  condGroup->addButton(high_);
  condGroup->addButton(low_);
  cl->addWidget(high_);
  cl->addWidget(low_);
  left->addWidget(frameCondition_);
  auto* frame4 = MakeFrame(this, QStringLiteral("Frame4"), QStringLiteral("Line #"));
  auto* fl = new QHBoxLayout(frame4);
  Compact(fl);
  linenum_ = new QLineEdit(frame4);
  linenum_->setObjectName(QStringLiteral("linenum"));
  linenum_->setMaximumWidth(60);
  // The box cleans up by rounding and gets the current row through a callback.
  lineBox_ = new LineNumberBox(linenum_, LineBoxClean::Round, std::nullopt, [this] { return CurRow(); });
  fl->addWidget(linenum_);
  // The spin buttons take no focus, so the box keeps it and each step starts from the text as
  // typed.
  fl->addWidget(MakeSpinButtons(frame4, [this](bool up) {
    linenum_->setText(IfInputRules::SpinText(linenum_->text(), up));
  }));
  fl->addStretch();
  left->addStretch();
  body->addLayout(left);
  body->addLayout(InputSlot(*panel_));
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(4);
  AddStandardButtons(buttons);
  // The line frame sits in the button column, under the standard buttons.
  buttons->addWidget(frame4);
  buttons->addStretch();
  body->addLayout(buttons);
  outer_->addLayout(body);
  outer_->addStretch();
  // Placed by the mode (Refresh), outside the layout.
  chkWait_ = new QCheckBox(QStringLiteral("Wait for all moves to finish"), this);
  chkWait_->setObjectName(QStringLiteral("ChkWait"));
  // Enter normalises the line box and keeps the window open.
  UseInvisibleDefault([this] {
    lineBox_->Clean();
    SelectAllText(linenum_);
  });
  FixWidth(this);
}

void IfInputDialog::Refresh() {
  // If Input passes every choice and row as enabled, whereas Wait Input gets them from its rules.
  std::array<bool, 8> single;
  single.fill(true);
  std::array<bool, kGridRows> rows;
  rows.fill(true);
  panel_->Apply(State(), single, rows);
  const bool multi = panel_->Multi();
  frameCondition_->setVisible(!multi);
  const Entry e = EntryOf(State(), std::max(0, panel_->driveList->Index()));
  const int heightTwips = WindowHeight(multi, e.caps.extIO, Window::IfInput);
  // chkTop is in pixels from the inner top: 216 in single mode, and 300 or 428 in multi mode
  // without or with X inputs.
  const int chkTop = multi ? AdjMulti(e.caps.extIO, Window::IfInput).chkWaitTop : SingleLayout(Window::IfInput).chkWaitTop;
  // The rest of the window ends above the wait option.
  const int margin = outer_->contentsMargins().left();
  // The bottom margin reserves the space from the wait box down. An inner height of 400 with
  // chkTop 300 gives 102, and the margin is never less than the side margin.
  outer_->setContentsMargins(margin, margin, margin, std::max(margin, InnerHeightTwips(this, heightTwips) - chkTop + 2));
  // The wait box is outside every layout, so it is placed here at the side margin with its natural
  // size.
  chkWait_->setGeometry(margin, chkTop, chkWait_->sizeHint().width(), chkWait_->sizeHint().height());
  SetHeightTwips(this, heightTwips);
}

void IfInputDialog::Activate(ProgLine& line) {
  panel_->driveList->Fill(AxisListNames(State(), HubEntry::With), line.Axis);
  RulesDialog::Activate(line);
  // After the base class loads the line, the focus goes to the line box with its text selected.
  linenum_->setFocus();
  SelectAllText(linenum_);
}

void IfInputDialog::ToControls(const Fields& f) {
  if (panel_->driveList->Index() != f.axis) panel_->driveList->Select(f.axis);
  panel_->SetMulti(f.multi);
  panel_->SetAnd(f.andInputs);
  panel_->SetIoNum(f.ioNum);
  (f.low ? low_ : high_)->setChecked(true);
  panel_->SetGrid(f.grid);
  chkWait_->setChecked(f.wait);
  linenum_->setText(f.lineText);
  // Refresh runs after the fields are set because it reads the mode and axis from the panel.
  Refresh();
}

IfInputDialog::Fields IfInputDialog::FromControls() const {
  Fields f;
  ReadPanel(*panel_, f);
  // With neither button checked, low reads false, which means High.
  f.low = low_->isChecked();
  f.lineText = linenum_->text();
  f.wait = chkWait_->isChecked();
  return f;
}

}  // namespace kav
