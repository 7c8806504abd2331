// IxoHelp: the help viewer of Kavdesk. It serves the help channel of the
// current user and shows each document it is given with the desktop's PDF
// viewer.
//
//   IxoHelp [--channel NAME] [--record FILE]
//
// --record writes every poke to FILE and opens nothing (for tests).
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "editor/help/helpprotocol.h"
#include "editor/help/viewer/viewerserver.h"
#include "editor/help/viewer/viewerwindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kav::kHelpApplication));

  QCommandLineParser cl;
  const QCommandLineOption channelOpt(QStringLiteral("channel"),
                                      QStringLiteral("Channel to serve."), QStringLiteral("name"));
  const QCommandLineOption recordOpt(QStringLiteral("record"),
                                     QStringLiteral("Record pokes instead of opening documents."),
                                     QStringLiteral("file"));
  cl.addOption(channelOpt);
  cl.addOption(recordOpt);
  cl.addHelpOption();
  cl.process(app);

  kav::HelpViewerServer server;
  kav::HelpViewerWindow window(server);
  const bool recording = cl.isSet(recordOpt);
  if (recording && !server.SetRecordFile(cl.value(recordOpt))) {
    std::fprintf(stderr, "IxoHelp: cannot write %s\n", qPrintable(cl.value(recordOpt)));
    return 1;
  }
  server.openDocument = [&](const QString& path) {
    if (recording) {
      window.show();
      window.raise();
    } else {
      window.ShowDocument(path);
    }
  };

  const QString channel =
      cl.isSet(channelOpt) ? cl.value(channelOpt) : kav::DefaultHelpChannel();
  QString error;
  if (!server.Listen(channel, &error)) {
    std::fprintf(stderr, "IxoHelp: %s\n", qPrintable(error));
    return 1;
  }
  window.show();
  return app.exec();
}
