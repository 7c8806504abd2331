#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "files/ui/qtfiledialog.h"
#include "files/ui/loadingwindow.h"

namespace kav {
namespace {

int argc = 1;
char arg0[] = "files_ui_test";
char* argv[] = {arg0, nullptr};

class FilesUiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) app = new QApplication(argc, argv);
  }
  static inline QApplication* app = nullptr;
};

TEST_F(FilesUiTest, LoadingWindowShowsItsNoticeWithoutBlocking) {
  LoadingWindow w;
  EXPECT_EQ(w.objectName(), QStringLiteral("Loading"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Open"));
  auto* icon = w.findChild<QLabel*>(QStringLiteral("diskicon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->pixmap().isNull());
  bool found = false;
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

}  // namespace
}  // namespace kav
