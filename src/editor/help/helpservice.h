#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "editor/help/helplinklabel.h"

namespace kav {

class MessageService;

// Failure numbers shown in the title of "Cannot launch help" ("Error 1").
enum HelpFailure : int {
  kHelpViewerNotStarted = 1,  // the viewer program is missing or would not start
  kHelpViewerNoAnswer = 2,    // it started but its channel did not answer in time
};

struct HelpSettings {
  QString helpPath;       // the help folder, ending in "/"
  QString viewerProgram;  // full path of the viewer program
  QString channel;        // the viewer's channel name
  QStringList viewerArgs; // added after "--channel <channel>" (tests: "--record <file>")
  int startWaitMs = 5000; // how long a newly started viewer has to open its channel
  int answerWaitMs = 2000;
};

// The help folder of a program folder: "<folder>/Help/".
QString HelpPathFor(const QString& programFolder);

// The settings of the running program: the help folder and the viewer
// "IxoHelp" beside the program, the current user's channel.
HelpSettings DefaultHelpSettings();

// Shows help documents through the separate viewer program IxoHelp. Every
// Help button calls ShowHelpPage with its document's name ("FL.pdf",
// "hardware.pdf", "Kavdesk.pdf", ...). A step that fails does not stop the
// routine; only starting the viewer and giving it its index report failures
// (through the message service).
class HelpService {
 public:
  // Starts a program detached: true and its process id on success.
  using Launcher = std::function<bool(const QString& program, const QStringList& args, qint64* pid)>;

  HelpService(HelpSettings settings, MessageService& messages);
  HelpService(HelpSettings settings, MessageService& messages, Launcher launcher);

  // Shows one document of the help folder. A name with a path in it (or
  // anything but a plain "*.pdf" name) is refused and nothing happens.
  void ShowHelpPage(const QString& page);
  // Makes sure the viewer runs: opens the conversation, or starts the viewer
  // and waits (bounded) for its channel, then gives it the index.
  void StartHelpViewer();
  // Gives the viewer the manual as its index.
  void SetHelpIndex();

  const QString HelpPath;
  // The process id of the viewer this program started; 0 until then.
  qint64 HelpTaskId = 0;

  HelpLinkLabel HTMLpage;
  HelpLinkLabel HTMLindex;

 private:
  bool WaitForViewer();

  HelpSettings settings_;
  MessageService& messages_;
  Launcher launch_;
};

}  // namespace kav
