/*
 * Builds and runs the MMI Prompt window: the prompt text laid out on the panel's twenty-column
 * display, the prompt kind, and the frames each kind needs (drive, panel variable, limits, line
 * number, an eight-key branch table and two jog rows). Choosing a kind goes through KindClicked,
 * which shows and hides frames and refreshes the unit labels, the string-pool gauge and the window
 * height. ToControls and Activate set filling_ while they change controls, so the change handlers
 * stay quiet until every loaded value is in place. Clean-ups, checks and the pool size come from
 * PromptRules, working on the whole field set that FromControls reads.
 */
#include "dialogs/flow/promptdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextBlock>
#include <QValidator>
#include <QVBoxLayout>

#include "dialogs/common/axislist.h"
#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/common/textbox.h"
#include "dialogs/flow/flowwidgets.h"
#include "dialogs/flow/jogvalues.h"
#include "model/messages.h"

namespace kav {

namespace {
QLabel* Named(QWidget* parent, const QString& name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}
// A maxLength of 0 or less leaves the box with no length limit; every box is at most 80 pixels
// wide.
QLineEdit* Box(QWidget* parent, const QString& name, int maxLength = 0) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(name);
  if (maxLength > 0) b->setMaxLength(maxLength);
  b->setMaximumWidth(80);
  return b;
}
// Any colour other than red or yellow draws green.
QColor ColourOf(GaugeColour c) {
  switch (c) {
    case GaugeColour::Red: return QColor(255, 0, 0);
    case GaugeColour::Yellow: return QColor(255, 255, 0);
    case GaugeColour::Green: break;
  }
  return QColor(0, 255, 0);
}
// A box that takes at most `n` typed characters; a longer text set by the
// window itself (an acceleration in user units) is shown whole.
class TypedLength : public QValidator {
 public:
  TypedLength(int n, QObject* parent) : QValidator(parent), n_(n) {}
  // Input longer than n_ is refused whole; nothing is ever marked intermediate.
  State validate(QString& input, int& /*pos*/) const override { return input.size() <= n_ ? Acceptable : Invalid; }

 private:
  int n_;
};
void LimitTyping(QLineEdit* box, int n) { box->setValidator(new TypedLength(n, box)); }
// Prompt characters of a box text: a line break is carriage return and line feed.
int PromptLength(const QString& box) { return static_cast<int>(box.size() + box.count(u'\n')); }
}  // namespace

