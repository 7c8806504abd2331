#include "editor/print/printcommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "editor/print/printoutput.h"
#include "editor/print/printtext.h"

namespace kav {

QAbstractPrintDialog::PrintDialogOptions ListingPrintDialogOptions() {
  return QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies;
}

bool DialogPrinterFactory::HavePrinter() const {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrinterChoice DialogPrinterFactory::Choose() {
  PrinterChoice choice;
  if (!HavePrinter()) {
    choice.error = QString::fromLatin1(kNoPrinterText);
    return choice;
  }
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(printer.get(), parent_);
  dialog.setOptions(ListingPrintDialogOptions());
  if (dialog.exec() != QDialog::Accepted) return choice;  // cancelled: nothing, no message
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
  return QString();
}

void PrintCommand(const AppState& state, MessageService& messages, PrinterFactory& printers,
                  const QString& saveFileName) {
  PrinterChoice choice = printers.Choose();
  if (!choice.printer) {
    if (!choice.error.isEmpty()) {
      messages.Show(choice.error, QString::fromLatin1(kPrintErrorTitle), MsgButtons::Ok,
                    MsgIcon::Exclamation);
    }
    return;
  }
  // Let the dialog's area repaint before the document is written.
  QCoreApplication::processEvents();

  const QStringList lines = PrintListing(state, saveFileName);
  choice.printer->setDocName(QStringLiteral("Ombrix Hub Program Listing"));
  const PrintFailure failure = WriteListing(*choice.printer, lines);
  if (failure != PrintFailure::None) {
    messages.Show(PrintFailureText(failure),
                  QString::fromLatin1(kPrintErrorTitle), MsgButtons::Ok, MsgIcon::Exclamation);
  }
}

}  // namespace kav
