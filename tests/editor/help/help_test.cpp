// The Help buttons' path to the viewer, observed at the viewer's end: the
// real IxoHelp runs with --record and writes down every poke it receives.
#include <gtest/gtest.h>

#include "qtprint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "editor/help/helpservice.h"
#include "editor/help/helpprotocol.h"
#include "scriptedmessages.h"

using namespace kav;

namespace {

const QString kViewer = QStringLiteral(KAV_IXOHELP_PATH);
const QString kHelpDir = QStringLiteral(KAV_HELP_DIR);

class HelpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) {
      static int argc = 1;
      static char name[] = "help_test";
      static char* argv[] = {name, nullptr};
      static QCoreApplication app(argc, argv);
    }
  }

  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    // Inside the test's own folder, so nothing is left behind in /tmp.
    channel_ = tmp_.filePath(QStringLiteral("channel"));
    record_ = tmp_.filePath(QStringLiteral("pokes.txt"));
  }

  void TearDown() override {
    for (qint64 pid : started_) ::kill(pid_t(pid), SIGTERM);
    if (owned_.state() != QProcess::NotRunning) {
      owned_.kill();
      owned_.waitForFinished(5000);
    }
  }

  HelpSettings Settings(const QString& viewer, const QString& helpPath) const {
    HelpSettings s;
    s.helpPath = helpPath;
    s.viewerProgram = viewer;
    s.channel = channel_;
    s.viewerArgs = {QStringLiteral("--record"), record_};
    s.startWaitMs = 20000;  // generous: the viewer may be a sanitizer build
    s.answerWaitMs = 5000;
    return s;
  }

  // The pokes the viewer received, one "<item>\t<value>" each.
  QStringList Recorded() const {
    QFile f(record_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }

  // Starts a viewer of the test's own, as if the user had one running.
  void RunViewer() {
    owned_.start(kViewer, {QStringLiteral("--channel"), channel_, QStringLiteral("--record"), record_});
    ASSERT_TRUE(owned_.waitForStarted(10000));
    HelpLinkLabel probe(QString::fromLatin1(kHelpTopic), QStringLiteral("HTMLpage"), channel_, 500);
    const QDeadlineTimer deadline(20000);
    while (!probe.SetLinkMode(kLinkManual)) {
      ASSERT_FALSE(deadline.hasExpired()) << "viewer did not open its channel";
      QThread::msleep(20);
    }
  }

  void Forget(qint64 pid) { if (pid > 0) started_.push_back(pid); }

  QTemporaryDir tmp_;
  QString channel_;
  QString record_;
  QProcess owned_;
  std::vector<qint64> started_;
  ScriptedMessages msgs_;
};

QString Rec(const char* item, const QString& value) {
  return QString::fromLatin1(item) + u'\t' + value;
}

}  // namespace

TEST_F(HelpTest, RunningViewerGetsAnEmptyPageThenTheFullPath) {
  RunViewer();
  int launches = 0;
  HelpService help(Settings(QStringLiteral("/nonexistent/IxoHelp"), kHelpDir), msgs_,
                   [&](const QString&, const QStringList&, qint64*) { return ++launches, false; });

  help.ShowHelpPage(QStringLiteral("FL.pdf"));
  help.ShowHelpPage(QStringLiteral("hardware.pdf"));
  EXPECT_EQ(Recorded(), (QStringList{Rec("HTMLpage", ""), Rec("HTMLpage", kHelpDir + "FL.pdf"),
                                     Rec("HTMLpage", ""),
                                     Rec("HTMLpage", kHelpDir + "hardware.pdf")}));
  EXPECT_EQ(launches, 0);
  EXPECT_EQ(help.HelpTaskId, 0);
  EXPECT_TRUE(msgs_.shown().empty());

  // A name with a path in it reaches neither the viewer nor a message box.
  for (const char* bad : {"../secret.pdf", "/etc/passwd", "sub/FL.pdf", "..\\FL.pdf", "FL.exe"}) {
    help.ShowHelpPage(QString::fromUtf8(bad));
  }
  EXPECT_EQ(Recorded().size(), 4);
  EXPECT_TRUE(msgs_.shown().empty());
}

