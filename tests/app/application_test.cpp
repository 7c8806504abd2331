// The whole program started offscreen the way main() starts it, with a
// simulated hub behind the first serial port.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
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

// Answers every message with OK and notes which port buttons were selected
// while it was up.
struct PortWatch : MessageService {
  using MessageService::Show;
  MsgResult Show(const Message& m) override {
    texts << m.text;
    QString sel;
    for (int k = 0; k < 8; ++k)
      if (window && window->OptCom(k).isChecked()) sel += QString::number(k + 1);
    selected << sel;
    return MsgResult::Ok;
  }
  LongForm* window = nullptr;
  QStringList texts, selected;
};

TEST(Application, PortButtonsShowOnlyThePortInUse) {
  sim::HubSimulator hub;
  ASSERT_TRUE(hub.Ok());
  QTemporaryDir dir;
  {
    std::unique_ptr<QSettings> store(PortSettings::OpenDefaultStore());
    PortSettings(*store).SetDeviceName(1, hub.DevicePath());
    PortSettings(*store).SetDeviceName(4, dir.filePath(QStringLiteral("none")));
    PortSettings(*store).StorePort(1);
  }
  PortWatch msgs;
  Application app(Application::Options{0.0, &msgs});
  app.Start();
  msgs.window = app.MainWindow();
  ASSERT_TRUE(msgs.window);
  // While the user reads why port 4 failed, only port 1 shows selected.
  msgs.window->OptCom(3).click();
  EXPECT_EQ(msgs.texts, QStringList{"COM port 4 is not available."});
  EXPECT_EQ(msgs.selected, QStringList{"1"});
  EXPECT_TRUE(msgs.window->OptCom(0).isChecked());
  EXPECT_FALSE(msgs.window->OptCom(3).isChecked());

  // The hub's line goes away: no button stays selected, and port 1's
  // button tries its port again.
  hub.Close();
  QElapsedTimer t;
  t.start();
  while (msgs.texts.size() < 2 && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(msgs.texts.size(), 2);
  EXPECT_TRUE(msgs.texts[1].startsWith(QStringLiteral("The connection to the Ombrix Hub on Comm 1 was lost.")));
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(msgs.window->OptCom(k).isChecked()) << k;
  msgs.window->OptCom(0).click();
  ASSERT_EQ(msgs.texts.size(), 3);
  EXPECT_EQ(msgs.texts[2], QStringLiteral("COM port 1 is not available."));
  EXPECT_EQ(msgs.selected[2], QString());
  EXPECT_FALSE(msgs.window->OptCom(0).isChecked());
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
