/*
 * Connects the main window's signals to the link, file, listing and limit-branch handlers. Each
 * connection is a lambda that captures its handler by reference. Every connection names the passed
 * context object as its receiver, so deleting that object cuts them all at once, and the captured
 * objects must live until then. The broader functions call the narrower ones: ConnectLink runs
 * ConnectPort on the link's HubLink, and ConnectEditing runs ConnectListing and
 * ConnectLimitControls on the editing setup's flow and state.
 */
#include "app/wiring.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "editor/editing/editingsetup.h"
#include "editor/editing/limitbranch.h"
#include "editor/mainwindow/longform.h"
#include "files/ui/filecommandsui.h"
#include "link/ui/programlink.h"

namespace kav {

void ConnectPort(LongForm& window, HubLink& link, QObject* context) {
  QObject::connect(&window, &LongForm::portOpenRequested, context, [&link] { link.StartComm(); });
  QObject::connect(&window, &LongForm::portSelected, context, [&link](int index) { link.SelectPort(index); });
  QObject::connect(&window, &LongForm::portStoreRequested, context, [&link] { link.StorePort(); });
  QObject::connect(&window, &LongForm::hubCommandRequested, context,
                   [&link](const QByteArray& command) { link.SendCommand(command); });
  QObject::connect(&window, &LongForm::uploadClicked, context, [&link] { link.Upload(); });
}

void ConnectLink(LongForm& window, ProgramLink& link, QObject* context) {
  // Run() is called each time the signal fires, not once when connecting.
  QObject::connect(&window, &LongForm::linkResetRequested, context, [&link] { link.Run().ResetReceiveState(); });
  // The port signals, Upload among them, go to the HubLink inside ProgramLink. Download stays on
  // ProgramLink itself.
  ConnectPort(window, link.Link(), context);
  QObject::connect(&window, &LongForm::downloadClicked, context, [&link] { link.Download(); });
  QObject::connect(&window, &LongForm::executeClicked, context, [&link] { link.Run().Execute(); });
  QObject::connect(&window, &LongForm::terminalRequested, context, [&link] { link.Run().OpenTerminal(); });
}

void ConnectFiles(LongForm& window, FileCommandsUi& files, QObject* context) {
  QObject::connect(&window, &LongForm::loadClicked, context, [&files] { files.commands().Open(); });
  QObject::connect(&window, &LongForm::saveClicked, context, [&files] { files.commands().Save(); });
}

void ConnectListing(LongForm& window, LineEditFlow& flow, QObject* context) {
  QObject::connect(&window, &LongForm::iconClicked, context,
                   [&flow](int row, bool shift) { flow.IconClicked(row, shift); });
  QObject::connect(&window, &LongForm::lineDragged, context, [&flow](int from, int to) { flow.LineDragged(from, to); });
}

void ConnectLimitControls(LongForm& window, AppState& st, QObject* context) {
  // The list's current index is read when the signal fires, not when connecting.
  QObject::connect(&window, &LongForm::LimitListClicked, context,
                   [&st, &window] { LimitListClicked(st, window.LimitList().currentIndex()); });
  QObject::connect(&window, &LongForm::LimitBranchGotFocus, context, [&window] {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, &window.LimitBranch(), [&window] { window.LimitBranch().selectAll(); });
  });
  QObject::connect(&window, &LongForm::LimitBranchLostFocus, context,
                   [&st, &window] { LimitBranchLostFocus(st, window.LimitBranch().text()); });
}

void ConnectEditing(LongForm& window, EditingSetup& editing, QObject* context) {
  // The listing and the limit controls are wired against the same EditingSetup, through its flow
  // and its state.
  ConnectListing(window, editing.Flow(), context);
  ConnectLimitControls(window, editing.State(), context);
}

}  // namespace kav
