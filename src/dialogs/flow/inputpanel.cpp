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

namespace kav {

using namespace inputs;

InputPanel::InputPanel(QWidget* window, Window which, std::function<void()> changed,
                       std::function<void(int)> axisClicked)
    : which_(which) {
  driveFrame = MakeFrame(window, QStringLiteral("FrameDrive"), QStringLiteral("Drive"));
  auto* dl = new QHBoxLayout(driveFrame);
  drive = new QComboBox(driveFrame);
  drive->setObjectName(QStringLiteral("Drive"));
  dl->addWidget(drive);
  driveList = new AxisListBox(drive, std::move(axisClicked));

  optSingle = new QRadioButton(QStringLiteral("Single input"), window);
  optSingle->setObjectName(QStringLiteral("OptSingle"));
  optSum = new QRadioButton(QStringLiteral("Multiple Inputs"), window);
  optSum->setObjectName(QStringLiteral("OptSum"));
  auto* modes = new QButtonGroup(window);
  modes->addButton(optSingle);
  modes->addButton(optSum);
  QObject::connect(optSingle, &QRadioButton::clicked, window, changed);
  QObject::connect(optSum, &QRadioButton::clicked, window, changed);

  frameInput = MakeFrame(window, QStringLiteral("FrameInput"), QStringLiteral("Input"));
  auto* ig = new QGridLayout(frameInput);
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
  QObject::connect(singleGroup_, &QButtonGroup::idClicked, window, [changed](int) { changed(); });

  frameSum = MakeFrame(window, QStringLiteral("FrameSum"), QStringLiteral("Multiple Inputs"));
  auto* sg = new QGridLayout(frameSum);
  sg->setVerticalSpacing(0);
  const char* heads[] = {"Input", "Hi", "Lo", "Don't care"};
  for (int c = 0; c < 4; ++c) sg->addWidget(new QLabel(QString::fromLatin1(heads[c]), frameSum), 0, c);
  for (int r = 0; r < kGridRows; ++r) {
    lblInputNo[r] = new QLabel(r < 8 ? QString::number(r + 1) : QStringLiteral("X%1").arg(r - 8), frameSum);
    lblInputNo[r]->setObjectName(QStringLiteral("LblInputNo%1").arg(r));
    sg->addWidget(lblInputNo[r], r + 1, 0);
    pict1[r] = new QWidget(frameSum);
    pict1[r]->setObjectName(QStringLiteral("Pict1_%1").arg(r));
    auto* pl = new QHBoxLayout(pict1[r]);
    pl->setContentsMargins(0, 0, 0, 0);
    rowGroups_[r] = new QButtonGroup(window);
    for (int e = 0; e < 3; ++e) {
      auto* b = new QRadioButton(pict1[r]);
      b->setObjectName(QStringLiteral("OptSum%1_%2").arg(r + 1).arg(e));
      rowGroups_[r]->addButton(b, e);
      optSumRows[r][e] = b;
      pl->addWidget(b);
    }
    sg->addWidget(pict1[r], r + 1, 1, 1, 3);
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
  sg->addWidget(optAnd, kGridRows + 1, 1);
  sg->addWidget(optOr, kGridRows + 1, 2);
  logicDesc = new QLabel(frameSum);
  logicDesc->setObjectName(QStringLiteral("LogicDesc"));
  logicDesc->setFrameShape(QFrame::Panel);
  logicDesc->setFrameShadow(QFrame::Sunken);
  logicDesc->setWordWrap(true);
  logicDesc->setMinimumHeight(36);
  sg->addWidget(logicDesc, kGridRows + 2, 0, 1, 4);
  // One input or several take the same room across, so the window keeps its
  // width when the user switches between them.
  const int across = std::max(frameInput->minimumSizeHint().width(), frameSum->minimumSizeHint().width());
  frameInput->setMinimumWidth(across);
  frameSum->setMinimumWidth(across);
}

bool InputPanel::Multi() const { return optSum->isChecked(); }

int InputPanel::IoNum() const {
  const int id = singleGroup_->checkedId();
  return id < 0 ? 0 : id;
}

Grid InputPanel::Grid() const {
  inputs::Grid g{};
  for (int r = 0; r < kGridRows; ++r) {
    const int id = rowGroups_[r]->checkedId();
    g[r] = id < 0 ? kDontCare : id;
  }
  return g;
}

void InputPanel::SetMulti(bool multi) { (multi ? optSum : optSingle)->setChecked(true); }

void InputPanel::SetIoNum(int ioNum) {
  auto it = optIn.find(ioNum);
  (it != optIn.end() ? it->second : optIn[0])->setChecked(true);
}

void InputPanel::SetGrid(const inputs::Grid& g) {
  for (int r = 0; r < kGridRows; ++r) optSumRows[r][std::clamp(g[r], 0, 2)]->setChecked(true);
}

void InputPanel::SetAnd(bool andInputs) { (andInputs ? optAnd : optOr)->setChecked(true); }

void InputPanel::Apply(const AppState& st, const std::array<bool, 8>& singleEnabled,
                       const std::array<bool, kGridRows>& rowEnabled) {
  const Entry e = EntryOf(st, std::max(0, driveList->Index()));
  const Shown shown = ShowHideInputs(e);
  const Captions cap = LabelInputs(e.model, which_);
  for (int k = 0; k < 8; ++k) {
    optIn[k]->setText(cap.single[k]);
    optIn[k]->setVisible(shown.single[k]);
    optIn[k]->setEnabled(singleEnabled[k]);
    optIn[kFirstX + k]->setVisible(shown.xChoices);
  }
  const bool multi = Multi();
  const int rows = AdjMulti(e.caps.extIO, which_).rows;
  for (int r = 0; r < kGridRows; ++r) {
    lblInputNo[r]->setText(cap.rows[r]);
    const bool visible = shown.rows[r] && r < rows;
    lblInputNo[r]->setVisible(visible);
    pict1[r]->setVisible(visible);
    for (QRadioButton* b : optSumRows[r]) b->setEnabled(rowEnabled[r]);
  }
  frameInput->setVisible(!multi);
  frameSum->setVisible(multi);
  UpdateSumDesc();
}

void InputPanel::UpdateSumDesc() { logicDesc->setText(inputs::UpdateSumDesc(Grid(), optAnd->isChecked())); }

}  // namespace kav
