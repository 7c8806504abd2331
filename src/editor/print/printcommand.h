#pragma once
#include <QAbstractPrintDialog>
#include <QString>
#include <memory>

#include "editor/print/printoutput.h"
#include "model/appstate.h"
#include "model/messages.h"

class QPrinter;
class QWidget;

namespace kav {

// What the Print command gets from the user: a printer set up for the
// listing, or nothing.
struct PrinterChoice {
  std::unique_ptr<QPrinter> printer;  // null: nothing is printed
  QString error;                      // why no printer could be offered; empty when cancelled
};

// Where the Print command gets its printer. The program asks the user in the
// print dialog; tests hand over a PDF printer.
class PrinterFactory {
 public:
  virtual ~PrinterFactory() = default;
  virtual PrinterChoice Choose() = 0;
};

// The options of the print dialog: no page range, no selection and no
// printing to a file.
QAbstractPrintDialog::PrintDialogOptions ListingPrintDialogOptions();

// Shows the print dialog (modal) for a printer of the system.
class DialogPrinterFactory : public PrinterFactory {
 public:
  explicit DialogPrinterFactory(QWidget* parent = nullptr) : parent_(parent) {}
  PrinterChoice Choose() override;

 protected:
  // Whether the system offers any printer at all.
  virtual bool HavePrinter() const;

 private:
  QWidget* parent_;
};

inline constexpr const char* kPrintErrorTitle = "Print Error";
inline constexpr const char* kNoPrinterText =
    "No printer is installed.  The program listing cannot be printed.";

// The text of a printing failure, empty for PrintFailure::None.
QString PrintFailureText(PrintFailure failure);

// The PrintButton's command: asks for the printer (Cancel ends quietly),
// yields to the event loop once, then prints the header, the hardware section
// and every program line. A failure of the printer is reported once through
// messages. Nothing of the state changes.
//
// saveFileName is the name the main window's file dialog (SaveFile) holds:
// the program file last picked for opening or saving; empty prints
// "untitled".
void PrintCommand(const AppState& state, MessageService& messages, PrinterFactory& printers,
                  const QString& saveFileName);

}  // namespace kav
