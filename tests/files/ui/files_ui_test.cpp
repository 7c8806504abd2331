/*
 * Tests the Qt side of opening and saving files: the non-modal loading notice, and QtFileDialog,
 * which turns a FileDialog::Request into QFileDialog settings and returns the chosen path. Each
 * dialog test arms a zero-delay single-shot timer before calling Run. Run only returns once the
 * dialog closes, so the timer fires inside the dialog's own event loop, inspects and drives the
 * dialog, and its accept or reject is what lets Run return. The last test points HOME and
 * XDG_CONFIG_HOME at temporary folders to control where the first dialog opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "files/ui/qtfiledialog.h"
#include "files/ui/loadingwindow.h"

namespace kav {
namespace {

class FilesUiTest : public ::testing::Test {};

// Sets an environment variable for the life of the object.
class EnvGuard {
 public:
  // had_ is read before the variable is overwritten, so the destructor can tell an unset variable
  // from one set to an empty value and restore exactly that state.
  EnvGuard(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    old_ = qgetenv(name);
    qputenv(name, value);
  }
  ~EnvGuard() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; every use here passes a string
  // literal.
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST_F(FilesUiTest, LoadingWindowShowsItsNoticeWithoutBlocking) {
  LoadingWindow w;
  EXPECT_EQ(w.objectName(), QStringLiteral("Loading"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Open"));
  auto* icon = w.findChild<QLabel*>(QStringLiteral("diskicon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->pixmap().isNull());
  bool found = false;
  // The notice label is found by its text rather than by an object name, so any QLabel child
  // carrying that text passes.
  for (QLabel* l : w.findChildren<QLabel*>()) found = found || l->text() == QStringLiteral("Loading file from disk...");
  EXPECT_TRUE(found);
  w.ShowLoading();  // returns at once
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isModal());
  w.HideLoading();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FilesUiTest, FileDialogTakesTheCommandsRequest) {
  QTemporaryDir dir;
  QtFileDialog files(nullptr, [&] { return dir.path(); });
  FileDialog::Request save;
  save.save = true;
  save.filter = QString::fromLatin1(FileCommands::kSaveFilter);
  save.defaultExt = QStringLiteral("omx");
  save.confirmOverwrite = true;

  // The user types a name without extension and accepts.
  QTimer::singleShot(0, [&] {
    QFileDialog& d = files.Dialog();
    EXPECT_EQ(d.objectName(), QStringLiteral("SaveFile"));
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("Ombrix Files (*.OMX *.omx)")});
    EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
    d.selectFile(QStringLiteral("prog"));
    static_cast<QDialog&>(d).accept();  // as the Save button does
  });
  // The user typed only "prog"; the expected path shows defaultExt being appended and the name
  // resolved against the starting folder the lambda supplies.
  EXPECT_EQ(files.Run(save), QDir(dir.path()).filePath(QStringLiteral("prog.omx")));

  FileDialog::Request open;
  open.filter = QString::fromLatin1(FileCommands::kOpenFilter);
  open.filterIndex = 1;
  open.defaultExt = QStringLiteral("omx");
  QTimer::singleShot(0, [&] {
    QFileDialog& d = files.Dialog();
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d.selectedNameFilter(), QStringLiteral("Ombrix Hub Files (*.OMX *.omx)"));
    EXPECT_EQ(d.nameFilters().size(), 2);
    d.reject();
  });
  EXPECT_TRUE(files.Run(open).isEmpty()) << "Cancel gives no name";
}

// The first Open or Save starts in the user's documents folder (the home
// folder without one), never in the program's own folder, which a new build
// replaces; after that the dialog stays where the user last picked a file.
TEST_F(FilesUiTest, FileDialogStartsInTheDocumentsFolderThenFollowsTheUser) {
  for (const bool withDocuments : {true, false}) {
    QTemporaryDir home;
    QTemporaryDir config;  // no user-dirs file names another documents folder
    // Both guards are declared after the temporary folders, so the variables are restored before
    // those folders are deleted at the end of each iteration.
    const EnvGuard homeVar("HOME", QFile::encodeName(home.path()));
    const EnvGuard configVar("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    if (withDocuments) {
      ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    }
    const QString first = withDocuments ? QDir(home.path()).filePath(QStringLiteral("Documents")) : home.path();
    EXPECT_EQ(FirstFileFolder(), first);

    QtFileDialog files(nullptr);
    EXPECT_EQ(files.Dialog().directory(), QDir(first)) << withDocuments;
    EXPECT_NE(files.Dialog().directory(), QDir(QCoreApplication::applicationDirPath()));

    QTemporaryDir other;
    FileDialog::Request save;
    save.save = true;
    save.filter = QString::fromLatin1(FileCommands::kSaveFilter);
    save.defaultExt = QStringLiteral("omx");
    QTimer::singleShot(0, [&] {
      QFileDialog& d = files.Dialog();
      EXPECT_EQ(d.directory(), QDir(first));
      d.setDirectory(other.path());
      d.selectFile(QStringLiteral("prog"));
      static_cast<QDialog&>(d).accept();
    });
    // Moving the dialog to another folder before accepting must both place the file there and
    // become the start folder of the next Run on the same object.
    EXPECT_EQ(files.Run(save), QDir(other.path()).filePath(QStringLiteral("prog.omx")));
    FileDialog::Request open;
    open.filter = QString::fromLatin1(FileCommands::kOpenFilter);
    QTimer::singleShot(0, [&] {
      EXPECT_EQ(files.Dialog().directory(), QDir(other.path()));
      files.Dialog().reject();
    });
    // The result is not checked; this Run only lets the timer verify the folder the dialog
    // reopened in.
    files.Run(open);
  }
}

}  // namespace
}  // namespace kav