PromptDialog::PromptDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("MMIprompt"), parent) {
  UseDesignFont(this);
  // The text, the kinds and the buttons stand in one band that fits the
  // shortest kind's height; the frames of the other kinds go below it.
  auto* outer = new QVBoxLayout(this);
  Compact(outer, 6, 4);
  auto* top = new QHBoxLayout;
  top->setSpacing(6);
  outer->addLayout(top);
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  top->addLayout(left);
  left->addWidget(MakeHeading(this, QStringLiteral("Use the Man Machine Interface"), kMMIPrompt));

  // The text, laid out on the panel's 4 x 20 display.
  auto* frameText = MakeFrame(this, QStringLiteral("FrameText"), QStringLiteral("Text to display on MMI"));
  auto* tl = new QVBoxLayout(frameText);
  Compact(tl);
  mmiText_ = new QPlainTextEdit(frameText);
  mmiText_->setObjectName(QStringLiteral("MMItext"));
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mmiText_->setFont(fixed);
  mmiText_->setTabChangesFocus(true);
  // Twenty columns and four lines, as the panel shows them.
  const QFontMetrics fm(fixed);
  const int margin = static_cast<int>(mmiText_->document()->documentMargin());
  const int frame = mmiText_->frameWidth();
  // In the fixed font every character is as wide as 'M'. The width therefore fits kPanelColumns
  // characters and the height fits four lines, each with the document margin and the frame added
  // on both sides.
  mmiText_->setFixedSize(fm.horizontalAdvance(QString(kPanelColumns, u'M')) + 2 * (margin + frame) + 4,
                         fm.lineSpacing() * 4 + 2 * (margin + frame) + 2);
  // With no scroll bars the box keeps exactly the panel's shape.
  mmiText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mmiText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tl->addWidget(mmiText_);
  reserved_ = new QLabel(QStringLiteral("Line 4 reserved for data entry"), mmiText_);
  reserved_->setObjectName(QStringLiteral("ReservedDataEntry"));
  reserved_->setAutoFillBackground(true);
  reserved_->setAlignment(Qt::AlignCenter);
  QFont small = QApplication::font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  reserved_->setFont(small);
  // Placed over the fourth text line: below the frame, the margin and three line heights, across
  // the whole inner width.
  reserved_->setGeometry(frame, frame + margin + fm.lineSpacing() * 3, mmiText_->width() - 2 * frame,
                         fm.lineSpacing() + 2);
  // Every edit goes through TextChanged, which trims the text to its length limit and refreshes
  // the gauge.
  connect(mmiText_, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
  left->addWidget(frameText);

  auto* pool = new QHBoxLayout;
  pool->addWidget(new QLabel(QStringLiteral("String Pool"), this));
  gauge_ = new QProgressBar(this);
  gauge_->setObjectName(QStringLiteral("PoolGauge"));
  // The value is the percent of the pool, which ShowPoolSize caps at 100.
  gauge_->setRange(0, 100);
  gauge_->setTextVisible(false);
  gauge_->setFixedHeight(16);
  pool->addWidget(gauge_);
  left->addLayout(pool);
  left->addStretch();

  auto* frameKinds = MakeFrame(this, QStringLiteral("FrameFunction"), QString());
  auto* kl = new QVBoxLayout(frameKinds);
  Compact(kl, 6, 2);
  auto* kindGroup = new QButtonGroup(this);
  // Buttons are added in kKindOrder for display, but each is stored and given its button id under
  // its own kind number. So kinds_[k] and Kind() go by kind, not by position.
  for (int kind : kKindOrder) {
    // A button shows a doubled ampersand as one, as the captions are written.
    auto* b = new QRadioButton(KindCaption(kind), frameKinds);
    b->setObjectName(QStringLiteral("MMIfunction%1").arg(kind));
    kindGroup->addButton(b, kind);
    kinds_[kind] = b;
    kl->addWidget(b);
    // Only clicks are reported, so setChecked in ToControls does not run KindClicked; ToControls
    // calls it itself at the end.
    connect(b, &QRadioButton::clicked, this, [this] { KindClicked(); });
  }
  top->addWidget(frameKinds, 0, Qt::AlignTop);

  auto* right = new QVBoxLayout;
  right->setSpacing(4);
  // Enter presses no button here: it neither applies nor closes the window.
  NoDefaultButton();
  AddStandardButtons(right);
  top->addLayout(right);

  auto* entry = new QHBoxLayout;
  entry->setSpacing(6);
  outer->addLayout(entry);
  frameDrive_ = MakeFrame(this, QStringLiteral("FrameDrive"), QStringLiteral("Drive"));
  auto* dl = new QHBoxLayout(frameDrive_);
  Compact(dl);
  drive_ = new QComboBox(frameDrive_);
  drive_->setObjectName(QStringLiteral("Drive"));
  dl->addWidget(drive_);
  // Clearing and refilling the list in Activate sends index -1 and other changes; filling_ and the
  // i >= 0 test keep those from relabelling the limits.
  connect(drive_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_ && i >= 0) SetLimitUnits();
  });
  entry->addWidget(frameDrive_, 0, Qt::AlignTop);

  frameVar_ = MakeFrame(this, QStringLiteral("framemmivar"), QStringLiteral("MMI variable"));
  auto* vl = new QHBoxLayout(frameVar_);
  Compact(vl);
  vl->addWidget(new QLabel(QStringLiteral("Save data as"), frameVar_));
  varname_ = new QComboBox(frameVar_);
  varname_->setObjectName(QStringLiteral("varname"));
  varname_->addItems(PanelVarNames(st));  // filled once, when the window is made
  vl->addWidget(varname_);
  entry->addWidget(frameVar_, 0, Qt::AlignTop);

  frameLimits_ = MakeFrame(this, QStringLiteral("framelimits"), QStringLiteral("Limits"));
  auto* ll = new QGridLayout(frameLimits_);
  Compact(ll);
  upper_ = Box(frameLimits_, QStringLiteral("upperlimit"));
  lower_ = Box(frameLimits_, QStringLiteral("lowerlimit"));
  lblUL_ = Named(frameLimits_, QStringLiteral("lblUL"), QString());
  lblLL_ = Named(frameLimits_, QStringLiteral("lblLL"), QString());
  ll->addWidget(new QLabel(QStringLiteral("Upper limit"), frameLimits_), 0, 0);
  ll->addWidget(upper_, 0, 1);
  ll->addWidget(lblUL_, 0, 2);
  ll->addWidget(new QLabel(QStringLiteral("Lower limit"), frameLimits_), 1, 0);
  ll->addWidget(lower_, 1, 1);
  ll->addWidget(lblLL_, 1, 2);
  // When WatchTextBox calls back, each limit box goes through LimitLostFocus and is checked
  // against the current fields.
  WatchTextBox(upper_, [this] { LimitLostFocus(true); });
  WatchTextBox(lower_, [this] { LimitLostFocus(false); });
  entry->addWidget(frameLimits_, 0, Qt::AlignTop);
  entry->addStretch();

  frameLine_ = MakeFrame(this, QStringLiteral("framelinenum"), QStringLiteral("Line #"));
  auto* nl = new QHBoxLayout(frameLine_);
  Compact(nl);
  linenum_ = Box(frameLine_, QStringLiteral("linenum"));
  // Watched with no callback of its own, so no clean-up runs here.
  WatchTextBox(linenum_);
  nl->addWidget(linenum_);
  nl->addStretch();
  right->addWidget(frameLine_);
  right->addStretch();

  frameBranch_ = MakeFrame(this, QStringLiteral("FrameBranchTable"), QStringLiteral("Branch Table"));
  auto* bl = new QGridLayout(frameBranch_);
  Compact(bl);
  bl->setHorizontalSpacing(6);
  // Keys 1 to 4 in the first column, 5 to 8 in the second.
  for (int k = 0; k < 8; ++k) {
    check1_[k] = new QCheckBox(QStringLiteral(" If user presses %1, branch to line").arg(k + 1), frameBranch_);
    check1_[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
    // Address boxes take at most 4 characters.
    addr_[k] = Box(frameBranch_, QStringLiteral("Addr%1").arg(k), 4);
    // Key k+1 sits at row k % 4 in column pair k / 4. Example: key 6 (k = 5) goes to row 1, with
    // its checkbox in column 2 and its address in column 3.
    bl->addWidget(check1_[k], k % 4, (k / 4) * 2);
    bl->addWidget(addr_[k], k % 4, (k / 4) * 2 + 1);
    // Unticking disables the address box but keeps its text, which FromControls still reads.
    connect(check1_[k], &QCheckBox::clicked, this, [this, k](bool on) { addr_[k]->setEnabled(on); });
    // After an edit the address text is replaced by CleanAddr's form of it.
    WatchTextBox(addr_[k], [this, k] { addr_[k]->setText(PromptRules::CleanAddr(addr_[k]->text())); });
  }
  outer->addWidget(frameBranch_);

  frameJog_ = MakeFrame(this, QStringLiteral("FrameJog"), QStringLiteral("MMI Jogging"));
  auto* jl = new QVBoxLayout(frameJog_);
  Compact(jl);
  jl->addWidget(MakeJogRow(frameJog_, lr_,
                           {"ChkJogLR", "LRjogparams", "DriveLR", "TxtLRJogSpeed", "TxtLRJogAccel", "LRSpeedUnit",
                            "LRAccelUnit"},
                           QStringLiteral(" Allow jogging on left/right arrow keys")));
  jl->addWidget(MakeJogRow(frameJog_, ud_,
                           {"ChkJogUD", "UDjogparams", "DriveUD", "TxtUDJogSpeed", "TxtUDJogAccel", "UDSpeedUnit",
                            "UDAccelUnit"},
                           QStringLiteral(" Allow jogging on up/down arrow keys")));
  // The parameter strip is hidden, not just disabled, while its box is unticked.
  connect(lr_.chk, &QCheckBox::clicked, this, [this] { GrayLRparams(); });
  connect(ud_.chk, &QCheckBox::clicked, this, [this] { GrayUDparams(); });
  // A jog drive change relabels that row's units and re-cleans its speed and acceleration, except
  // while filling_ is set.
  connect(lr_.drive, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_ && i >= 0) SetLRUnits(i);
  });
  connect(ud_.drive, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_ && i >= 0) SetUDUnits(i);
  });
  outer->addWidget(frameJog_);
  outer->addStretch();
  FixWidth(this);
}

