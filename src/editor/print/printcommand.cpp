/*
 * Runs the Print command: a printer is chosen in a print dialog cut down to whole-listing
 * printing, the listing is built as text lines and written to the printer, and any failure is
 * reported through the message service. PrintCommand calls PrinterFactory::Choose, then
 * PrintListing, then WriteListing, and turns a PrintFailure into text with PrintFailureText.
 * DialogPrinterFactory checks for installed printers before showing ListingPrintDialog, and a null
 * printer ends the command with or without a message.
 */
#include "editor/print/printcommand.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "editor/print/printoutput.h"
#include "editor/print/printtext.h"
#include "gui/delay.h"

namespace kav {

QAbstractPrintDialog::PrintDialogOptions ListingPrintDialogOptions() {
  // Only the page-size and collate controls are enabled; every other option stays off.
  return QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies;
}

ListingPrintDialog::ListingPrintDialog(QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent) {
  setObjectName(QStringLiteral("PrintDialog"));
  setOptions(ListingPrintDialogOptions());
}

void ListingPrintDialog::setVisible(bool visible) {
  QPrintDialog::setVisible(visible);
  // The children are looked up only after the base class has shown the dialog; a name that is not
  // found is skipped.
  if (!visible) return;
  // The page choices of the toolkit's dialog (all, range, pages, current
  // page, selection, odd/even) sit in one group.
  for (const char* name : {"gbPrintRange", "printRange", "pagesRadioButton", "pagesLineEdit",
                           "printCurrentPage", "printSelection"}) {
    if (auto* w = findChild<QWidget*>(QLatin1String(name))) {
      w->setEnabled(false);
      w->hide();
    }
  }
}

bool DialogPrinterFactory::HavePrinter() const {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrinterChoice DialogPrinterFactory::Choose() {
  PrinterChoice choice;
  // Without printers the error text is set and no dialog opens; cancelling leaves both fields
  // empty, which PrintCommand treats as a quiet end.
  if (!HavePrinter()) {
    choice.error = QString::fromLatin1(kNoPrinterText);
    return choice;
  }
  // HighResolution sets the printer to the device's full resolution.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPrintRange(QPrinter::AllPages);
  ListingPrintDialog dialog(printer.get(), parent_);
  if (dialog.exec() != QDialog::Accepted) return choice;  // cancelled: nothing, no message
  // Whatever the dialog left, the whole listing is printed.
  printer->setPrintRange(QPrinter::AllPages);
  printer->setPageRanges(QPageRanges());
  choice.printer = std::move(printer);
  return choice;
}

QString PrintFailureText(PrintFailure failure) {
  switch (failure) {
    case PrintFailure::None:
      return QString();
    case PrintFailure::CannotStart:
      return QStringLiteral("The printer could not start the program listing.  Nothing was printed.");
    case PrintFailure::PageBreak:
      return QStringLiteral(
          "The printer could not start a new page of the program listing.  The printout is "
          "incomplete.");
    case PrintFailure::CannotFinish:
      return QStringLiteral(
          "The printer could not finish the program listing.  The printout may be incomplete.");
  }
  // Reached only for a value outside the enumeration.
  return QString();
}

void PrintCommand(const AppState& state, MessageService& messages, PrinterFactory& printers,
                  const QString& saveFileName) {
  PrinterChoice choice = printers.Choose();
  if (!choice.printer) {
    // An empty error means the user cancelled, so nothing is shown.
    if (!choice.error.isEmpty()) {
      messages.Show(choice.error, QString::fromLatin1(kPrintErrorTitle), MsgButtons::Ok,
                    MsgIcon::Exclamation);
    }
    return;
  }
  // Let the dialog's area repaint before the document is written.
  YieldToEvents();

  // The listing text is built only after the printer is known and the event loop has run once.
  const QStringList lines = PrintListing(state, saveFileName);
  choice.printer->setDocName(QStringLiteral("Ombrix Hub Program Listing"));
  const PrintFailure failure = WriteListing(*choice.printer, lines);
  // At most one message is shown, whichever stage failed.
  if (failure != PrintFailure::None) {
    messages.Show(PrintFailureText(failure),
                  QString::fromLatin1(kPrintErrorTitle), MsgButtons::Ok, MsgIcon::Exclamation);
  }
}

}  // namespace kav
