/*
 * Builds the layout pieces that the three feed dialogs share: the bold heading, the tab widget
 * under it, the Graph tab with its time-or-distance choice, and the check that decides whether an
 * analysis can be shown.
 */
#include "dialogs/motion-profile/feedpieces.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/motion-profile/analysistable.h"

namespace kav {

QVBoxLayout* AddHeadedLayout(QWidget* dialog, const QString& text) {
  auto* top = new QVBoxLayout(dialog);
  auto* heading = new QLabel(text, dialog);
  heading->setObjectName(QStringLiteral("Heading"));
  QFont hf = heading->font();
  hf.setBold(true);
  heading->setFont(hf);
  top->addWidget(heading);
  return top;
}

QTabWidget* AddTabs(QVBoxLayout* top, QWidget* dialog) {
  auto* tabs = new QTabWidget(dialog);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  top->addWidget(tabs);
  return tabs;
}

GraphTab AddGraphTab(QTabWidget* tabs, const SpeedGraph::Layout& layout, std::function<void()> redraw) {
  GraphTab t;
  auto* graphTab = new QWidget(tabs);
  auto* gl = new QVBoxLayout(graphTab);
  t.graph = new SpeedGraph(layout, graphTab);
  gl->addWidget(t.graph);
  auto* frame = new QGroupBox(QStringLiteral("Graph"), graphTab);
  frame->setObjectName(QStringLiteral("FrameGraphOption"));
  t.optTime = new QRadioButton(QStringLiteral("speed vs time"), frame);
  t.optTime->setObjectName(QStringLiteral("OptTime"));
  t.optDistance = new QRadioButton(QStringLiteral("speed vs distance"), frame);
  t.optDistance->setObjectName(QStringLiteral("OptDistance"));
  // The button is checked before the signal is connected, so building the tab triggers no redraw.
  t.optTime->setChecked(true);
  auto* fl = new QHBoxLayout(frame);
  fl->addWidget(t.optTime);
  fl->addWidget(t.optDistance);
  gl->addWidget(frame);
  gl->addStretch(1);
  tabs->addTab(graphTab, QStringLiteral("Graph"));
  // Each switch toggles both buttons, one off and one on; only the "on" call runs redraw, so it
  // runs once per change. The frame is the connection's context, so the connection lives only as
  // long as the frame.
  for (QRadioButton* b : {t.optTime, t.optDistance})
    QObject::connect(b, &QRadioButton::toggled, frame, [redraw](bool on) {
      if (on) redraw();
    });
  return t;
}

bool ShowAnalysable(ProfileCase kase, SpeedGraph& graph, AnalysisTable& table) {
  switch (kase) {
    case ProfileCase::FromPanel:
    case ProfileCase::NoResolution:
      // Both cases show the reason as a notice on the graph and hide the table's statistics.
      graph.ShowCant(CantAnalyseText(kase));
      table.ShowHideStats(0);
      return false;
    // Refused hides both the notice and the statistics, leaving neither shown.
    case ProfileCase::Refused:
      graph.HideCant();
      table.ShowHideStats(0);
      return false;
    default: break;
  }
  // Every other case is analysable.
  graph.HideCant();
  return true;
}

}  // namespace kav