// Builds one jog row: a tick box with a direction hint and, under it, an indented strip with
// drive, speed and acceleration boxes and their unit labels. The names become object names in
// JogNames order. The clean-up callbacks keep a reference to j, so j must live as long as the
// window; the callers pass the members lr_ and ud_.
QGroupBox* PromptDialog::MakeJogRow(QWidget* parent, JogControls& j, const JogNames& names,
                                     const QString& caption) {
  auto* row = new QGroupBox(parent);
  row->setFlat(true);
  auto* v = new QVBoxLayout(row);
  Compact(v, 0, 2);
  j.chk = new QCheckBox(caption, row);
  j.chk->setObjectName(QString::fromLatin1(names.chk));
  auto* head = new QHBoxLayout;
  head->addWidget(j.chk);
  head->addWidget(new QLabel(QStringLiteral("ccw \u2190 \u2192 cw"), row));
  head->addStretch();
  v->addLayout(head);
  j.params = new QWidget(row);
  j.params->setObjectName(QString::fromLatin1(names.params));
  auto* g = new QHBoxLayout(j.params);
  g->setContentsMargins(20, 0, 0, 0);
  g->setSpacing(4);
  j.drive = new QComboBox(j.params);
  j.drive->setObjectName(QString::fromLatin1(names.drive));
  j.speed = Box(j.params, QString::fromLatin1(names.speed));
  j.accel = Box(j.params, QString::fromLatin1(names.accel));
  // Typed acceleration is held to 4 characters.
  LimitTyping(j.accel, 4);
  j.speedUnit = Named(j.params, QString::fromLatin1(names.speedUnit), QString());
  j.accelUnit = Named(j.params, QString::fromLatin1(names.accelUnit), QString());
  // The unit labels keep room for a unit name of the usual length.
  const int unitWidth = j.params->fontMetrics().horizontalAdvance(QStringLiteral("inches/s/s"));
  j.speedUnit->setMinimumWidth(unitWidth);
  j.accelUnit->setMinimumWidth(unitWidth);
  j.speed->setMaximumWidth(64);
  j.accel->setMaximumWidth(48);
  g->addWidget(new QLabel(QStringLiteral("Drive"), j.params));
  g->addWidget(j.drive);
  g->addSpacing(6);
  g->addWidget(new QLabel(QStringLiteral("Speed"), j.params));
  g->addWidget(j.speed);
  g->addWidget(j.speedUnit);
  g->addWidget(new QLabel(QStringLiteral("Accel/Decel"), j.params));
  g->addWidget(j.accel);
  g->addWidget(j.accelUnit);
  g->addStretch();
  v->addWidget(j.params);
  // Both boxes are cleaned against their row's current drive; an empty drive list reads as axis 0.
  WatchTextBox(j.speed, [this, &j] {
    j.speed->setText(PromptRules::CleanUpSpeed(j.speed->text(), State(), std::max(0, j.drive->currentIndex())));
  });
  WatchTextBox(j.accel, [this, &j] {
    j.accel->setText(PromptRules::CleanUpAccel(j.accel->text(), State(), std::max(0, j.drive->currentIndex())));
  });
  return row;
}

