// A hub on a pseudo-terminal for trying the program by hand: point a port
// of the settings store at the device it prints (Ports/Comm1=/dev/pts/N)
// and download, upload or check the hub from the program.
#include <QCoreApplication>
#include <QCommandLineParser>
#include <csignal>
#include <cstdio>
#include <thread>

#include "hubsim.h"

namespace {
// Only the signal handler sets it; the main loop checks it every 100 ms.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Simulated Ombrix hub on a pseudo-terminal"));
  p.addHelpOption();
  p.addOption({QStringLiteral("firmware"), QStringLiteral("Firmware code (29 is 1.29)."), QStringLiteral("code"), QStringLiteral("29")});
  p.addOption({QStringLiteral("model"), QStringLiteral("Model byte: 8 Hub Ulvar, 24 Hub Tresk."), QStringLiteral("byte"), QStringLiteral("8")});
  p.addOption({QStringLiteral("paced"), QStringLiteral("Take the wire time of 19200 baud.")});
  p.addOption({QStringLiteral("exec"), QStringLiteral("Answer to E: X (status window) or M (panel emulator)."),
               QStringLiteral("X|M"), QStringLiteral("X")});
  p.addOption({QStringLiteral("echo"), QStringLiteral("Echo every byte in router mode, as the drives do.")});
  p.addOption({QStringLiteral("drives"), QStringLiteral("Drive-type numbers of ports 1..8 for \"D\", such as 5,0,50."),
               QStringLiteral("list")});
  p.addOption({QStringLiteral("mv"), QStringLiteral("A drive's answer to MV, such as 3=x105A050B (repeatable)."),
               QStringLiteral("port=reply")});
  p.process(app);

  kav::sim::Behaviour b;
  // A value that is not a number reads as 0.
  b.firmwareCode = p.value(QStringLiteral("firmware")).toInt();
  b.modelByte = p.value(QStringLiteral("model")).toInt();
  b.paced = p.isSet(QStringLiteral("paced"));
  b.routerEcho = p.isSet(QStringLiteral("echo"));
  // Any value other than M, in either case, selects 'X'.
  b.execReply = p.value(QStringLiteral("exec")).toUpper() == QStringLiteral("M") ? 'M' : 'X';
  // A short run after E: panel text, lines 1 to 3 marked in turn, the
  // inputs and outputs of axis 1 and 2.
  using kav::sim::HubSimulator;
  b.afterExec = QByteArray("\x1b" "EKavdesk demo") + "\n" + "Press a key" +
                HubSimulator::Msg(254, 0, 0, 0) + HubSimulator::Msg(241, 5, 0, 3) + HubSimulator::Msg(237, 0, 0, 0) +
                HubSimulator::Msg(254, 0, 1, 0) + HubSimulator::Msg(242, 10, 0, 1) + HubSimulator::Msg(237, 0, 1, 0) +
                HubSimulator::Msg(254, 0, 2, 0);
  // Each listed number adds a zero byte and then the number: "5,0,50" gives 00 05 00 00 00 32.
  // Fewer than eight entries give a shorter "D" reply, since a non-empty driveScan is not padded.
  if (p.isSet(QStringLiteral("drives"))) {
    for (const QString& n : p.value(QStringLiteral("drives")).split(u',')) {
      b.driveScan += '\0';
      b.driveScan += static_cast<char>(n.toInt());
    }
  }
  // "3=x105A050B" gives port 3 the reply "x105A050B" and a carriage return; everything after the
  // first '=' is kept, and ports outside 1..8 are dropped silently.
  for (const QString& mv : p.values(QStringLiteral("mv"))) {
    const int port = mv.section(u'=', 0, 0).toInt();
    if (port >= 1 && port <= 8) b.mvReplies[port] = mv.section(u'=', 1).toLatin1() + '\r';
  }
  kav::sim::HubSimulator hub(b);
  if (!hub.Ok()) {
    std::fprintf(stderr, "could not open a pseudo-terminal\n");
    return 1;
  }
  // The flush makes the path appear at once even when stdout is a pipe.
  std::printf("%s\n", qPrintable(hub.DevicePath()));
  std::fflush(stdout);
  // The handlers go in only after the hub is up; either signal ends the loop, prints the summary,
  // and the hub's destructor then stops its thread.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::printf("commands seen: %d bytes, last download: %d lines%s\n", static_cast<int>(hub.Commands().size()),
              hub.LinesReceived(), hub.DownloadComplete() ? ", complete" : "");
  return 0;
}
