#pragma once
// The controls the Wait Input and If Input windows share: the axis list with
// the hub's own inputs, the two modes, the single-input choices and the grid
// of 16 rows with AND/OR and the summary.
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "dialogs/flow/inputcond.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace kav {

class AxisListBox;

class InputPanel {
 public:
  // Builds the controls as children of `window`; `changed` runs after every
  // click the panel handles itself (mode, AND/OR, grid rows 1..8, single
  // choices), `axisClicked` when an axis entry is picked.
  InputPanel(QWidget* window, inputs::Window which, std::function<void()> changed,
             std::function<void(int)> axisClicked);

  QGroupBox* driveFrame = nullptr;
  QComboBox* drive = nullptr;
  AxisListBox* driveList = nullptr;
  QRadioButton* optSingle = nullptr;
  QRadioButton* optSum = nullptr;
  QGroupBox* frameInput = nullptr;
  std::map<int, QRadioButton*> optIn;  // by IOnum
  QGroupBox* frameSum = nullptr;
  std::array<QLabel*, inputs::kGridRows> lblInputNo{};
  std::array<QWidget*, inputs::kGridRows> pict1{};
  std::array<std::array<QRadioButton*, 3>, inputs::kGridRows> optSumRows{};
  QRadioButton* optAnd = nullptr;
  QRadioButton* optOr = nullptr;
  QLabel* logicDesc = nullptr;

  // The values of the shared controls.
  bool Multi() const;
  int IoNum() const;
  inputs::Grid Grid() const;
  void SetMulti(bool multi);
  void SetIoNum(int ioNum);
  void SetGrid(const inputs::Grid& g);
  void SetAnd(bool andInputs);

  // Captions and visibility for the selected entry and the mode; the grid
  // shows 16 or 8 rows. `rowEnabled` and `singleEnabled` come from the
  // window's own rules (jogging).
  void Apply(const AppState& st, const std::array<bool, 8>& singleEnabled,
             const std::array<bool, inputs::kGridRows>& rowEnabled);
  void UpdateSumDesc();

 private:
  // The AND/OR choice and the summary over it, the summary at the given
  // twips from the top of the grid frame; the frame ends under it.
  void PlaceGrid(int logicDescTwips);

  inputs::Window which_;
  int gridWidth_ = 0;
  QButtonGroup* singleGroup_ = nullptr;
  std::array<QButtonGroup*, inputs::kGridRows> rowGroups_{};
};

}  // namespace kav