// Returns the kind number of the first checked button, or kShowText when none is checked.
int PromptDialog::Kind() const {
  for (int k = 0; k < kPromptKinds; ++k)
    if (kinds_[k]->isChecked()) return k;
  return kShowText;
}

// Applies the checked kind: ShowHide says which frames it uses, then the unit labels, the gauge
// and the window height are brought in line. Unit labels are refreshed even for hidden frames, so
// they are already right when a frame is shown again.
void PromptDialog::KindClicked() {
  const int kind = Kind();
  const KindView v = ShowHide(kind);
  reserved_->setVisible(v.reservedDataEntry);
  frameLimits_->setVisible(v.limits);
  frameVar_->setVisible(v.var);
  frameDrive_->setVisible(v.drive);
  frameJog_->setVisible(v.jog);
  frameLine_->setVisible(v.lineNum);
  frameBranch_->setVisible(v.branchTable);
  SetLimitUnits();
  SetLRUnitLabels(std::max(0, lr_.drive->currentIndex()));
  SetUDUnitLabels(std::max(0, ud_.drive->currentIndex()));
  ShowGauge();  // the kind decides how many display lines the text keeps
  SetHeightTwips(this, KindHeightTwips(kind));
}

// Both limits share one unit label, taken from the kind and the limits' drive.
void PromptDialog::SetLimitUnits() {
  const QString unit = PromptRules::LimitUnit(State(), Kind(), std::max(0, drive_->currentIndex()));
  lblUL_->setText(unit);
  lblLL_->setText(unit);
}

