#pragma once
class QObject;

namespace kav {

class EditingSetup;
class FileCommandsUi;
class HubLink;
class LineEditFlow;
class LongForm;
class ProgramLink;
struct AppState;

// How the main window's signals reach the parts of the program. Only the
// application object (and tests that put a part over a real main window) use
// these. Each connection ends with `context`, which must not outlive the part.

// The serial port's side: opening at start-up, the port options, storing the
// port, the hub command on closing, and Upload.
void ConnectPort(LongForm& window, HubLink& link, QObject* context);
// ConnectPort, plus Download, Execute, the terminal (Ctrl+T) and the reset of
// the receive state at start-up.
void ConnectLink(LongForm& window, ProgramLink& link, QObject* context);
// Open and Save.
void ConnectFiles(LongForm& window, FileCommandsUi& files, QObject* context);
// The listing's icon click and drag.
void ConnectListing(LongForm& window, LineEditFlow& flow, QObject* context);
// The limit list and box: their events run the limit-branch handlers.
void ConnectLimitControls(LongForm& window, AppState& st, QObject* context);
// Both of the above for the program's editing parts.
void ConnectEditing(LongForm& window, EditingSetup& editing, QObject* context);

}  // namespace kav
