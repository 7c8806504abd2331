/*
 * Fills a LinkUi with the Qt pieces: the download and upload progress boxes made as children of
 * `parent`, a yield to the event loop, and the application beep.
 */
#include "link/ui/linkhooks.h"

#include <QApplication>

#include "gui/delay.h"
#include "link/ui/progressbox.h"

namespace kav {

LinkUi MakeQtLinkUi(QWidget* parent) {
  LinkUi ui;
  ui.transfer.downbox = ProgressBox::MakeDownbox(parent);
  ui.transfer.upbox = ProgressBox::MakeUpbox(parent);
  ui.transfer.yield = [] { YieldToEvents(); };
  ui.announce.beep = [] { QApplication::beep(); };
  return ui;
}

}  // namespace kav