TEST_F(HelpTest, FirstHelpStartsTheViewerAndGivesItTheIndex) {
  HelpService help(Settings(kViewer, kHelpDir), msgs_);

  help.ShowHelpPage(QStringLiteral("SH.pdf"));
  const qint64 pid = help.HelpTaskId;
  Forget(pid);
  EXPECT_GT(pid, 0);
  EXPECT_EQ(Recorded(), (QStringList{Rec("HTMLindex", kHelpDir + "Kavdesk.pdf"),
                                     Rec("HTMLpage", ""), Rec("HTMLpage", kHelpDir + "SH.pdf")}));

  // The viewer runs now: the next page goes to it without a new start.
  help.ShowHelpPage(QStringLiteral("Kavdesk.pdf"));
  EXPECT_EQ(help.HelpTaskId, pid);
  EXPECT_EQ(Recorded().size(), 5);
  EXPECT_EQ(Recorded().last(), Rec("HTMLpage", kHelpDir + "Kavdesk.pdf"));
  EXPECT_TRUE(msgs_.shown().empty());
}

TEST_F(HelpTest, ViewerThatCannotBeStartedOrDoesNotAnswer) {
  struct Case {
    const char* name;
    QString viewer;
    QString title;
    bool newTask;
  } cases[] = {
      {"missing", tmp_.filePath(QStringLiteral("IxoHelp")), QStringLiteral("Error 1"), false},
      {"not executable", record_, QStringLiteral("Error 1"), false},
      {"never opens its channel", QStringLiteral("/bin/true"), QStringLiteral("Error 2"), true},
  };
  {
    QFile f(record_);  // a plain file where a program is expected
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    msgs_.clear();
    HelpSettings s = Settings(c.viewer, kHelpDir);
    s.startWaitMs = 300;
    HelpService help(s, msgs_);
    help.HelpTaskId = 77;  // as if a viewer had been started earlier

    help.ShowHelpPage(QStringLiteral("FL.pdf"));
    // One message, and the page pokes that follow fail without another.
    ASSERT_EQ(msgs_.shown().size(), 1u);
    EXPECT_EQ(msgs_.shown()[0].text, QStringLiteral("Cannot launch help"));
    EXPECT_EQ(msgs_.shown()[0].title, c.title);
    EXPECT_EQ(msgs_.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(msgs_.shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(help.HelpTaskId != 77, c.newTask);
  }
}

TEST_F(HelpTest, IndexTheViewerRefusesIsReported) {
  // A help folder without the manual: the viewer turns the index down.
  const QString emptyHelp = tmp_.path() + QStringLiteral("/Help/");
  HelpService help(Settings(kViewer, emptyHelp), msgs_);

  help.ShowHelpPage(QStringLiteral("FL.pdf"));
  Forget(help.HelpTaskId);
  ASSERT_EQ(msgs_.shown().size(), 1u);
  EXPECT_EQ(msgs_.shown()[0].text, QStringLiteral("Cannot set help index"));
  EXPECT_EQ(msgs_.shown()[0].title, QStringLiteral("Kavdesk"));
  EXPECT_EQ(msgs_.shown()[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(msgs_.shown()[0].icon, MsgIcon::None);
  // The page pokes still follow (and fail quietly).
  EXPECT_EQ(Recorded().size(), 3);
}

TEST(HelpDocuments, EveryDocumentIsBuiltBesideTheProgram) {
  const char* docs[] = {"Kavdesk.pdf", "hardware.pdf", "FL.pdf",  "FLSO.pdf", "FR.pdf",  "FS.pdf",
                        "FSR.pdf",     "FP.pdf",       "WT.pdf",  "WI.pdf",   "GT.pdf",  "RP.pdf",
                        "SO.pdf",      "II.pdf",       "SH.pdf",  "CM.pdf",   "MMI.pdf", "CC.pdf",
                        "SP.pdf",      "RL.pdf",       "LP.pdf",  "Call.pdf", "IM.pdf",  "SM.pdf"};
  for (const char* d : docs) {
    QFile f(kHelpDir + QString::fromLatin1(d));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d;
    EXPECT_TRUE(f.read(5) == "%PDF-") << d;
  }
  // The documents carry real text, not pictures of it.
  struct Want {
    const char* doc;
    const char* phrase;
  } wants[] = {{"Kavdesk.pdf", "Kavdesk"}, {"FL.pdf", "Feed to Length"}, {"hardware.pdf", "Configure Drives"}};
  for (const Want& w : wants) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {kHelpDir + QString::fromLatin1(w.doc), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QString::fromLatin1(w.phrase)))
        << w.doc;
  }
}
