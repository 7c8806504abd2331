/*
 * Builds the input controls shared by the two input windows as children of a given window. These
 * are a drive frame with an axis list, Single/Multiple mode radios, a frame of single-input
 * choices (inputs 1..8 and X0..X7), and a fixed-geometry grid of Hi/Lo/Don't care rows with AND/OR
 * and a summary label. Clicks on the mode, AND/OR, single choices and grid rows 1..8 call the
 * window's `changed` callback. The window then calls Apply, which relabels, shows, hides and
 * enables the controls for the selected axis entry and places the grid again. The getters read the
 * button groups, and the setters check the matching button.
 */
#include "dialogs/flow/inputpanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/common/axislistbox.h"
#include "dialogs/flow/flowwidgets.h"
#include "model/twips.h"

namespace kav {

using namespace inputs;

namespace {
// The grid's geometry in pixels inside its frame.
constexpr int kGridLeft = 8;
constexpr int kHeadTop = 18;
// Row r of the grid starts at 36 + 16·r pixels, so row 3 starts at 84.
constexpr int kFirstRowTop = 36;
constexpr int kRowPitch = 16;  // 240 twips
constexpr int kChoicePitch = 30;
}  // namespace

InputPanel::InputPanel(QWidget* window, Window which, std::function<void()> changed,
                       std::function<void(int)> axisClicked)
    : which_(which) {
  driveFrame = MakeFrame(window, QStringLiteral("FrameDrive"), QStringLiteral("Drive"));
  auto* dl = new QHBoxLayout(driveFrame);
  Compact(dl);
  drive = new QComboBox(driveFrame);
  drive->setObjectName(QStringLiteral("Drive"));
  dl->addWidget(drive);
  // The list box wraps the combo and is handed `axisClicked` for when an entry is picked.
  driveList = new AxisListBox(drive, std::move(axisClicked));

  optSingle = new QRadioButton(QStringLiteral("Single input"), window);
  optSingle->setObjectName(QStringLiteral("OptSingle"));
  optSum = new QRadioButton(QStringLiteral("Multiple Inputs"), window);
  optSum->setObjectName(QStringLiteral("OptSum"));
  // A QButtonGroup is exclusive, so checking one mode unchecks the other; parenting it to the
  // window ties its lifetime to the window.
  auto* modes = new QButtonGroup(window);
  modes->addButton(optSingle);
  modes->addButton(optSum);
  QObject::connect(optSingle, &QRadioButton::clicked, window, changed);
  QObject::connect(optSum, &QRadioButton::clicked, window, changed);

  frameInput = MakeFrame(window, QStringLiteral("FrameInput"), QStringLiteral("Input"));
  auto* ig = new QGridLayout(frameInput);
  ig->setContentsMargins(8, 4, 8, 4);
  ig->setVerticalSpacing(0);
  ig->setHorizontalSpacing(12);
  // Button ids are k (0..7) for inputs 1..8 and kFirstX + k for X0..X7; optIn is keyed by the same
  // ids, and IoNum returns them.
  singleGroup_ = new QButtonGroup(window);
  for (int k = 0; k < 8; ++k) {
    auto* b = new QRadioButton(QString::number(k + 1), frameInput);
    b->setObjectName(QStringLiteral("OptIn%1").arg(k));
    singleGroup_->addButton(b, k);
    optIn[k] = b;
    ig->addWidget(b, k, 0);
    auto* x = new QRadioButton(QStringLiteral("X%1").arg(k), frameInput);
    x->setObjectName(QStringLiteral("OptIn%1").arg(kFirstX + k));
    if (k == 0) x->setToolTip(QStringLiteral("X0 is the encoder index (use condition \"high\")"));
    singleGroup_->addButton(x, kFirstX + k);
    optIn[kFirstX + k] = x;
    ig->addWidget(x, k, 1);
  }
  // The clicked id is dropped, because `changed` takes no argument.
  QObject::connect(singleGroup_, &QButtonGroup::idClicked, window, [changed](int) { changed(); });

  frameSum = MakeFrame(window, QStringLiteral("FrameSum"), QStringLiteral("Multiple Inputs"));
  // The grid has fixed geometry: rows 240 twips apart, the summary at the
  // height the layout gives (PlaceGrid).
  const QFontMetrics fm(frameSum->font());
  // The label column is as wide as the widest of the heading and the longest sample captions, so
  // the choice columns start 6 px to its right.
  int labelWidth = fm.horizontalAdvance(QStringLiteral("Input"));
  for (const char* widest : {"X2/ccwjog", "6/ccwlim", "X0/index", "X1/cwjog"})
    labelWidth = std::max(labelWidth, fm.horizontalAdvance(QString::fromLatin1(widest)));
  const int choicesLeft = kGridLeft + labelWidth + 6;
  const int dontCareWidth = fm.horizontalAdvance(QStringLiteral("Don't care"));
  const char* heads[] = {"Input", "Hi", "Lo", "Don't care"};
  for (int c = 0; c < 4; ++c) {
    auto* h = new QLabel(QString::fromLatin1(heads[c]), frameSum);
    // Column c starts at choicesLeft + (c − 1)·30; for example, "Lo" (c = 2) starts 30 px right of
    // "Hi".
    const int left = c == 0 ? kGridLeft : choicesLeft + (c - 1) * kChoicePitch;
    h->setGeometry(left, kHeadTop, c == 3 ? dontCareWidth : (c == 0 ? labelWidth : kChoicePitch), kRowPitch);
  }
  for (int r = 0; r < kGridRows; ++r) {
    // Default captions are "1".."8" for rows 0..7 and "X0", "X1"… from row 8; Apply replaces them
    // with the entry's captions.
    lblInputNo[r] = new QLabel(r < 8 ? QString::number(r + 1) : QStringLiteral("X%1").arg(r - 8), frameSum);
    lblInputNo[r]->setObjectName(QStringLiteral("LblInputNo%1").arg(r));
    lblInputNo[r]->setGeometry(kGridLeft, kFirstRowTop + kRowPitch * r, labelWidth, kRowPitch);
    pict1[r] = new QWidget(frameSum);
    pict1[r]->setObjectName(QStringLiteral("Pict1_%1").arg(r));
    // pict1[r] holds the row's three radios, spanning three 30 px columns (90 px).
    pict1[r]->setGeometry(choicesLeft, kFirstRowTop + kRowPitch * r, 3 * kChoicePitch, kRowPitch);
    // Each row has its own group so that exactly one of its choices stays checked. Ids 0, 1 and 2
    // follow the Hi, Lo and Don't care columns, which is what Grid and SetGrid read and write.
    rowGroups_[r] = new QButtonGroup(window);
    for (int e = 0; e < 3; ++e) {
      auto* b = new QRadioButton(pict1[r]);
      b->setObjectName(QStringLiteral("OptSum%1_%2").arg(r + 1).arg(e));
      rowGroups_[r]->addButton(b, e);
      optSumRows[r][e] = b;
      // The radio's width is capped at the column pitch so neighbouring choices do not overlap.
      b->setGeometry(e * kChoicePitch, 0, std::min(kChoicePitch, b->sizeHint().width()), kRowPitch);
    }
    // Rows 9..16 have no click handling: the summary shows rows 1..8 only.
    if (r < 8) QObject::connect(rowGroups_[r], &QButtonGroup::idClicked, window, [changed](int) { changed(); });
  }
  optAnd = new QRadioButton(QStringLiteral("AND"), frameSum);
  optAnd->setObjectName(QStringLiteral("OptAND"));
  optOr = new QRadioButton(QStringLiteral("OR"), frameSum);
  optOr->setObjectName(QStringLiteral("OptOR"));
  auto* logic = new QButtonGroup(window);
  logic->addButton(optAnd);
  logic->addButton(optOr);
  QObject::connect(optAnd, &QRadioButton::clicked, window, changed);
  QObject::connect(optOr, &QRadioButton::clicked, window, changed);
  logicDesc = new QLabel(frameSum);
  logicDesc->setObjectName(QStringLiteral("LogicDesc"));
  logicDesc->setFrameShape(QFrame::Panel);
  logicDesc->setFrameShadow(QFrame::Sunken);
  logicDesc->setWordWrap(true);
  logicDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The frame width is the right edge of the "Don't care" column plus a left-margin-sized gap.
  gridWidth_ = std::max(choicesLeft + 2 * kChoicePitch + dontCareWidth, 2 * kChoicePitch + choicesLeft) + kGridLeft;
  // The frame is widened if needed to half the width of the no-input text plus three margins.
  gridWidth_ = std::max(gridWidth_, fm.horizontalAdvance(kNoInputSelected) / 2 + 3 * kGridLeft);
  // The first placement uses the extended-I/O layout; Apply places the grid again with the
  // selected entry's extIO.
  PlaceGrid(AdjMulti(true, which).logicDescTop);
}

void InputPanel::PlaceGrid(int logicDescTwips) {
  const int descTop = twips::ToPixels(logicDescTwips);
  // The AND/OR row sits one row pitch plus 6 px above the summary; a summary at 300 px puts it at
  // 278 px.
  const int logicTop = descTop - kRowPitch - 6;
  // The choice column's left edge is read back from row 0 rather than recomputed from the fonts.
  const int choicesLeft = pict1[0]->x();
  optAnd->setGeometry(choicesLeft, logicTop, optAnd->sizeHint().width(), kRowPitch + 2);
  // OR starts 52 px right of AND's left edge.
  optOr->setGeometry(choicesLeft + 2 * kChoicePitch - 8, logicTop, optOr->sizeHint().width(), kRowPitch + 2);
  // Room for three lines of the summary.
  const int descHeight = 3 * logicDesc->fontMetrics().lineSpacing() + 6;
  logicDesc->setGeometry(kGridLeft, descTop, gridWidth_ - 2 * kGridLeft, descHeight);
  // The frame is sized to end one margin below the summary.
  frameSum->setFixedSize(gridWidth_, descTop + descHeight + kGridLeft);
}

bool InputPanel::Multi() const { return optSum->isChecked(); }

int InputPanel::IoNum() const {
  const int id = singleGroup_->checkedId();
  // With no single choice checked, 0 (input 1) is returned.
  return id < 0 ? 0 : id;
}

Grid InputPanel::Grid() const {
  inputs::Grid g{};
  for (int r = 0; r < kGridRows; ++r) {
    const int id = rowGroups_[r]->checkedId();
    // A row with nothing checked reads as kDontCare.
    g[r] = id < 0 ? kDontCare : id;
  }
  return g;
}

void InputPanel::SetMulti(bool multi) { (multi ? optSum : optSingle)->setChecked(true); }

void InputPanel::SetIoNum(int ioNum) {
  // An id that is not in optIn checks input 1 instead.
  auto it = optIn.find(ioNum);
  (it != optIn.end() ? it->second : optIn[0])->setChecked(true);
}

void InputPanel::SetGrid(const inputs::Grid& g) {
  // Values are clamped to a column, so −1 checks Hi (0) and 5 checks Don't care (2).
  for (int r = 0; r < kGridRows; ++r) optSumRows[r][std::clamp(g[r], 0, 2)]->setChecked(true);
}

void InputPanel::SetAnd(bool andInputs) { (andInputs ? optAnd : optOr)->setChecked(true); }

void InputPanel::Apply(const AppState& st, const std::array<bool, 8>& singleEnabled,
                       const std::array<bool, kGridRows>& rowEnabled) {
  // A negative list index (no selection) is treated as entry 0.
  const Entry e = EntryOf(st, std::max(0, driveList->Index()));
  const Shown shown = ShowHideInputs(e);
  const Captions cap = LabelInputs(e.model, which_);
  for (int k = 0; k < 8; ++k) {
    optIn[k]->setText(cap.single[k]);
    optIn[k]->setVisible(shown.single[k]);
    optIn[k]->setEnabled(singleEnabled[k]);
    // X choices are only shown or hidden as a set; their enabled state is left alone.
    optIn[kFirstX + k]->setVisible(shown.xChoices);
  }
  const bool multi = Multi();
  // A row is visible only if the entry shows it and it lies within the row count for this extIO
  // and window.
  const int rows = AdjMulti(e.caps.extIO, which_).rows;
  for (int r = 0; r < kGridRows; ++r) {
    lblInputNo[r]->setText(cap.rows[r]);
    const bool visible = shown.rows[r] && r < rows;
    lblInputNo[r]->setVisible(visible);
    pict1[r]->setVisible(visible);
    // Enabling follows the window's rules for every row, hidden ones included.
    for (QRadioButton* b : optSumRows[r]) b->setEnabled(rowEnabled[r]);
  }
  PlaceGrid(AdjMulti(e.caps.extIO, which_).logicDescTop);
  // The mode decides which frame is visible: single choices or the grid.
  frameInput->setVisible(!multi);
  frameSum->setVisible(multi);
  // The summary is rebuilt last, from the grid as it now stands.
  UpdateSumDesc();
}

// The summary text comes from the grid as Grid reads it, where unchecked rows count as don't care,
// and from the AND choice.
void InputPanel::UpdateSumDesc() { logicDesc->setText(inputs::UpdateSumDesc(Grid(), optAnd->isChecked())); }

}  // namespace kav
