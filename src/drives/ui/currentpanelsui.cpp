/*
 * Builds the two current panels as hidden frames over the window and keeps their text boxes and
 * sliders in step with CurrentPanels, which holds the values. A text box hands its text to
 * CurrentPanels on focus loss and a slider its position as it moves; after either, Show writes
 * back the model's text and position. ShowOpen shows the panel CurrentPanels reports as open,
 * centred in the window. OK and Cancel store or drop the values through CurrentPanels, hide both
 * panels and run the closed callback.
 */
#include "drives/ui/currentpanelsui.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "dialogs/common/textbox.h"

namespace kav {

namespace {

// Idle, and any value not listed, falls to the default case, which gives the idle range; TextName
// and SliderName follow the same cases.
const SliderRange& RangeOf(PanelCurrent w) {
  switch (w) {
    case PanelCurrent::Cont: return kAcontRange;
    case PanelCurrent::Peak: return kApeakRange;
    case PanelCurrent::Accel: return kAccelRange;
    case PanelCurrent::Run: return kRunRange;
    default: return kIdleRange;
  }
}

const char* TextName(PanelCurrent w) {
  switch (w) {
    case PanelCurrent::Cont: return "Acont";
    case PanelCurrent::Peak: return "Apeak";
    case PanelCurrent::Accel: return "TxtAccel";
    case PanelCurrent::Run: return "TxtRun";
    default: return "TxtIdle";
  }
}

const char* SliderName(PanelCurrent w) {
  switch (w) {
    case PanelCurrent::Cont: return "SliderAcont";
    case PanelCurrent::Peak: return "SliderApeak";
    case PanelCurrent::Accel: return "SliderAccel";
    case PanelCurrent::Run: return "SliderRun";
    default: return "SliderIdle";
  }
}

}  // namespace

CurrentPanelsUi::CurrentPanelsUi(CurrentPanels& panels, QWidget* window, std::function<void()> closed)
    : QObject(window), panels_(panels), window_(window), closed_(std::move(closed)) {
  // Both panels are built here, and each PanelCurrent gets its own entry, so the five rows spread
  // over the two panels never share controls.
  servo_ = MakePanel("CurrentPanel", QStringLiteral("OKcrnt"), QStringLiteral("CancelCrnt"),
                     {{PanelCurrent::Cont, QStringLiteral("Continuous Current (Arms)")},
                      {PanelCurrent::Peak, QStringLiteral("Peak Current (Arms)")}});
  quon_ = MakePanel("QuonCurrentPanel", QStringLiteral("OKQuon"), QStringLiteral("CancelQuon"),
                    {{PanelCurrent::Accel, QStringLiteral("Accel/Decel Current (A)")},
                     {PanelCurrent::Run, QStringLiteral("Running Current (A)")},
                     {PanelCurrent::Idle, QStringLiteral("Idle Current (A)")}});
}

QFrame* CurrentPanelsUi::MakePanel(const char* name, const QString& okName, const QString& cancelName,
                                   std::initializer_list<std::pair<PanelCurrent, QString>> rows) {
  auto* panel = new QFrame(window_);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  auto* grid = new QGridLayout(panel);
  int r = 0;
  for (const auto& [which, caption] : rows) {
    grid->addWidget(new QLabel(caption, panel), r, 0, 1, 2);
    // Entries are indexed by the PanelCurrent value, so entries_ needs a slot for every value used
    // in the rows.
    Entry& e = entries_[static_cast<int>(which)];
    e.which = which;
    e.text = new QLineEdit(panel);
    e.text->setObjectName(QString::fromLatin1(TextName(which)));
    e.text->setFixedWidth(60);
    // The handler looks the entry up again rather than keeping e, hands the text over first and
    // then shows what CurrentPanels made of it.
    WatchTextBox(e.text, [this, which] {
      Entry& entry = entries_[static_cast<int>(which)];
      panels_.TextLostFocus(which, entry.text->text());
      Show(which);
    }, true);
    e.slider = new QSlider(Qt::Horizontal, panel);
    e.slider->setObjectName(QString::fromLatin1(SliderName(which)));
    const SliderRange& range = RangeOf(which);
    e.slider->setRange(range.min, range.max);
    e.slider->setSingleStep(range.single);
    e.slider->setPageStep(range.page);
    e.slider->setTickInterval(range.tick);
    e.slider->setTickPosition(QSlider::TicksBelow);
    e.slider->setToolTip(QStringLiteral("Use arrow keys to fine tune"));
    e.slider->setMinimumWidth(220);
    // A drag updates the text while it moves.
    connect(e.slider, &QSlider::valueChanged, this, [this, which](int v) {
      // updating_ is set while Show calls setValue, so a position shown from the model is not sent
      // back as a new one.
      if (updating_) return;
      panels_.SetPosition(which, v);
      Show(which);
    });
    grid->addWidget(e.text, r + 1, 0);
    grid->addWidget(e.slider, r + 1, 1);
    r += 2;
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), panel);
  ok->setObjectName(okName);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
  cancel->setObjectName(cancelName);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, r, 0, 1, 2);
  connect(ok, &QPushButton::clicked, this, [this] { Close(true); });
  connect(cancel, &QPushButton::clicked, this, [this] { Close(false); });
  panel->adjustSize();
  // Panels start hidden; ShowOpen sizes and places them each time one opens.
  panel->hide();
  return panel;
}

void CurrentPanelsUi::Show(PanelCurrent which) {
  Entry& e = entries_[static_cast<int>(which)];
  // updating_ stays set across both writes, so the valueChanged emitted by setValue is ignored.
  updating_ = true;
  e.text->setText(panels_.Text(which));
  // A value beyond the slider's range shows at its nearest end.
  e.slider->setValue(panels_.Position(which));
  updating_ = false;
}

void CurrentPanelsUi::ShowOpen() {
  QFrame* panel = nullptr;
  // Only one panel is shown; for any other kind nothing appears.
  if (panels_.OpenPanel() == CurrentPanelKind::Servo) {
    Show(PanelCurrent::Cont);
    Show(PanelCurrent::Peak);
    panel = servo_;
  } else if (panels_.OpenPanel() == CurrentPanelKind::Quon) {
    Show(PanelCurrent::Run);
    Show(PanelCurrent::Accel);
    Show(PanelCurrent::Idle);
    panel = quon_;
  }
  if (!panel) return;
  panel->adjustSize();
  // Centred in the window's current size and raised above the rows it covers.
  panel->move((window_->width() - panel->width()) / 2, (window_->height() - panel->height()) / 2);
  panel->raise();
  panel->show();
}

void CurrentPanelsUi::HideAll() {
  servo_->hide();
  quon_->hide();
}

bool CurrentPanelsUi::AnyVisible() const { return servo_->isVisible() || quon_->isVisible(); }

// Both buttons hide the two panels before closed_ runs, so the window redraws with no panel
// showing.
void CurrentPanelsUi::Close(bool store) {
  if (store) panels_.Ok();
  else panels_.Cancel();
  HideAll();
  if (closed_) closed_();
}


}  // namespace kav
