#include "app/application.h"

#include <QCoreApplication>

#include "dialogs/registerdialogs.h"
#include "drives/ui/hardwaredialog.h"
#include "editor/editing/editingsetup.h"
#include "editor/help/helpservice.h"
#include "editor/mainwindow/longform.h"
#include "editor/mainwindow/mainwindowhooks.h"
#include "editor/mainwindow/startform.h"
#include "editor/print/printcommand.h"
#include "files/ui/filecommandsui.h"
#include "link/ui/programlink.h"

namespace kav {

Application::Application() : Application(Options{}) {}

Application::Application(Options options) : options_(options) {
  state_.messages = options_.messages ? options_.messages : &messageBoxes_;
}

Application::~Application() = default;

void Application::Start() {
  RunStartup([this]() -> QWidget* { return &MakeMainWindow(); }, options_.splashSeconds);
}

LongForm& Application::MakeMainWindow() {
  mainWindow_ = std::make_unique<LongForm>(state_);
  LongForm& window = *mainWindow_;
  MainWindowHooks hooks;

  // Help documents, through the help viewer beside the program.
  help_ = std::make_unique<HelpService>(DefaultHelpSettings(), state_.Messages());
  hooks.buttons[kHelpButton] = [this] { help_->ShowHelpPage(QStringLiteral("Kavdesk.pdf")); };

  // The serial link to the hub: ports, Download and Upload.
  link_ = std::make_unique<ProgramLink>(state_, &window);
  link_->BindHooks(hooks);

  // Program files: Open and Save.
  files_ = std::make_unique<FileCommandsUi>(state_, &window, [this] {
    return mainWindow_ ? mainWindow_->SaveFileFolder() : QCoreApplication::applicationDirPath();
  });
  files_->Install(hooks);

  // The printed listing; it names the file the file dialog last picked.
  printers_ = std::make_unique<DialogPrinterFactory>(&window);
  hooks.buttons[kPrintButton] = [this] {
    PrintCommand(state_, state_.Messages(), *printers_, files_->dialog().FileName());
  };

  // Editing: the instruction picker, the line dialogs, insert, delete, copy.
  editing_ = std::make_unique<EditingSetup>(
      state_, [this](const QString& doc) { help_->ShowHelpPage(doc); }, &window);
  RegisterInstDialogs(editing_->Dialogs());
  editing_->InstallHooks(hooks, [this] { return mainWindow_.get(); });

  // The drive window, opened by the Change button and the drive labels.
  hooks.openDriveWindow = DriveWindowOpener(
      state_, [this]() -> QWidget* { return mainWindow_.get(); },
      [this](const QString& doc) { help_->ShowHelpPage(doc); }, [this] { return &link_->Link().Exchange(); });

  window.Start(std::move(hooks));
  editing_->ConnectLimitControls(window);
  if (!options_.messages) messageBoxes_.SetParent(&window);
  return window;
}

}  // namespace kav
