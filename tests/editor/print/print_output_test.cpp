// The Print command end to end: the print dialog's options and Cancel, a
// program with one line of each type printed to a PDF file and read back
// with pdftotext, page breaks, the file name the header gives, and the
// reports of a failing printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QAbstractButton>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "defaultstate.h"
#include "files/ui/qtfiledialog.h"
#include "editor/print/printcommand.h"
#include "editor/print/printoutput.h"
#include "editor/print/printtext.h"
#include "model/appstate.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

// Prints to a PDF file without a dialog.
class PdfPrinters : public PrinterFactory {
 public:
  explicit PdfPrinters(QString path) : path_(std::move(path)) {}
  PrinterChoice Choose() override {
    ++asked;
    PrinterChoice c;
    c.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    c.printer->setOutputFormat(QPrinter::PdfFormat);
    c.printer->setOutputFileName(path_);
    return c;
  }
  int asked = 0;

 private:
  QString path_;
};

class FixedChoice : public PrinterFactory {
 public:
  explicit FixedChoice(QString error) : error_(std::move(error)) {}
  PrinterChoice Choose() override { return PrinterChoice{nullptr, error_}; }

 private:
  QString error_;
};

// One line of each type that prints, inside a Repeat, with a gap, a
// two-digit and a three-digit line number.
AppState ProgramOfEveryType() {
  AppState st;
  test::DefaultState(st);
  st.Axes.UseUnits[0] = kFalse;
  st.FileName = QStringLiteral("/tmp/every type.omx");
  const int16_t types[] = {kRepeat, kFeedLength, kFeedReturn, kFeedSensor, kFeedSensorReturn,
                           kWaitTime, kWaitInput, kGoTo, kSetOutput, kIfInput, kSeekHome,
                           kComment, kMMIPrompt, kFeedPosition, kMotorOnOff, kSetPosition,
                           kFollowKnob, kSetCurrent, kIfInputMulti, kFeedSetOutput,
                           kFeedLengthSpeedChange, kWaitInputMulti, kFeedSensorSafety, kResetLoop,
                           kLearnPosition, kCall, kReturn, kIfMoving, kStartStop, kEndRepeat};
  int line = 0;
  for (int16_t t : types) {
    ProgLine& r = st.Prog[static_cast<size_t>(line)];
    r.InstType = t;
    r.FeedDist = 20000;
    r.FeedDist2 = 5000;
    r.FeedSpeed = 3;
    r.FeedSpeed2 = 0.5f;
    r.ReturnSpeed = 2;
    r.AccelRate = r.DecelRate = 100;
    r.Duration = 150;
    r.GotoLine = 99;
    r.RepeatCount = 10;
    r.MsgText = QStringLiteral("Press ENTER");
    r.CareMask = 5;
    r.LevelMask = 1;
    r.AndInputs = kTrue;
    r.Amps = 1.5f;
    r.SubType = t == kStartStop ? 3 : 0;
    r.EntryScale = 1;
    r.HiLimit = 100;
    r.HiLimitFrac = r.LoLimit = r.LoLimitFrac = 0;
    line += line == 8 ? 3 : 1;  // lines 10 and 11 stay empty
  }
  st.Prog[150] = st.Prog[1];
  return st;
}

// The words of the text, in order: blanks of any length and line ends are
// all one separator, so the comparison does not depend on the spacing the
// PDF reader infers from a proportional font, nor on where a long line was
// wrapped.
QStringList Words(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QString PdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PrintToPdf, EveryLineTypeReadsBackInOrder) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      << "pdftotext (poppler-utils) is needed to read the printed PDF";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));

  AppState st = ProgramOfEveryType();
  const AppState before = st;
  ScriptedMessages messages;
  PdfPrinters printers(pdf);
  PrintCommand(st, messages, printers, st.FileName);

  EXPECT_EQ(printers.asked, 1);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(st.Prog == before.Prog && st.Axes == before.Axes);

  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty()) << "no text came back from " << pdf.toStdString();
  const QStringList expected = PrintListing(st, st.FileName);
  EXPECT_EQ(Words(text), Words(expected.join(QLatin1Char('\n'))))
      << text.toStdString();

  // Spot checks of whole lines (blanks collapsed).
  auto collapse = [](QString s) { return s.simplified(); };
  const QStringList pdfLines = [&] {
    QStringList l;
    for (const QString& s : text.split(QLatin1Char('\n'))) l << collapse(s);
    return l;
  }();
  for (const char* want : {"Ombrix Hub Program Listing", "Filename: /tmp/every type.omx",
                           "1 Repeat 10 times", "2 Axis 1: Feed to Length(cw) 20,000 steps, "
                           "V=3.000 rev/sec, A=100 rev/s/s, D=100 rev/s/s",
                           "14 Comment: \"Press ENTER\"", "15 MMI: Dist1(steps) = entry * 1",
                           "Upper limit = 100 . Lower limit = 0 .", "151 Axis 1: Feed to Length(cw) "
                           "20,000 steps, V=3.000 rev/sec, A=100 rev/s/s, D=100 rev/s/s"}) {
    EXPECT_TRUE(pdfLines.contains(QString::fromUtf8(want))) << want;
  }
}