void PromptDialog::SetJogUnitLabels(JogControls& j, int axis) {
  j.speedUnit->setText(PromptRules::JogSpeedUnit(State(), axis));
  j.accelUnit->setText(PromptRules::JogAccelUnit(State(), axis));
}

// Re-cleans a jog row's values in the given axis's units, acceleration first, then speed.
void PromptDialog::CleanJogBoxes(JogControls& j, int axis) {
  j.accel->setText(PromptRules::CleanUpAccel(j.accel->text(), State(), axis));
  j.speed->setText(PromptRules::CleanUpSpeed(j.speed->text(), State(), axis));
}

void PromptDialog::GrayLRparams() { lr_.params->setVisible(lr_.chk->isChecked()); }
void PromptDialog::GrayUDparams() { ud_.params->setVisible(ud_.chk->isChecked()); }
void PromptDialog::SetLRUnitLabels(int axis) { SetJogUnitLabels(lr_, axis); }
void PromptDialog::SetUDUnitLabels(int axis) { SetJogUnitLabels(ud_, axis); }

void PromptDialog::SetLRUnits(int axis) {
  SetLRUnitLabels(axis);
  CleanJogBoxes(lr_, axis);
}

void PromptDialog::SetUDUnits(int axis) {
  SetUDUnitLabels(axis);
  CleanJogBoxes(ud_, axis);
}

// LimitOK gets the whole field set and which box was left, and its messages are shown. Only that
// box takes the text LimitOK returns, so the other limit keeps what was typed.
void PromptDialog::LimitLostFocus(bool upper) {
  const PromptCheck c = PromptRules::LimitOK(FromControls(), State(), upper);
  for (const Message& m : c.messages)
    State().Messages().Show(m);
  (upper ? upper_ : lower_)->setText(upper ? c.fields.upper : c.fields.lower);
}

void PromptDialog::TextChanged() {
  if (filling_) return;
  // The box takes at most 100 characters (a line break counts two); what is
  // typed or pasted beyond them is taken back, in one edit, from just before
  // the cursor, which stands after the new text.
  const int limit = std::max(kPromptBoxMax, PromptLength(loadedBox_));
  const QString text = mmiText_->toPlainText();
  int excess = PromptLength(text) - limit;
  if (excess > 0) {
    QTextCursor cur = mmiText_->textCursor();
    const int end = cur.position();
    int start = end;
    // Example: limit 100, a paste brings the count to 103, and the cursor is at 60 with no line
    // break before it. Start then walks back through 59, 58 and 57, and the three characters from
    // 57 up to 60 are cut.
    while (excess > 0 && start > 0) {
      --start;
      // A line break counts 2, so cutting one can leave excess at -1, one under the limit.
      excess -= text.at(start) == u'\n' ? 2 : 1;
    }
    // Guards against the cut's own textChanged running this method again.
    filling_ = true;
    cur.setPosition(start);
    cur.setPosition(end, QTextCursor::KeepAnchor);
    cur.removeSelectedText();
    mmiText_->setTextCursor(cur);
    filling_ = false;
  }
  ShowGauge();
}

