#include "app/application.h"
#include "app/wiring.h"

#include <QApplication>

#include "dialogs/registerdialogs.h"
#include "drives/ui/hardwaredialog.h"
#include "editor/editing/editingsetup.h"
#include "editor/help/helpservice.h"
#include "editor/mainwindow/longform.h"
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
  wiring_ = std::make_unique<QObject>();
  QObject* wiring = wiring_.get();

  // Help documents, through the help viewer beside the program.
  help_ = std::make_unique<HelpService>(DefaultHelpSettings(), state_.Messages());
  QObject::connect(&window, &LongForm::helpClicked, wiring,
                   [this] { help_->ShowHelpPage(QStringLiteral("Kavdesk.pdf")); });

  // The serial link to the hub: ports, Download, Upload, Execute, terminal.
  link_ = std::make_unique<ProgramLink>(state_, &window);
  ConnectLink(window, *link_, wiring);

  // Program files: Open and Save.
  files_ = std::make_unique<FileCommandsUi>(state_, &window);
  ConnectFiles(window, *files_, wiring);

  // The printed listing; it names the file the file dialog last picked.
  printers_ = std::make_unique<DialogPrinterFactory>(&window);
  QObject::connect(&window, &LongForm::printClicked, wiring, [this] {
    PrintCommand(state_, state_.Messages(), *printers_, files_->dialog().FileName());
  });

  // Editing: the instruction picker, the line dialogs, insert, delete, copy.
  editing_ = std::make_unique<EditingSetup>(
      state_, [this](const QString& doc) { help_->ShowHelpPage(doc); }, &window,
      RowMarks{[&window](int line, int type) { window.ShowPressedIcon(line, type); },
               [&window](int line) { window.HighlightDesc(line); }});
  RegisterInstDialogs(editing_->Dialogs());
  ConnectEditing(window, *editing_, wiring);

  // The drive window, opened by the Change button and the drive labels.
  driveWindow_ = std::make_unique<DriveWindow>(
      state_, &window, [this](const QString& doc) { help_->ShowHelpPage(doc); },
      [this] { return &link_->Link().Exchange(); });
  QObject::connect(&window, &LongForm::driveWindowRequested, wiring, [this] { driveWindow_->Show(); });

  // Quit and closing end the program at once.
  QObject::connect(&window, &LongForm::endRequested, wiring, [] {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
  });

  window.Start();
  if (!options_.messages) messageBoxes_.SetParent(&window);
  return window;
}

}  // namespace kav
