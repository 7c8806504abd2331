/*
 * Builds and runs the modal drive configuration dialog: one row of controls per drive, the limit
 * and unit options, the current panels and the scan panel. The controls keep no state of their
 * own. Edits go straight into rows_, focus loss runs the rows' clean-ups, and Refresh copies every
 * value and visibility back from rows_ with refreshing_ set so that the change handlers ignore the
 * echo. Activate loads rows_ from the app state and closes any panel left open before each
 * showing. OK applies rows_ to the app state, while Cancel and the close box reject without
 * applying it.
 */
#include "drives/ui/hardwaredialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "dialogs/common/textbox.h"
#include "drives/ui/currentpanelsui.h"
#include "drives/ui/scanpanelui.h"
#include "link/hubexchange.h"
#include "model/models.h"

namespace kav {

namespace {

// Object names of the form name(a): Indexed("SPR", 3) gives "SPR(3)".
QString Indexed(const char* name, int a) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(a); }

QLabel* Header(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Writes only when the text differs, so a box whose text already matches keeps its cursor and
// emits no change.
void SetText(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

// Sets the index only when it differs, so a list already on that index emits no change.
void SetIndex(QComboBox* list, int index) {
  if (list->currentIndex() != index) list->setCurrentIndex(index);
}

}  // namespace

HardwareDialog::HardwareDialog(AppState& st, QWidget* parent, HelpFunction help, ExchangeFunction exchange)
    : QDialog(parent), st_(st), help_(std::move(help)), exchange_(std::move(exchange)) {
  setObjectName(QStringLiteral("Hardware"));
  setWindowTitle(QStringLiteral("Configure Drives"));
  setModal(true);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);

  // Column heads, with the options of the limit and unit columns.
  grid->addWidget(Header(QStringLiteral("Drive Model"), this), 0, 1);
  grid->addWidget(Header(QStringLiteral("Name"), this), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Enter up to 8 characters"), this), 1, 2);
  grid->addWidget(Header(QStringLiteral("Steps/Rev"), this), 0, 3);
  grid->addWidget(Header(QStringLiteral("Motor"), this), 0, 4);
  grid->addWidget(Header(QStringLiteral("Current"), this), 1, 4);
  auto* limitsBox = new QGroupBox(QStringLiteral("Limits"), this);
  auto* limitsLayout = new QVBoxLayout(limitsBox);
  limitsLayout->addWidget(new QLabel(QStringLiteral("At Limits Switches Are"), limitsBox));
  sameLimits_ = new QRadioButton(QStringLiteral("All axes same"), limitsBox);
  sameLimits_->setObjectName(QStringLiteral("SameLimits"));
  diffLimits_ = new QRadioButton(QStringLiteral("All different"), limitsBox);
  diffLimits_->setObjectName(QStringLiteral("DiffLimits"));
  limitsLayout->addWidget(sameLimits_);
  limitsLayout->addWidget(diffLimits_);
  grid->addWidget(limitsBox, 0, 5, 2, 1);
  auto* unitsBox = new QGroupBox(QStringLiteral("Units"), this);
  auto* unitsLayout = new QGridLayout(unitsBox);
  sameUnits_ = new QRadioButton(QStringLiteral("All axes same"), unitsBox);
  sameUnits_->setObjectName(QStringLiteral("SameUnits"));
  diffUnits_ = new QRadioButton(QStringLiteral("All axes different"), unitsBox);
  diffUnits_->setObjectName(QStringLiteral("DiffUnits"));
  unitsLayout->addWidget(sameUnits_, 0, 0, 1, 2);
  unitsLayout->addWidget(diffUnits_, 1, 0, 1, 2);
  unitsLayout->addWidget(new QLabel(QStringLiteral("Steps/unit"), unitsBox), 2, 0);
  unitsLayout->addWidget(new QLabel(QStringLiteral("Name"), unitsBox), 2, 1);
  grid->addWidget(unitsBox, 0, 6, 2, 2);
  auto* limitGroup = new QButtonGroup(this);
  limitGroup->addButton(sameLimits_);
  limitGroup->addButton(diffLimits_);
  auto* unitGroup = new QButtonGroup(this);
  unitGroup->addButton(sameUnits_);
  unitGroup->addButton(diffUnits_);
  // A click on any option radio makes OptionsChanged read both pairs.
  for (QRadioButton* option : {sameLimits_, diffLimits_, sameUnits_, diffUnits_})
    connect(option, &QRadioButton::clicked, this, [this] { OptionsChanged(); });

  BuildRows(grid);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Cancel"));
  scan_ = new QPushButton(QStringLiteral("Scan Drives"), this);
  scan_->setObjectName(QStringLiteral("Scan"));
  // Without an exchange function there is no hub to reach, so the button is disabled.
  scan_->setEnabled(static_cast<bool>(exchange_));
  auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
  helpButton->setObjectName(QStringLiteral("Help"));
  connect(ok, &QPushButton::clicked, this, &HardwareDialog::OkClicked);
  connect(cancel, &QPushButton::clicked, this, &HardwareDialog::CancelClicked);
  connect(scan_, &QPushButton::clicked, this, &HardwareDialog::ScanClicked);
  connect(helpButton, &QPushButton::clicked, this, &HardwareDialog::HelpClicked);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  buttons->addWidget(scan_);
  buttons->addWidget(helpButton);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addStretch();
  outer->addLayout(buttons);

  // Closing a current panel clears the highlight on the row rows_.PanelAxis names, then redraws
  // the rows.
  currentUi_ = new CurrentPanelsUi(panels_, this, [this] {
    SetLabelHighlight(rows_.PanelAxis, false);
    Refresh();
  });
  // When the scan panel closes, the rows take the scanned models and Refresh shows them.
  scanUi_ = new ScanPanelUi(this, [this] {
    rows_.CopyScanned(st_.Messages());
    Refresh();
  });
  // Names and units come from the program file and the user: shown as typed.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
}

HardwareDialog::~HardwareDialog() = default;

void HardwareDialog::BuildRows(QGridLayout* grid) {
  const QStringList models = ModelEntries();
  for (int a = 0; a < kDriveRows; ++a) {
    RowControls& c = row_[a];
    // Drive rows start at grid row 2, below the two header rows.
    const int r = 2 + a;
    c.number = new QLabel(QString::number(a + 1), this);
    c.number->setObjectName(Indexed("LblDrive", a));
    c.numberRight = new QLabel(QString::number(a + 1), this);
    // The right-hand number is named with a + kDriveRows, so its name differs from the left
    // label's.
    c.numberRight->setObjectName(Indexed("LblDrive", a + kDriveRows));
    c.model = new QComboBox(this);
    c.model->setObjectName(Indexed("ModelList", a));
    c.model->addItems(models);
    // No model is selected until Refresh sets the row's model.
    c.model->setCurrentIndex(-1);
    c.model->setMaxVisibleItems(20);
    c.name = new QLineEdit(this);
    c.name->setObjectName(Indexed("TxtAxisName", a));
    c.name->setMaxLength(8);
    c.name->setFixedWidth(90);
    // The three steps/rev controls share a place; at most one shows.
    auto* sprCell = new QWidget(this);
    auto* sprLayout = new QHBoxLayout(sprCell);
    sprLayout->setContentsMargins(0, 0, 0, 0);
    c.spr = new QComboBox(sprCell);
    c.spr->setObjectName(Indexed("SPR", a));
    c.spr->addItems(SprEntries());
    c.sprAll = new QComboBox(sprCell);
    c.sprAll->setObjectName(Indexed("SPRall", a));
    c.sprAll->addItems(SprAllEntries());
    c.sprText = new QLineEdit(sprCell);
    c.sprText->setObjectName(Indexed("SPRtext", a));
    c.sprText->setFixedWidth(80);
    for (QWidget* w : {static_cast<QWidget*>(c.spr), static_cast<QWidget*>(c.sprAll), static_cast<QWidget*>(c.sprText)})
      sprLayout->addWidget(w);
    sprCell->setMinimumWidth(90);
    auto* currentCell = new QWidget(this);
    auto* currentLayout = new QHBoxLayout(currentCell);
    currentLayout->setContentsMargins(0, 0, 0, 0);
    c.current = new QLineEdit(currentCell);
    c.current->setObjectName(Indexed("TxtCurrent", a));
    c.current->setFixedWidth(60);
    c.currentLabel = new QLabel(currentCell);
    c.currentLabel->setObjectName(Indexed("lblCurrent", a));
    c.currentLabel->setFrameShape(QFrame::Panel);
    c.currentLabel->setFrameShadow(QFrame::Sunken);
    c.currentLabel->setCursor(Qt::PointingHandCursor);
    c.currentLabel->setMinimumWidth(80);
    // The dialog filters this label's events; eventFilter turns a press on it into opening the
    // current panel.
    c.currentLabel->installEventFilter(this);
    currentLayout->addWidget(c.current);
    currentLayout->addWidget(c.currentLabel);
    currentCell->setMinimumWidth(90);
    c.limits = new QComboBox(this);
    c.limits->setObjectName(Indexed("Limits", a));
    c.limits->addItems(LimitEntries());
    c.uuPitch = new QLineEdit(this);
    c.uuPitch->setObjectName(Indexed("TxtUUpitch", a));
    c.uuPitch->setMaxLength(7);
    c.uuPitch->setFixedWidth(80);
    c.uuName = new QLineEdit(this);
    c.uuName->setObjectName(Indexed("TxtUUname", a));
    c.uuName->setMaxLength(4);
    c.uuName->setFixedWidth(60);

    grid->addWidget(c.number, r, 0);
    grid->addWidget(c.model, r, 1);
    grid->addWidget(c.name, r, 2);
    grid->addWidget(sprCell, r, 3);
    grid->addWidget(currentCell, r, 4);
    grid->addWidget(c.limits, r, 5);
    grid->addWidget(c.uuPitch, r, 6);
    grid->addWidget(c.uuName, r, 7);
    grid->addWidget(c.numberRight, r, 8);

    WatchTextBox(c.name);
    WatchTextBox(c.uuName);
    WatchTextBox(c.sprText, [this, a] {
      rows_.CleanUpSprText(a);
      Refresh();
    }, true);
    WatchTextBox(c.uuPitch, [this, a] {
      rows_.CleanUpUUpitch(a);
      Refresh();
    }, true);
    WatchTextBox(c.current, [this, a] {
      rows_.CleanUpCurrent(a);
      Refresh();
    }, true);
    // Edits go into the rows' state at once; the clean-ups run on focus loss.
    connect(c.model, &QComboBox::activated, this, [this, a](int index) { ModelClicked(a, index); });
    connect(c.name, &QLineEdit::textEdited, this, [this, a](const QString& t) { rows_.Row(a).axisName = t; });
    connect(c.sprText, &QLineEdit::textEdited, this, [this, a](const QString& t) { rows_.Row(a).sprText = t; });
    connect(c.current, &QLineEdit::textEdited, this, [this, a](const QString& t) { rows_.Row(a).current = t; });
    connect(c.uuPitch, &QLineEdit::textEdited, this, [this, a](const QString& t) { rows_.Row(a).uuPitch = t; });
    connect(c.uuName, &QLineEdit::textEdited, this, [this, a](const QString& t) { rows_.Row(a).uuName = t; });
    // Index changes made by Refresh, and the -1 of an emptied list, are not written back into
    // rows_.
    connect(c.spr, &QComboBox::currentIndexChanged, this, [this, a](int i) {
      if (!refreshing_ && i >= 0) rows_.Row(a).spr = i;
    });
    connect(c.sprAll, &QComboBox::currentIndexChanged, this, [this, a](int i) {
      if (!refreshing_ && i >= 0) rows_.Row(a).sprAll = i;
    });
    connect(c.limits, &QComboBox::currentIndexChanged, this, [this, a](int i) {
      if (!refreshing_ && i >= 0) rows_.Row(a).limits = i;
    });
  }
}

void HardwareDialog::Refresh() {
  // refreshing_ covers the whole copy, so the list handlers, ModelClicked and OptionsChanged
  // ignore the changes it makes.
  refreshing_ = true;
  {
    // The radio signals are blocked only while their checked states are set; the blockers end at
    // the closing brace.
    const QSignalBlocker b1(sameLimits_), b2(diffLimits_), b3(sameUnits_), b4(diffUnits_);
    (rows_.SameLimits() ? sameLimits_ : diffLimits_)->setChecked(true);
    (rows_.SameUnits() ? sameUnits_ : diffUnits_)->setChecked(true);
  }
  for (int a = 0; a < kDriveRows; ++a) {
    RowControls& c = row_[a];
    const DriveRow& r = rows_.Row(a);
    SetIndex(c.model, r.model);
    SetText(c.name, r.axisName);
    SetIndex(c.spr, r.spr);
    SetIndex(c.sprAll, r.sprAll);
    SetText(c.sprText, r.sprText);
    SetText(c.current, r.current);
    c.currentLabel->setText(r.currentLabel);
    c.currentLabel->setToolTip(r.currentTip);
    SetIndex(c.limits, r.limits);
    SetText(c.uuPitch, r.uuPitch);
    SetText(c.uuName, r.uuName);
    const RowShown s = rows_.Shown(a);
    // s.model shows or hides both row numbers together with the model list.
    c.number->setVisible(s.model);
    c.numberRight->setVisible(s.model);
    c.model->setVisible(s.model);
    c.name->setVisible(s.name);
    c.spr->setVisible(s.spr);
    c.sprAll->setVisible(s.sprAll);
    c.sprText->setVisible(s.sprText);
    c.current->setVisible(s.txtCurrent);
    c.currentLabel->setVisible(s.lblCurrent);
    c.limits->setVisible(s.limits);
    c.uuPitch->setVisible(s.units);
    c.uuName->setVisible(s.units);
  }
  refreshing_ = false;
}

void HardwareDialog::Activate() {
  // Each showing starts from rows_.Activate on the current app state.
  rows_.Activate(st_, st_.Messages());
  // A panel still open from the last showing closes without storing.
  panels_.Cancel();
  currentUi_->HideAll();
  // Highlights are cleared here because a panel closed through panels_.Cancel does not run the
  // closed callback.
  for (int a = 0; a < kDriveRows; ++a) SetLabelHighlight(a, false);
  scanUi_->Hide();
  Refresh();
}

void HardwareDialog::ShowModal() {
  Activate();
  // exec blocks until OK, Cancel or the close box ends the dialog.
  exec();
}

void HardwareDialog::ModelClicked(int a, int index) {
  if (refreshing_) return;
  rows_.SelectModel(a, index, st_.Messages());
  Refresh();
}

void HardwareDialog::OptionsChanged() {
  if (refreshing_) return;
  rows_.SetSameLimits(sameLimits_->isChecked());
  rows_.SetSameUnits(sameUnits_->isChecked());
  Refresh();
}

void HardwareDialog::CurrentLabelClicked(int a) {
  // Only one current panel at a time: while one is showing, clicks on other labels are ignored. A
  // row that CurrentPanels refuses to open gets neither a highlight nor a panel.
  if (currentUi_->AnyVisible()) return;
  if (!panels_.Open(a)) return;
  SetLabelHighlight(a, true);
  currentUi_->ShowOpen();
}

void HardwareDialog::SetLabelHighlight(int a, bool on) {
  // Rows outside 0..kDriveRows-1 are ignored.
  if (a < 0 || a >= kDriveRows) return;
  QLabel* l = row_[a].currentLabel;
  QPalette p = palette();
  // When on, the window and text colours swap and the label fills its background; when off, the
  // dialog's own palette returns and the fill stops.
  if (on) {
    p.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    p.setColor(QPalette::WindowText, palette().color(QPalette::Window));
  }
  l->setAutoFillBackground(on);
  l->setPalette(p);
}

void HardwareDialog::HideDrives5678() {
  rows_.HideDrives5678();
  Refresh();
}

void HardwareDialog::ShowDrives5678() {
  rows_.ShowDrives5678(st_.Axes);
  Refresh();
}

void HardwareDialog::OkClicked() {
  // Only OK writes rows_ back to the app state.
  rows_.Apply(st_);
  accept();
}

void HardwareDialog::CancelClicked() { reject(); }

void HardwareDialog::HelpClicked() {
  if (help_) help_(QStringLiteral("hardware.pdf"));
}

void HardwareDialog::ScanClicked() {
  // The exchange is fetched on each click; a missing function or a null exchange makes the click
  // do nothing.
  HubExchange* ex = exchange_ ? exchange_() : nullptr;
  if (!ex) return;
  // The scan polls the port; the window waits meanwhile.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // ScanDrives writes the scanned codes into rows_.ScannedModel, and the hooks hide or show rows
  // 5..8 while the scan runs.
  const ScanResult result = ScanDrives(*ex, st_, rows_.ScannedModel,
                                       {[this] { HideDrives5678(); }, [this] { ShowDrives5678(); }});
  QApplication::restoreOverrideCursor();
  // The scan panel appears only when the "D" reply came and the port held; any message for the
  // other ends was already shown during the scan.
  if (result.panelShown) scanUi_->ShowResult(result);
}

bool HardwareDialog::eventFilter(QObject* watched, QEvent* event) {
  for (int a = 0; a < kDriveRows; ++a) {
    RowControls& c = row_[a];
    // Only a press on a current label is taken; every other event goes on to QDialog.
    if (watched == c.currentLabel && event->type() == QEvent::MouseButtonPress) {
      CurrentLabelClicked(a);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void HardwareDialog::keyPressEvent(QKeyEvent* event) {
  // Esc does nothing here.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Only a bare Esc is swallowed; Esc with a modifier still reaches QDialog.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void HardwareDialog::closeEvent(QCloseEvent* event) {
  // The close box hides like Cancel.
  event->accept();
  reject();
}

void HardwareDialog::hideEvent(QHideEvent* event) {
  // The scan panel hides whenever the dialog hides, however the dialog was closed.
  scanUi_->Hide();
  QDialog::hideEvent(event);
}

DriveWindow::DriveWindow(AppState& st, QWidget* parent, HardwareDialog::HelpFunction help,
                         HardwareDialog::ExchangeFunction exchange)
    : window_(parent, [&st, help = std::move(help), exchange = std::move(exchange)](QWidget* p) {
        return new HardwareDialog(st, p, help, exchange);
      }) {}

// Each Show runs Activate and then the modal loop on the dialog that window_ holds.
void DriveWindow::Show() { window_.Get()->ShowModal(); }

}  // namespace kav