// The byte count comes from PoolSize over the current fields, so both text edits and kind changes
// move it. ShowPoolSize turns it into a fill capped at 100 and a colour: yellow above 90 percent,
// red past a fixed byte count.
void PromptDialog::ShowGauge() {
  gaugeBytes_ = PromptRules::PoolSize(FromControls(), State());
  const PoolGauge g = ShowPoolSize(gaugeBytes_);
  gauge_->setValue(static_cast<int>(g.fill));
  QPalette pal = gauge_->palette();
  pal.setColor(QPalette::Highlight, ColourOf(g.colour));
  gauge_->setPalette(pal);
  gauge_->setProperty("gaugeColour", static_cast<int>(g.colour));
}

// Refills the three axis lists with the current names under filling_, so their index handlers do
// nothing. Then the base Activate runs, and the text box gets the focus with its text selected.
void PromptDialog::Activate(ProgLine& line) {
  filling_ = true;
  const QStringList axes = AxisListNames(State());
  for (QComboBox* c : {drive_, lr_.drive, ud_.drive}) {
    c->clear();
    c->addItems(axes);
  }
  filling_ = false;
  RulesDialog::Activate(line);
  mmiText_->setFocus();
  mmiText_->selectAll();
}

// Every control is set under filling_, so the text, drive and jog handlers stay quiet. Afterwards
// the jog strips are shown or hidden, and KindClicked lays out the window for the loaded kind in
// one pass.
void PromptDialog::ToControls(const Fields& f) {
  filling_ = true;
  loadedText_ = f.text;
  // loadedText_ keeps the stored text and loadedBox_ its box form with CR LF turned to LF.
  // TextChanged and FromControls both rely on them.
  loadedBox_ = PromptToBox(f.text);
  mmiText_->setPlainText(loadedBox_);
  // A kind outside 0..kPromptKinds-1 shows as the nearest end of the range; for example, -1 shows
  // as kind 0.
  kinds_[std::clamp(f.kind, 0, kPromptKinds - 1)]->setChecked(true);
  drive_->setCurrentIndex(f.axis);
  varname_->setCurrentIndex(f.var);
  upper_->setText(f.upper);
  lower_->setText(f.lower);
  linenum_->setText(f.line);
  for (auto [j, jf] : {std::pair<JogControls*, const JogFields*>{&lr_, &f.lr}, {&ud_, &f.ud}}) {
    j->drive->setCurrentIndex(jf->axis);
    j->chk->setChecked(jf->active);
    j->speed->setText(jf->speed);
    j->accel->setText(jf->accel);
    j->loaded = jf->loaded;
  }
  for (int k = 0; k < 8; ++k) {
    addr_[k]->setText(f.addr[k]);
    check1_[k]->setChecked(f.keyUsed[k]);
    addr_[k]->setEnabled(f.keyUsed[k]);
  }
  filling_ = false;
  GrayLRparams();
  GrayUDparams();
  KindClicked();
}

// Reads the window back into fields. An empty combo reads -1 and is taken as index 0, and unticked
// keys still give their address text.
PromptDialog::Fields PromptDialog::FromControls() const {
  Fields f;
  f.text = PromptTextFromBox(mmiText_->toPlainText(), loadedBox_, loadedText_);
  f.kind = Kind();
  f.axis = std::max(0, drive_->currentIndex());
  f.var = std::max(0, varname_->currentIndex());
  f.upper = upper_->text();
  f.lower = lower_->text();
  f.line = linenum_->text();
  for (auto [j, jf] : {std::pair<const JogControls*, JogFields*>{&lr_, &f.lr}, {&ud_, &f.ud}}) {
    jf->active = j->chk->isChecked();
    jf->axis = std::max(0, j->drive->currentIndex());
    jf->speed = j->speed->text();
    jf->accel = j->accel->text();
    jf->loaded = j->loaded;
  }
  for (int k = 0; k < 8; ++k) {
    f.addr[k] = addr_[k]->text();
    f.keyUsed[k] = check1_[k]->isChecked();
  }
  return f;
}

// Runs every check on the whole field set and shows its messages. It writes the cleaned limits
// back into their boxes even when a check fails, and returns CheckAll's verdict.
bool PromptDialog::CheckValues() {
  const PromptCheck c = rules().CheckAll(FromControls(), State());
  for (const Message& m : c.messages)
    State().Messages().Show(m);
  upper_->setText(c.fields.upper);
  lower_->setText(c.fields.lower);
  return c.ok;
}

}  // namespace kav