TEST(PrintToPdf, LongProgramBreaksIntoPagesWithoutLosingLines) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
  AppState st = ProgramOfEveryType();
  for (int i = 0; i < kLineCount; ++i) {
    st.Prog[static_cast<size_t>(i)] = st.Prog[static_cast<size_t>(1 + i % 3)];  // 1- and 2-line moves
  }
  ScriptedMessages messages;
  PdfPrinters printers(pdf);
  PrintCommand(st, messages, printers, st.FileName);
  EXPECT_TRUE(messages.shown().empty());

  const QString text = PdfText(pdf);
  EXPECT_GE(text.count(QLatin1Char('\f')), 3) << "expected several pages";
  EXPECT_EQ(Words(text), Words(PrintListing(st, st.FileName).join(QLatin1Char('\n'))));
}

TEST(PrintCommandFlow, CancelAndFailuresAreReportedAtMostOnce) {
  AppState st = ProgramOfEveryType();
  struct Case {
    const char* name;
    std::function<std::unique_ptr<PrinterFactory>()> factory;
    QString message;  // empty: no message
  };
  const Case cases[] = {
      {"cancelled dialog", [] { return std::make_unique<FixedChoice>(QString()); }, QString()},
      {"no printer", [] { return std::make_unique<FixedChoice>(QString::fromLatin1(kNoPrinterText)); },
       QString::fromLatin1(kNoPrinterText)},
      {"document cannot start",
       [] { return std::make_unique<PdfPrinters>(QStringLiteral("/nonexistent-dir/x/listing.pdf")); },
       PrintFailureText(PrintFailure::CannotStart)},
  };
  for (const Case& c : cases) {
    ScriptedMessages messages;
    auto factory = c.factory();
    PrintCommand(st, messages, *factory, st.FileName);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.shown().empty()) << c.name;
    } else {
      ASSERT_EQ(messages.shown().size(), 1u) << c.name;
      EXPECT_EQ(messages.shown()[0].text, c.message) << c.name;
      EXPECT_EQ(messages.shown()[0].title, QString::fromLatin1(kPrintErrorTitle)) << c.name;
    }
  }
}

// The header names the file last picked in the main window's file dialog,
// not the caption's name: Clear and a damaged file reset the caption to
// "untitled", but not the dialog; a cancelled dialog leaves no name.
TEST(PrintFileName, NamesTheFileLastPickedInTheFileDialog) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtFileDialog files(nullptr, [&] { return dir.path(); });
  // Answers the next showing of the dialog: picks `name` in the dialog's
  // folder, or cancels when it is empty.
  auto answer = [&](bool save, const QString& name) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      poll.stop();
      if (name.isEmpty()) {
        d->reject();
      } else {
        // Typed into the name box, as the user does, and OK.
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        static_cast<QDialog*>(d)->accept();
      }
    });
    poll.start(10);
    QTimer::singleShot(10000, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();  // never hang
    });
    FileDialog::Request r;
    r.save = save;
    r.filter = QStringLiteral("Ombrix Files|*.OMX");
    r.defaultExt = QStringLiteral("omx");
    return files.Run(r);
  };

  EXPECT_EQ(files.FileName(), QString()) << "nothing picked yet";
  {
    QFile old(dir.filePath(QStringLiteral("old.omx")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  }
  struct Step {
    const char* what;
    bool save;
    QString pick;  // empty: cancel
    QString held;  // what the dialog holds afterwards
  };
  const Step steps[] = {
      {"opened", false, QStringLiteral("old.omx"), dir.filePath(QStringLiteral("old.omx"))},
      {"saved", true, QStringLiteral("cutter.omx"), dir.filePath(QStringLiteral("cutter.omx"))},
      {"open cancelled", false, QString(), QString()},
      {"saved without extension", true, QStringLiteral("press"), dir.filePath(QStringLiteral("press.omx"))},
  };
  for (const Step& s : steps) {
    answer(s.save, s.pick);
    QCoreApplication::processEvents();  // the dialog's folder view may catch up
    EXPECT_EQ(files.FileName().toStdString(), s.held.toStdString()) << s.what;
  }

  // The Print command prints that name whatever the caption shows.
  AppState st = ProgramOfEveryType();
  st.FileName.clear();  // as after Clear
  const QString pdf = dir.filePath(QStringLiteral("named.pdf"));
  ScriptedMessages messages;
  PdfPrinters printers(pdf);
  PrintCommand(st, messages, printers, files.FileName());
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.simplified().contains(QStringLiteral("Filename: ") + steps[3].held))
      << text.left(300).toStdString();
}

