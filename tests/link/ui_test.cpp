// The progress windows during real transfers, and the main window's commands
// reaching the link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "app/wiring.h"
#include "editor/mainwindow/longform.h"
#include "hubrig.h"
#include "link/ui/linkhooks.h"
#include "link/ui/programlink.h"
#include "link/ui/progressbox.h"

#include <QStandardPaths>
#include "link/upload.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

// The bar's width at each moment a window comes up.
struct ShowWatch : QObject {
  // Records the bar's width each time a progress window receives its show event.
  QList<int> widths;
  bool eventFilter(QObject* o, QEvent* e) override {
    // The cast holds because the filter is installed only on the two progress boxes.
    if (e->type() == QEvent::Show) widths << static_cast<ProgressBox*>(o)->BarWidth();
    return false;
  }
};

struct Seen {
  int shownPolls = 0;
  int maxBar = 0;
  // Starts above any bar width so the first poll lowers it.
  int minBar = 1000;
};

TEST(ProgressWindows, FollowDownloadAndUpload) {
  QWidget main;
  LinkUi ui = MakeQtLinkUi(&main);
  auto* down = static_cast<ProgressBox*>(ui.transfer.downbox);
  auto* up = static_cast<ProgressBox*>(ui.transfer.upbox);
  EXPECT_EQ(down->objectName(), QStringLiteral("downbox"));
  EXPECT_EQ(down->windowTitle(), QStringLiteral("Download"));
  EXPECT_EQ(up->objectName(), QStringLiteral("upbox"));
  EXPECT_EQ(up->windowTitle(), QStringLiteral("Upload"));
  ASSERT_NE(down->findChild<QFrame*>(QStringLiteral("slide")), nullptr);

  // A window comes up with its bar empty, not as the last transfer left it.
  ShowWatch shows;
  down->installEventFilter(&shows);
  up->installEventFilter(&shows);
  // Bars left at 150 before either window is shown, to prove showing resets them.
  down->SetBar(150);
  up->SetBar(150);

  Seen seen;
  ProgressBox* watched = down;
  // The transfer calls yield between steps; processing events here lets the windows show and
  // paint, and each poll samples the bar.
  ui.transfer.yield = [&] {
    QCoreApplication::processEvents();
    if (watched->isVisible()) ++seen.shownPolls;
    seen.maxBar = std::max(seen.maxBar, watched->BarWidth());
    seen.minBar = std::min(seen.minBar, watched->BarWidth());
  };
  test::HubRig r({}, ui);
  ASSERT_TRUE(r.link->DownloadProg(r.st.HubFirmware));
  // At least 200 + 256 polls happened while the download window was up.
  EXPECT_GE(seen.shownPolls, 200 + 256);
  EXPECT_EQ(seen.maxBar, 200);
  EXPECT_FALSE(down->isVisible());

  // Reset before watching the upload window.
  seen = {};
  watched = up;
  EXPECT_EQ(UploadProg(r.link->Exchange(), r.st, StandardLineCode(), r.link->Ui().transfer), UploadOutcome::Done);
  EXPECT_GE(seen.shownPolls, 200);
  EXPECT_EQ(seen.maxBar, 200);
  // The bar never drops below 10, the width it starts from.
  EXPECT_GE(seen.minBar, 10);
  EXPECT_FALSE(up->isVisible());
  // Both windows came up at width 10, not the 150 set earlier.
  EXPECT_EQ(shows.widths, QList<int>({10, 10}));
}

// A progress window comes up over the middle of the main window.
TEST(ProgressWindows, ShowOverTheMainWindow) {
  QWidget main;
  main.setGeometry(300, 200, 640, 456);
  main.show();
  LinkUi ui = MakeQtLinkUi(&main);
  for (ProgressView* view : {ui.transfer.downbox, ui.transfer.upbox}) {
    auto* box = static_cast<ProgressBox*>(view);
    box->ShowBox();
    // Within 4 pixels in summed x and y of the main window's centre.
    const QPoint off = box->frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << box->objectName().toStdString();
    box->HideBox();
  }
}

TEST(MainWindowCommands, ReachTheLink) {
  test::HubRig r;
  LongForm window(r.st);
  ConnectPort(window, *r.link, &window);
  // Connecting opens port 1.
  EXPECT_EQ(r.link->PortNumber(), 1);
  window.findChild<QPushButton*>(kUploadButton)->click();
  EXPECT_TRUE(r.msgs.shown().empty());
  // Upload shows no message and the hub receives exactly "SCCUC".
  EXPECT_EQ(r.hub.Commands(), QByteArray("SCCUC"));
  window.OptCom(5).click();  // no device behind port 6
  // The selection stays on the first port.
  EXPECT_EQ(r.st.PortIndex, 0);
}

TEST(MainWindowCommands, ProgramLinkDownloadsFromTheButton) {
  sim::HubSimulator hub;
  {
    // Scoped so the device path and port are stored, and the store closed, before the link opens
    // it.
    std::unique_ptr<QSettings> store(PortSettings::OpenDefaultStore());
    PortSettings(*store).SetDeviceName(1, hub.DevicePath());
    PortSettings(*store).StorePort(1);
  }
  ScriptedMessages msgs;
  AppState st;
  st.messages = &msgs;
  test::DefaultState(st);
  st.ProgChanged = kTrue;
  LongForm main(st);
  ProgramLink program(st, &main);
  ConnectLink(main, program, &main);
  emit main.portOpenRequested();  // as the start-up asks, without clearing the program
  // On failure the first message shown is printed.
  ASSERT_EQ(program.Link().PortNumber(), 1) << (msgs.shown().empty() ? "" : msgs.shown()[0].text.toStdString());
  main.findChild<QPushButton*>(kDownloadButton)->click();
  EXPECT_TRUE(msgs.shown().empty()) << msgs.shown()[0].text.toStdString();
  EXPECT_TRUE(hub.DownloadComplete());
  // A finished download clears the changed and busy flags.
  EXPECT_EQ(st.ProgChanged, kFalse);
  EXPECT_EQ(st.DownloadBusy, kFalse);
}

}  // namespace
}  // namespace kav
