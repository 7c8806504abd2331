// The whole program started offscreen the way main() starts it, with a
// simulated hub behind the first serial port.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>

#include "app/application.h"
#include "editor/editing/editingsetup.h"
#include "editor/mainwindow/longform.h"
#include "editor/mainwindow/mainwindowhooks.h"
#include "files/ui/filecommandsui.h"
#include "hubsim.h"
#include "link/portsettings.h"
#include "link/ui/progressbox.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

TEST(Application, StartsWithEveryPartOverTheMainWindow) {
  sim::HubSimulator hub;
  ASSERT_TRUE(hub.Ok());
  {
    std::unique_ptr<QSettings> store(PortSettings::OpenDefaultStore());
    PortSettings(*store).SetDeviceName(1, hub.DevicePath());
    PortSettings(*store).StorePort(1);
  }
  ScriptedMessages msgs;
  Application app(Application::Options{0.0, &msgs});
  EXPECT_EQ(app.MainWindow(), nullptr);
  app.Start();

  LongForm* window = app.MainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(app.State().view, window);
  EXPECT_EQ(&app.State().Messages(), &msgs);
  // The port was opened at start-up without a word.
  EXPECT_TRUE(msgs.shown().empty()) << msgs.shown()[0].text.toStdString();
  EXPECT_TRUE(window->OptCom(0).isChecked());

  // No part makes a window of its own: the progress windows, the Loading
  // window and the picker belong to the main window.
  EXPECT_NE(window->findChild<ProgressBox*>(QStringLiteral("downbox")), nullptr);
  EXPECT_NE(window->findChild<ProgressBox*>(QStringLiteral("upbox")), nullptr);
  EXPECT_EQ(app.Files()->loading().parentWidget(), window);
  EXPECT_EQ(app.Editing()->Picker().parentWidget(), window);

  // Every button whose part exists is bound.
  for (QLatin1StringView name : {kLoadButton, kSaveButton, kPrintButton, kDownloadButton, kUploadButton,
                                 kExecuteButton, kHelpButton, kQuitButton, kChangeResButton}) {
    auto* b = window->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name.data();
    EXPECT_TRUE(b->isEnabled()) << name.data();
  }
  EXPECT_NE(window->findChild<QShortcut*>(QStringLiteral("TerminalShortcut")), nullptr);

  // The Download button reaches the hub through the link.
  window->findChild<QPushButton*>(kDownloadButton)->click();
  EXPECT_TRUE(msgs.shown().empty()) << msgs.shown()[0].text.toStdString();
  EXPECT_TRUE(hub.DownloadComplete());
}

TEST(Application, ChangeOpensTheDriveWindowWhoseOkRescalesTheProgram) {
  QStandardPaths::setTestModeEnabled(true);
  ScriptedMessages msgs;
  Application app(Application::Options{0.0, &msgs});
  app.Start();
  ProgLine& line = app.State().Prog[0];
  line.InstType = kFeedLength;
  line.Axis = 0;
  line.FeedDist = 20000;
  line.FeedSpeed = 2.0f;
  line.AccelRate = line.DecelRate = 100;
  QString opened;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    opened = modal->objectName();
    auto* pitch = modal->findChild<QLineEdit*>(QStringLiteral("TxtUUpitch(0)"));
    auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OK"));
    if (!pitch || !ok) return static_cast<QDialog*>(modal)->reject();
    pitch->setText(QStringLiteral("40000"));
    Q_EMIT pitch->textEdited(pitch->text());
    ok->click();
  });
  app.MainWindow()->findChild<QPushButton*>(kChangeResButton)->click();
  EXPECT_EQ(opened, "Hardware");
  EXPECT_EQ(app.State().Axes.StepsPerUnit[0], 40000);
  EXPECT_EQ(line.FeedDist, 40000);
  EXPECT_FLOAT_EQ(line.FeedSpeed, 4.0f);
  EXPECT_TRUE(IsSet(app.State().ProgChanged));
}

TEST(Application, MessagesGoToTheMessageBoxesUnlessGivenAService) {
  Application app;
  EXPECT_NE(dynamic_cast<QtMessages*>(&app.State().Messages()), nullptr);
}

TEST(AppState, TheMessageServiceIsNeverMissing) {
  AppState st;
  // Until the program gives it one, a message answers as a dismissed box.
  EXPECT_EQ(st.Messages().Show(QStringLiteral("?"), QString(), MsgButtons::OkCancel), MsgResult::Cancel);
  EXPECT_EQ(st.Messages().Show(QStringLiteral("?"), QString(), MsgButtons::YesNo), MsgResult::No);
  EXPECT_EQ(st.Messages().Show(QStringLiteral("!"), QString(), MsgButtons::Ok), MsgResult::Ok);
  st.messages = nullptr;
  EXPECT_EQ(st.Messages().Show(QStringLiteral("?"), QString(), MsgButtons::RetryCancel), MsgResult::Cancel);
}

}  // namespace
}  // namespace kav