// The real dialog: shown with no page range, no selection and no printing
// to a file; Cancel gives no printer and no error.
class TestDialogPrinters : public DialogPrinterFactory {
 public:
  explicit TestDialogPrinters(bool have) : have_(have) {}

 protected:
  bool HavePrinter() const override { return have_; }

 private:
  bool have_;
};

TEST(PrintDialog, OffersNoRangeSelectionOrFileAndCancelEndsQuietly) {
  TestDialogPrinters printers(true);
  bool seen = false;
  QAbstractPrintDialog::PrintDialogOptions options;
  QStringList choices;  // every entry of the dialog's lists
  QStringList pageChoices;  // choices of pages the user can see and pick
  bool expanded = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    if (!expanded) {
      // The page choices sit behind the dialog's "Options" button.
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->text().contains(QStringLiteral("Options")) && b->isVisibleTo(d)) b->click();
      expanded = true;
      return;
    }
    seen = true;
    options = d->options();
    for (QComboBox* box : d->findChildren<QComboBox*>()) {
      for (int i = 0; i < box->count(); ++i) choices << box->itemText(i);
    }
    for (QAbstractButton* b : d->findChildren<QRadioButton*>()) {
      const QString text = b->text().remove(QLatin1Char('&'));
      if (b->isVisibleTo(d) && b->isEnabled() &&
          (text.contains(QStringLiteral("page"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("selection"), Qt::CaseInsensitive)))
        pageChoices << text;
    }
    d->reject();
  });
  poll.start(10);
  QTimer::singleShot(10000, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();  // never hang
  });
  const PrinterChoice choice = printers.Choose();
  poll.stop();

  ASSERT_TRUE(seen) << "the print dialog was not shown";
  EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintToFile));
  EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintPageRange));
  EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintSelection));
  EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
  EXPECT_TRUE(pageChoices.isEmpty()) << pageChoices.join(QStringLiteral(", ")).toStdString();
  // Printing to a file is not offered among the printers either.
  for (const QString& c : choices) {
    EXPECT_FALSE(c.contains(QStringLiteral("File"), Qt::CaseInsensitive)) << c.toStdString();
  }
  EXPECT_EQ(choice.printer, nullptr);
  EXPECT_TRUE(choice.error.isEmpty());

  TestDialogPrinters none(false);
  const PrinterChoice noPrinter = none.Choose();
  EXPECT_EQ(noPrinter.printer, nullptr);
  EXPECT_EQ(noPrinter.error, QString::fromLatin1(kNoPrinterText));
}

TEST(PrintLayout, LongLinesAreWrappedToThePageWidth) {
  const auto chars = [](const QString& s) { return static_cast<double>(s.size()); };
  struct Case {
    const char* line;
    double width;
    QStringList want;
  };
  const Case cases[] = {
      {"fits exactly", 12, {"fits exactly"}},
      {"  break at the last blank", 16, {"  break at the", "  last blank"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"    indented words here", 12, {"    indented", "    words", "    here"}},
      // Leading blanks that leave no room for text are dropped.
      {"      abcdefgh", 5, {"abcde", "fgh"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitToWidth(QString::fromLatin1(c.line), c.width, chars), c.want) << c.line;
  }
}

}  // namespace
}  // namespace kav
