#include <QApplication>

#include "dialogs/registerdialogs.h"
#include "editor/appwiring.h"
#include "editor/filecommandsui.h"
#include "editor/help.h"
#include "editor/helpprotocol.h"
#include "editor/pickerwiring.h"
#include "editor/printcommand.h"
#include "link/ui/programlink.h"

int main(int argc, char** argv) {
  kav::PrepareRuntimeFolder();
  QApplication qapp(argc, argv);
  kav::Application app;

  // Help documents, through the help viewer beside the program.
  kav::HelpService help(kav::DefaultHelpSettings(), app.messages);
  app.hooks.buttons[QStringLiteral("Help")] = [&help] { help.ShowHelpPage(QStringLiteral("Kavdesk.pdf")); };

  // Editing: the instruction picker, the line dialogs, insert, delete, copy.
  kav::EditingSetup editing(app.state, [&help](const QString& doc) { help.ShowHelpPage(doc); });
  kav::RegisterInstDialogs(editing.Dialogs());
  editing.InstallHooks(app.hooks, [&app] { return app.mainWindow.get(); });

  // Program files: Open and Save.
  kav::FileCommandsUi files(app.state, app.messages, nullptr, [&app] {
    return app.mainWindow ? app.mainWindow->SaveFileFolder() : QCoreApplication::applicationDirPath();
  });
  files.Install(app.hooks);

  // The printed listing.
  kav::DialogPrinterFactory printers(nullptr);
  app.hooks.buttons[QString::fromLatin1(kav::kPrintButtonName)] = [&] {
    // The listing names the file the file dialog last picked.
    kav::PrintCommand(app.state, app.messages, printers, files.dialog().FileName());
  };

  // The serial link to the hub: ports, Download and Upload.
  kav::ProgramLink link(app.state, nullptr);
  link.BindHooks(app.hooks);

  app.Start();
  editing.ConnectLimitControls(*app.mainWindow);
  return qapp.exec();
}
