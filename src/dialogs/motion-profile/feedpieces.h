#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "dialogs/common/rulesunit.h"
#include "dialogs/motion-profile/graph/speedgraph.h"
#include "dialogs/motion-profile/profile/moveprofile.h"

class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace kav {

class AnalysisTable;

// The pieces the feed dialogs build alike.

// OK in the feed dialogs refuses nothing: it writes the type and the icon
// first, then cleans up the distances and stores the fields.
inline const std::vector<OkStep> kFeedOkSteps{OkStep::WriteType, OkStep::ShowIcon,  OkStep::CleanUp,
                                              OkStep::Store,     OkStep::SetChanged, OkStep::Hide};

// The dialog's top layout, opened by its bold heading.
QVBoxLayout* AddHeadedLayout(QWidget* dialog, const QString& heading);
// The tabs under the heading.
QTabWidget* AddTabs(QVBoxLayout* top, QWidget* dialog);

// The Graph tab: the speed graph over the choice of speed against time or
// against distance. Choosing either runs redraw.
struct GraphTab {
  SpeedGraph* graph = nullptr;
  QRadioButton* optTime = nullptr;
  QRadioButton* optDistance = nullptr;
};
GraphTab AddGraphTab(QTabWidget* tabs, const SpeedGraph::Layout& layout, std::function<void()> redraw);

// Shows on the graph and table why a move has no analysis; true when it has
// one (the graph's notice is then hidden).
bool ShowAnalysable(ProfileCase kase, SpeedGraph& graph, AnalysisTable& table);

}  // namespace kav
