/*
 * Builds the operator-panel emulator on top of RunWindowBase: a sunken display of four monospace
 * labels, a keypad whose buttons each pass one character to KeyClicked, and the shared indicator
 * grid with the run buttons. The hub's panel text reaches the labels through ShowPanelLines, which
 * is called through the RunWindow interface. Activate empties PanelEmuState before showing it,
 * sets MMIActive and sends the PanelWindow command. AfterStopSent and closeEvent both clear
 * MMIActive again, and closeEvent also marks the window unloaded.
 */
#include "link/runwindows/fakemmi.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QFrame>
#include <QLabel>

#include "link/runwindows/runart.h"

namespace kav {

namespace {
// Converts twips to pixels at 15 twips per pixel, rounding to the nearest pixel: Px(60) = 67/15 =
// 4 and Px(1050) = 1057/15 = 70.
int Px(int twips) { return (twips + 7) / 15; }
}  // namespace

FakeMMI::FakeMMI(AppState& st, RunWindowDeps deps, PanelEmuState& panel, QWidget* parent)
    : RunWindowBase(st, RunKind::Panel, std::move(deps), parent), panel_(panel) {
  setObjectName(QStringLiteral("fakeMMI"));
  setWindowTitle(QStringLiteral("MMI emulator"));
  // Places the window at the parent's position plus 4 pixels right and 70 down.
  if (parent) move(parent->pos() + QPoint(Px(60), Px(1050)));
  BuildDisplay();
  BuildKeypad();
  PlaceButtons(Px(4680));
  resize(Px(7110), 372);
  CreateXs();
  CreateYs();
  CreateINs();
  CreateOUTs();
  // The grid frame sits to the right of the display and keypad, which end at Px(180 + 3735) = 261
  // pixels; the frame starts at Px(4140) = 276.
  frame_->setGeometry(Px(4140), Px(300), Px(2775), Px(5115));
}

void FakeMMI::BuildDisplay() {
  lblUpdate_ = new QLabel(this);
  lblUpdate_->setObjectName(QStringLiteral("lblUpdate"));
  lblUpdate_->setGeometry(Px(180), Px(60), Px(3735), Px(255));
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("DisplayPanel"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setGeometry(Px(180), Px(360), Px(3735), Px(1575));
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, QColor(170, 200, 120));
  panel->setPalette(pal);
  QFont bold(QStringLiteral("DejaVu Sans Mono"));
  bold.setPointSize(12);
  bold.setBold(true);
  for (int k = 0; k < 4; ++k) {
    auto* l = new QLabel(panel);
    l->setObjectName(QStringLiteral("textline(%1)").arg(k));
    l->setTextFormat(Qt::PlainText);  // the hub's text, "<B> back" included
    l->setFont(bold);
    l->setGeometry(Px(180), Px(180 + 300 * k), Px(3375), Px(315));
    textline_[k] = l;
  }
}

void FakeMMI::BuildKeypad() {
  auto* pad = new QFrame(this);
  pad->setObjectName(QStringLiteral("KeypadPanel"));
  pad->setFrameShape(QFrame::Panel);
  pad->setFrameShadow(QFrame::Raised);
  pad->setGeometry(Px(180), Px(2040), Px(3735), Px(2535));
  // Makes one keypad button at twip coordinates with a fixed height of 435 twips. NoFocus keeps a
  // click from taking the keyboard focus, and each click passes the key's character to KeyClicked.
  auto key = [&](const QString& name, const QString& caption, int left, int top, int width, char sends,
                 const QPixmap* art) {
    auto* b = new QPushButton(caption, pad);
    b->setObjectName(name);
    b->setGeometry(Px(left), Px(top), Px(width), Px(435));
    b->setFocusPolicy(Qt::NoFocus);
    if (art) {
      b->setIcon(*art);
      b->setIconSize(QSize(18, 18));
    }
    connect(b, &QPushButton::clicked, this, [this, sends] { KeyClicked(sends); });
  };
  const int cols[3] = {240, 900, 1560};
  const int rows[3] = {240, 780, 1320};
  // Digits 1..9 fill a 3×3 block from the top left: digit d takes column (d-1)%3 and row (d-1)/3,
  // so 5 lands at 900, 780 and 9 at 1560, 1320.
  for (int d = 1; d <= 9; ++d)
    key(QStringLiteral("number(%1)").arg(d), QString::number(d), cols[(d - 1) % 3], rows[(d - 1) / 3], 555,
        static_cast<char>('0' + d), nullptr);
  key(QStringLiteral("dot"), QStringLiteral("."), 240, 1860, 555, '.', nullptr);
  key(QStringLiteral("number(0)"), QStringLiteral("0"), 900, 1860, 555, '0', nullptr);
  const QPixmap space = KeyPicture(KeyArt::Space), up = KeyPicture(KeyArt::Up), down = KeyPicture(KeyArt::Down),
                left = KeyPicture(KeyArt::Left), right = KeyPicture(KeyArt::Right), yes = KeyPicture(KeyArt::Yes),
                no = KeyPicture(KeyArt::No), bksp = KeyPicture(KeyArt::Backspace), enter = KeyPicture(KeyArt::Enter);
  // The space key passes character code 0, while the other keys pass a printable character,
  // backspace or carriage return; what goes out for it depends on buttons_.Key.
  key(QStringLiteral("space"), QString(), 1560, 1860, 555, 0, &space);
  key(QStringLiteral("arrowup"), QString(), 2220, 240, 555, 'A', &up);
  key(QStringLiteral("arrowdown"), QString(), 2880, 240, 615, 'B', &down);
  key(QStringLiteral("arrowleft"), QString(), 2220, 780, 555, 'C', &left);
  key(QStringLiteral("arrowright"), QString(), 2880, 780, 615, 'D', &right);
  key(QStringLiteral("yes"), QString(), 2220, 1320, 555, '+', &yes);
  key(QStringLiteral("no"), QString(), 2880, 1320, 615, '-', &no);
  key(QStringLiteral("bksp"), QString(), 2220, 1860, 555, '\b', &bksp);
  key(QStringLiteral("enter"), QString(), 2880, 1860, 615, '\r', &enter);
}

void FakeMMI::KeyClicked(PanelKey c) {
  // Nothing is sent when buttons_.Key gives no command for the character.
  if (const auto k = buttons_.Key(c)) Send(*k);
}

void FakeMMI::ShowPanelLines(const PanelLines& lines) {
  // Only labels whose text differs are set, so a repeated call with the same lines leaves every
  // label untouched.
  for (int k = 0; k < 4; ++k)
    if (textline_[k]->text() != lines[k]) textline_[k]->setText(lines[k]);
}

void FakeMMI::ShowUpdateText(const QString& text) { lblUpdate_->setText(text); }

void FakeMMI::Activate() {
  if (deps_.eventsOn) deps_.eventsOn();
  // The display state is emptied before the first ShowPanelLines, so the labels start blank.
  // MMIActive is set before the PanelWindow command goes out.
  panel_.Activate();
  ShowPanelLines(panel_.lines);
  st_.MMIActive = kTrue;
  Send(RunCommand::PanelWindow);
  buttons_.Activate();
  ShowRunPictures();
  ShowHideHubTreskIO();
  ShowHideINs();
  SetFormWidth();
  SetFormHt();
  ShowHideXs();
  ShowHideYs();
  ShowHideOuts();
  MakeLimitsRed();
  ShowUpdateText(buttons_.UpdateText());
}

// Runs after STOP has gone to the hub: the events callback is called if one is given, and
// MMIActive is cleared so the panel text no longer counts this window as up.
void FakeMMI::AfterStopSent() {
  if (deps_.eventsOn) deps_.eventsOn();
  st_.MMIActive = kFalse;
}

void FakeMMI::closeEvent(QCloseEvent* e) {
  // Closed from its frame: what STOP does towards the hub, and the window
  // is dropped, so no late panel character can reach it.
  if (isVisible() && !buttons_.Stopping()) {
    // buttons_.Stop runs before the STOP command, as the STOP button does. A hidden window, or one
    // already stopping, sends nothing.
    buttons_.Stop();
    Send(RunCommand::Stop);
  }
  if (deps_.eventsOn) deps_.eventsOn();
  st_.MMIActive = kFalse;
  // The program counter is hidden and unloaded_ is set whether or not STOP was sent.
  st_.Run().HideProgCounter();
  unloaded_ = true;
  QDialog::closeEvent(e);
}

}  // namespace kav
