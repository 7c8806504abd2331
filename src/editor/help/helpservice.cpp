#include "editor/help/helpservice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>

#include "editor/help/helpprotocol.h"
#include "model/messages.h"
#include "model/version.h"

namespace kav {

namespace {

bool StartDetached(const QString& program, const QStringList& args, qint64* pid) {
  QProcess p;
  p.setProgram(program);
  p.setArguments(args);
  p.setWorkingDirectory(QFileInfo(program).absolutePath());
  return p.startDetached(pid);
}

}  // namespace

QString HelpPathFor(const QString& programFolder) {
  return QDir(programFolder).absolutePath() + QStringLiteral("/Help/");
}

HelpSettings DefaultHelpSettings() {
  const QString folder = QCoreApplication::applicationDirPath();
  HelpSettings s;
  s.helpPath = HelpPathFor(folder);
#if defined(Q_OS_WIN)
  s.viewerProgram = QDir(folder).filePath(QStringLiteral("IxoHelp.exe"));
#else
  s.viewerProgram = QDir(folder).filePath(QStringLiteral("IxoHelp"));
#endif
  s.channel = DefaultHelpChannel();
  return s;
}

HelpService::HelpService(HelpSettings settings, MessageService& messages)
    : HelpService(std::move(settings), messages, &StartDetached) {}

HelpService::HelpService(HelpSettings settings, MessageService& messages, Launcher launcher)
    : HelpPath(settings.helpPath),
      HTMLpage(QString::fromLatin1(kHelpTopic), QString::fromLatin1(kHelpItemPage),
               settings.channel, settings.answerWaitMs),
      HTMLindex(QString::fromLatin1(kHelpTopic), QString::fromLatin1(kHelpItemIndex),
                settings.channel, settings.answerWaitMs),
      settings_(std::move(settings)),
      messages_(messages),
      launch_(std::move(launcher)) {}

void HelpService::ShowHelpPage(const QString& page) {
  if (!IsValidHelpDocName(page)) return;
  StartHelpViewer();
  // The empty value first, so the viewer shows the page again even when it
  // is the one it already has. A failed page poke shows nothing.
  HTMLpage.text.clear();
  HTMLpage.Poke();
  HTMLpage.text = HelpPath + page;
  HTMLpage.Poke();
}

void HelpService::StartHelpViewer() {
  // A viewer that runs answers at once. It brings its own window to the
  // front whenever it is given a page, so there is nothing more to do here.
  if (HTMLpage.SetLinkMode(kLinkManual)) return;

  int failure = 0;
  QStringList args{QStringLiteral("--channel"), settings_.channel};
  args += settings_.viewerArgs;
  qint64 pid = 0;
  if (launch_ && launch_(settings_.viewerProgram, args, &pid) && pid != 0) {
    HelpTaskId = pid;
    if (!WaitForViewer()) failure = kHelpViewerNoAnswer;
  } else {
    // HelpTaskId keeps its former value. The conversation is still tried
    // once, so the page pokes reach a viewer that came up meanwhile.
    failure = kHelpViewerNotStarted;
    HTMLpage.SetLinkMode(kLinkManual);
  }
  if (failure != 0) {
    messages_.Show(QStringLiteral("Cannot launch help"),
                   QStringLiteral("Error ") + QString::number(failure), MsgButtons::Ok,
                   MsgIcon::Critical);
    return;
  }
  SetHelpIndex();
}

void HelpService::SetHelpIndex() {
  HTMLindex.text = HelpPath + QString::fromLatin1(kHelpIndexDoc);
  bool ok = HTMLindex.SetLinkMode(kLinkManual);
  ok = HTMLindex.Poke() && ok;
  if (!ok) {
    messages_.Show(QStringLiteral("Cannot set help index"), QString::fromLatin1(kAppTitle),
                   MsgButtons::Ok, MsgIcon::None);
  }
}

bool HelpService::WaitForViewer() {
  // The new viewer needs a moment to open its channel. Try again every few
  // milliseconds until it answers or the time is up; the thread sleeps in
  // between instead of spinning.
  const QDeadlineTimer deadline(settings_.startWaitMs);
  for (;;) {
    if (HTMLpage.SetLinkMode(kLinkManual)) return true;
    const qint64 left = deadline.remainingTime();
    if (left <= 0) return false;
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 20)));
  }
}

}  // namespace kav
