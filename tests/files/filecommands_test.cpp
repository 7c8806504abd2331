/*
 * Drives FileCommands' save and open commands against a temporary folder, using a dialog that
 * returns queued names, a message object whose answers are queued, and a recording view that logs
 * each redraw call in order. Each test builds its commands through Commands(), which wires the
 * fixture's shared state, messages, dialog, loading notice and a yield hook; the loading notice
 * and the hook write into the view's own log, so one list shows the order of loading notices,
 * yields and redraws. Tests check file contents against ProgramFile::Write, the state fields a
 * save or open may change, and the messages shown on cancel, failure or damaged input.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <deque>
#include <sys/resource.h>
#include <unistd.h>

#include "files/filecommands.h"
#include "files/programfile.h"
#include "model/lineclass.h"
#include "model/version.h"
#include "defaultstate.h"
#include "recordingview.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

// Run returns the next queued file name, or an empty string once the queue is empty, which the
// commands take as a cancelled dialog; every request is kept so tests can check filters and flags.
class ScriptedDialog : public FileDialog {
 public:
  QString Run(const Request& r) override {
    requests.push_back(r);
    if (names.empty()) return {};
    QString n = names.front();
    names.pop_front();
    return n;
  }
  std::deque<QString> names;
  std::vector<Request> requests;
};

// Writes into the same list as the view log, so loading notices can be checked in order against
// redraw calls and yields.
class RecordingLoading : public LoadingNotice {
 public:
  explicit RecordingLoading(QStringList& calls) : calls_(calls) {}
  void ShowLoading() override { calls_ << QStringLiteral("loading show"); }
  void HideLoading() override { calls_ << QStringLiteral("loading hide"); }

 private:
  // A reference: the list must live as long as this object, which the fixture keeps by declaring
  // the view before it.
  QStringList& calls_;
};

class FileCommandsTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Stops the test if the temporary folder could not be created, since every path below lives in
    // it.
    ASSERT_TRUE(dir.isValid());
    test::DefaultState(st);
    // Redraw calls made by the commands land in the recording view.
    st.view = &view;
  }
  FileCommands Commands() {
    FileCommands::Hooks hooks;
    // The yield hook logs into the view log too, so its place between loading notices and redraws
    // is visible.
    hooks.yieldEvents = [this] { view.log << QStringLiteral("yield"); };
    // A new FileCommands on each call, all sharing the fixture's state, messages, dialog and
    // loading notice.
    return FileCommands(st, msgs, dialog, loading, hooks);
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  static QByteArray Contents(const QString& path) {
    QFile f(path);
    // An absent or unreadable file reads as <missing>, so comparing before and after also proves
    // that no file was created.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static void Put(const QString& path, const QByteArray& text) {
    QFile f(path);
    // On failure ASSERT returns from Put, and the test fails there.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // A program with something in every area the file carries.
  void FillProgram() {
    st.Prog[0].InstType = kRepeat;
    st.Prog[1].InstType = kFeedLength;
    st.Prog[1].FeedDist = 4321;
    st.Prog[2].InstType = kEndRepeat;
    st.Prog[3].InstType = kComment;
    st.Prog[3].MsgText = QStringLiteral("Start, then stop");
    st.Axes.DriveModel[1] = 26;
    st.Axes.AxisName[1] = QStringLiteral("Feeder");
    st.HubModel = 1;
    st.LimitListIndex = 1;
    // Expected back as LimitBranchLine 37 after an open reads the file.
    st.LimitBranchText = QStringLiteral("37");
    st.PortIndex = 2;
  }

  QTemporaryDir dir;
  AppState st;
  test::RecordingView view{st};
  ScriptedMessages msgs;
  ScriptedDialog dialog;
  // Declared after view, so view.log exists when this reference to it is bound.
  RecordingLoading loading{view.log};
};

TEST_F(FileCommandsTest, SaveWritesTheProgramAndNamesIt) {
  FillProgram();
  st.ProgChanged = kTrue;
  const QString path = Path(QStringLiteral("prog.omx"));
  // An older file at the path shows the save overwrites it, with confirmOverwrite set in the
  // request.
  Put(path, "an older program");
  dialog.names.push_back(path);
  Commands().Save();

  ASSERT_EQ(dialog.requests.size(), 1u);
  const auto& r = dialog.requests[0];
  EXPECT_TRUE(r.save);
  EXPECT_EQ(r.filter, QStringLiteral("Ombrix Files|*.OMX"));
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(r.defaultExt, QStringLiteral("omx"));
  EXPECT_TRUE(r.confirmOverwrite);
  // The file holds exactly what ProgramFile::Write produces from the state.
  EXPECT_EQ(Contents(path), ProgramFile::Write(st));
  EXPECT_EQ(st.ProgChanged, kFalse);
  EXPECT_EQ(st.FileName, path);
  // The only redraw is the caption with the new path.
  EXPECT_EQ(view.log, QStringList{QStringLiteral("caption ") + path});
  EXPECT_EQ(MainCaption(st.FileName), QStringLiteral("Kavdesk  V1.29.1 - ") + path);
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("prog.omx")})
      << "no temporary file is left beside it";
}

// The system's description of an error number, as the message shows it.
QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Runs fn with no file allowed to grow beyond a few bytes, as on a full disk.
template <typename Fn>
void WithFileSizeLimit(Fn fn) {
  // Limits file size to 4096 bytes; SIGXFSZ is ignored so a write past the limit fails with EFBIG
  // instead of ending the process; both settings are restored after fn.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit tiny = old;
  tiny.rlim_cur = 4096;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  fn();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
}

// A save to path that fails: the old file stays, the message gives the
// system's reason, and nothing else changes.
void ExpectSaveFails(FileCommandsTest& t, const QString& path, int error, bool fullDisk = false) {
  // The path's contents before the call, <missing> when absent.
  const QByteArray before = t.Contents(path);
  t.msgs.clear();
  t.view.log.clear();
  t.st.ProgChanged = kTrue;
  // Earlier values that a failed save must leave in place.
  t.st.FileName = QStringLiteral("earlier.omx");
  // Starts true so a call that never ran would fail the check.
  bool saved = true;
  if (fullDisk) WithFileSizeLimit([&] { saved = t.Commands().SaveTo(path); });
  else saved = t.Commands().SaveTo(path);

  EXPECT_FALSE(saved);
  EXPECT_EQ(t.Contents(path), before);
  ASSERT_EQ(t.msgs.shown().size(), 1u);
  EXPECT_EQ(t.msgs.shown()[0].text.toStdString(),
            (QStringLiteral("Error saving file: ") + SystemReason(error)).toStdString());
  EXPECT_EQ(t.msgs.shown()[0].title, QString());
  EXPECT_EQ(t.msgs.shown()[0].icon, MsgIcon::None);
  EXPECT_EQ(t.st.ProgChanged, kTrue);
  EXPECT_EQ(t.st.FileName, QStringLiteral("earlier.omx"));
  EXPECT_TRUE(t.view.log.isEmpty());
}

TEST_F(FileCommandsTest, FailedSaveKeepsTheOldFileAndGivesTheSystemsReason) {
  FillProgram();  // a file far larger than the size limit of a full disk
  const QString keep = Path(QStringLiteral("keep.omx"));
  const QString notFolder = Path(QStringLiteral("plain"));
  Put(keep, "the program saved before");
  Put(notFolder, "a file, not a folder");
  {
    SCOPED_TRACE("the disk fills up while writing");
    // Writing more than 4096 bytes fails with EFBIG.
    ExpectSaveFails(*this, keep, EFBIG, true);
  }
  {
    SCOPED_TRACE("the folder does not exist");
    ExpectSaveFails(*this, Path(QStringLiteral("no/such/folder/x.omx")), ENOENT);
  }
  {
    SCOPED_TRACE("a file stands where the folder should be");
    ExpectSaveFails(*this, notFolder + QStringLiteral("/x.omx"), ENOTDIR);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

TEST_F(FileCommandsTest, SaveToReadOnlyFileOrFolderGivesTheSystemsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "the super-user writes where the permissions say no";
  const QString locked = Path(QStringLiteral("locked.omx"));
  const QString lockedDir = Path(QStringLiteral("lockeddir"));
  Put(locked, "the program saved before");
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lockeddir")));
  Put(lockedDir + QStringLiteral("/in.omx"), "the program saved before");
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner));
  // Read and search but no write: existing files stay readable, yet nothing can be created or
  // replaced in the folder.
  ASSERT_TRUE(QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const struct { const char* what; QString path; } cases[] = {
      {"read-only file", locked},
      {"file in a read-only folder", lockedDir + QStringLiteral("/in.omx")},
      {"new file in a read-only folder", lockedDir + QStringLiteral("/new.omx")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSaveFails(*this, c.path, EACCES);
  }
  // Neither new.omx nor any other file appeared in the locked folder.
  EXPECT_EQ(QDir(lockedDir).entryList(QDir::Files), QStringList{QStringLiteral("in.omx")});
  // Write permission comes back so QTemporaryDir can remove the folder.
  QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FileCommandsTest, CancelChangesNothingAndSaysNothing) {
  FillProgram();
  st.ProgChanged = kTrue;
  const auto before = st.Prog;

  // No name is queued, so the dialog returns an empty name and Save stops.
  Commands().Save();  // dialog cancelled
  // ProgChanged is set, so each Open first asks whether to replace the program; this answer goes
  // to the first Open.
  msgs.Answer(MsgResult::Cancel);
  Commands().Open();  // question answered Cancel: no dialog
  msgs.Answer(MsgResult::Ok);
  Commands().Open();  // question answered OK, dialog cancelled

  // Save's request and the second Open's; the first Open stopped at the question.
  EXPECT_EQ(dialog.requests.size(), 2u);
  ASSERT_EQ(msgs.shown().size(), 2u);
  for (const Message& m : msgs.shown()) {
    EXPECT_EQ(m.text, QStringLiteral("You have made changes without Saving or Downloading.  Do you really "
                                     "want to open a file and replace your program?"));
    EXPECT_EQ(m.title, QStringLiteral("Open"));
    EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(m.icon, MsgIcon::Question);
  }
  const auto& open = dialog.requests[1];
  EXPECT_FALSE(open.save);
  EXPECT_EQ(open.filter, QStringLiteral("Ombrix Hub Files|*.OMX|Ixo Programmer Files|*.IXV"));
  EXPECT_EQ(open.filterIndex, 1);
  EXPECT_EQ(open.defaultExt, QStringLiteral("omx"));
  EXPECT_EQ(st.Prog, before);
  EXPECT_EQ(st.ProgChanged, kTrue);
  EXPECT_TRUE(view.log.isEmpty());
}

TEST_F(FileCommandsTest, OpenReplacesTheProgramAndRedrawsInOrder) {
  FillProgram();
  const QByteArray text = ProgramFile::Write(st);
  AppState saved;
  saved.Prog = st.Prog;
  saved.Axes = st.Axes;

  // A different program is open when the file is read.
  test::DefaultState(st);
  st.view = &view;
  view.log.clear();
  st.Prog[1].InstType = kWaitTime;
  st.ProgChanged = kFalse;
  // Each letter case of the omx extension is read as a program file.
  for (const char* name : {"a.omx", "b.OMX", "c.Omx"}) {
    SCOPED_TRACE(name);
    const QString path = Path(QString::fromLatin1(name));
    Put(path, text);
    dialog.names.push_back(path);
    view.log.clear();
    view.rowCallsWhileLoading = view.rowCallsNotLoading = 0;
    Commands().Open();

    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(st.Prog[1].FeedDist, 4321);
    EXPECT_EQ(st.Prog[3].MsgText, QStringLiteral("Start, then stop"));
    // FillProgram never set this; the open links the End Repeat at record 2 to the Repeat at
    // record 0.
    EXPECT_EQ(st.Prog[2].GotoLine, 0) << "End Repeat linked to its Repeat";
    EXPECT_EQ(st.Axes.AxisName[1], QStringLiteral("Feeder"));
    EXPECT_EQ(st.Axes.DriveModel[1], 26);
    EXPECT_EQ(st.HubModel, 1);
    EXPECT_EQ(st.LimitListIndex, 1);
    EXPECT_EQ(st.LimitBranchText, QStringLiteral("37"));
    // Parsed from LimitBranchText by the open.
    EXPECT_EQ(st.LimitBranchLine, 37);
    EXPECT_EQ(st.ProgChanged, kFalse);
    EXPECT_EQ(st.ProgLoading, kFalse);
    EXPECT_EQ(st.FileName, path);
    // Others() leaves out the per-row calls; the hub model and limits are sent while loading, and
    // the arrows, labels, caption and concurrent redraws follow the yield.
    EXPECT_EQ(view.Others(),
              (QStringList{"loading show", "hubmodel 1", "limit 1 37", "loading hide", "yield", "arrows",
                           "labels", QStringLiteral("caption ") + path, "concurrent"}));
    // Two calls per record, text and icon, all made while ProgLoading was set.
    EXPECT_EQ(view.rowCallsWhileLoading, 2 * kLineCount);
    EXPECT_EQ(view.rowCallsNotLoading, 0);
    const int firstRow = view.log.indexOf(QStringLiteral("text 0"));
    ASSERT_GE(firstRow, 0);
    // Rows alternate text and icon, so the icon of record n sits 2n+1 entries after text 0: 1 for
    // record 0, 7 for record 3.
    EXPECT_EQ(view.log[firstRow + 1], QStringLiteral("icon 0 7"));
    EXPECT_EQ(view.log[firstRow + 7], QStringLiteral("icon 3 13"));
  }
  for (int i = 0; i < kLineCount; ++i) EXPECT_EQ(st.Prog[i].InstType, saved.Prog[i].InstType) << i;
}

TEST_F(FileCommandsTest, ProgramEditedByHandOpensWithTheChange) {
  st.Prog[4].InstType = kFeedLength;
  st.Prog[4].FeedDist = 20000;
  const QString path = Path(QStringLiteral("edited.omx"));
  dialog.names.push_back(path);
  Commands().Save();
  // A text editor changed one distance, wrote bare line feeds and a
  // byte-order mark.
  QByteArray text = Contents(path);
  // The saved form of record 4 between CRLF breaks; only its distance is changed.
  const QByteArray record4 = "\r\n4,0\r\n20000,10000,10000\r\n";
  ASSERT_TRUE(text.contains(record4));
  text.replace(record4, "\r\n4,0\r\n25000,10000,10000\r\n");
  // Bare line feeds and a UTF-8 byte-order mark must both be accepted by the reader.
  text.replace("\r\n", "\n");
  Put(path, "\xEF\xBB\xBF" + text);

  // A different value in memory, so the open visibly brings back 25000.
  st.Prog[4].FeedDist = 1;
  dialog.names.push_back(path);
  Commands().Open();
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(st.Prog[4].FeedDist, 25000);
  EXPECT_EQ(st.FileName, path);
}

// The smallest file of the sibling tool's older layout: 29 records, then
// the trailer.
QByteArray SmallIxoFile(int firstType) {
  // Version line, 29 records and a trailer, all with CRLF breaks; record 1 takes firstType and the
  // rest type 11.
  QByteArray text = "1.1\r\n";
  for (int i = 0; i < 29; ++i)
    text += QByteArray::number(i + 1) + ',' + QByteArray::number(i == 0 ? firstType : 11) +
            ",5000,2,100,100,0,10000,3,0,0,1,10,10\r\n";
  return text + "255,0,136,1.5,40\r\n";
}

TEST_F(FileCommandsTest, DamagedFileOfEitherKindLeavesACleanEmptyProgram) {
  FillProgram();
  QByteArray text = ProgramFile::Write(st);
  QByteArray outOfRange = text;
  // Record 3's type field moved out of range.
  outOfRange.replace("\r\n3,13\r\n", "\r\n3,33\r\n");
  // Guards against a replacement that matched nothing.
  ASSERT_NE(outOfRange, text);
  const struct { const char* name; QByteArray text; } cases[] = {
      {"cut.omx", text.left(text.size() / 2)},
      {"range.omx", outOfRange},
      {"version.omx", "not a version\r\n" + text.mid(text.indexOf('\n') + 1)},
      {"empty.omx", QByteArray()},
      // The sibling tool's file cut inside its trailer, after axis 1's
      // current and resolution were read.
      {"trailer.ixv", SmallIxoFile(kFeedLength).chopped(4)},
      {"version.ixv", "x" + SmallIxoFile(kFeedLength)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::DefaultState(st);
    st.view = &view;
    // Every record gets Axis 6, which the damaged open must keep while clearing the rest.
    for (int i = 0; i < kLineCount; ++i) {
      st.Prog[i].InstType = kFeedLength;
      st.Prog[i].FeedDist = 5;
      st.Prog[i].Axis = 6;
    }
    st.Axes.DriveModel[0] = 30;
    st.Axes.AxisName[3] = QStringLiteral("Saw");
    st.HubModel = 1;
    st.LimitListIndex = 2;
    st.LimitBranchText = QStringLiteral("12");
    st.ProgChanged = kTrue;
    st.FileName = QStringLiteral("before.omx");
    msgs.clear();
    view.log.clear();

    const QString path = Path(QString::fromLatin1(c.name));
    Put(path, c.text);
    // ProgChanged is set, so Open asks first; this OK lets it go on to read the file.
    msgs.Answer(MsgResult::Ok);  // replace the changed program
    dialog.names.push_back(path);
    Commands().Open();

    // The replace question, then the damaged-file message.
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.shown()[1].text, QStringLiteral("Can't read file ") + path + QStringLiteral(".  File may be damaged."));
    EXPECT_EQ(msgs.shown()[1].title, QString());
    EXPECT_EQ(msgs.shown()[1].icon, MsgIcon::None);
    for (int i = 0; i < kLineCount; ++i) {
      ProgLine want = FreshLine();
      want.Axis = 6;  // kept, as an empty program keeps it
      EXPECT_EQ(st.Prog[i], want) << "line " << i;
    }
    AxisConfig defaults;
    InitHardware(defaults);
    // Axis settings return to InitHardware's defaults, while hub model and limit settings stay as
    // they were.
    EXPECT_EQ(st.Axes, defaults);
    EXPECT_EQ(st.HubModel, 1);
    EXPECT_EQ(st.LimitListIndex, 2);
    EXPECT_EQ(st.LimitBranchText, QStringLiteral("12"));
    EXPECT_EQ(st.ProgChanged, kFalse);
    // The file name is cleared, so the caption is redrawn with nothing after it.
    EXPECT_TRUE(st.FileName.isEmpty());
    EXPECT_EQ(view.Others(), (QStringList{"loading show", "loading hide", "yield", "arrows", "labels",
                                          "caption ", "concurrent"}));
    // Redrawing reaches the last record.
    EXPECT_TRUE(view.log.contains(QStringLiteral("icon 199 11")));
    EXPECT_TRUE(view.log.contains(QStringLiteral("text 199")));
  }
}

TEST_F(FileCommandsTest, FileThatCannotBeOpenedChangesNothing) {
  FillProgram();
  const auto before = st.Prog;
  // Nothing exists at this path.
  dialog.names.push_back(Path(QStringLiteral("missing.omx")));
  Commands().Open();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("Error: could not open file."));
  EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Kavdesk"));
  EXPECT_EQ(msgs.shown()[0].icon, MsgIcon::None);
  EXPECT_EQ(st.Prog, before);
  // Only the loading notice is shown and hidden; no row or caption is redrawn.
  EXPECT_EQ(view.log, (QStringList{"loading show", "loading hide"}));
}

TEST_F(FileCommandsTest, OtherExtensionsAreImported) {
  st.Axes.DriveModel[0] = 5;
  // A name on an axis the import must leave alone.
  st.Axes.AxisName[5] = QStringLiteral("Kept");
  const QString path = Path(QStringLiteral("old.ixv"));
  Put(path, SmallIxoFile(kFeedLength));
  dialog.names.push_back(path);
  Commands().Open();

  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(st.Prog[0].InstType, kFeedLength);
  EXPECT_EQ(st.Prog[0].FeedDist, 5000);
  EXPECT_FLOAT_EQ(st.Prog[0].JogSpeed, 1.5f);
  // Axis 1's settings are read from the file as well.
  EXPECT_EQ(st.Axes.SprCode[0], 8);
  EXPECT_EQ(st.Axes.LimitMode[0], 1);
  EXPECT_EQ(st.Axes.AxisName[5], QStringLiteral("Kept"));
  EXPECT_EQ(st.FileName, path);
  // Unlike a program file, the import logs no hub model or limit redraw.
  EXPECT_EQ(view.Others(), (QStringList{"loading show", "loading hide", "yield", "arrows", "labels",
                                        QStringLiteral("caption ") + path, "concurrent"}));
  EXPECT_EQ(view.rowCallsWhileLoading, 2 * kLineCount);

  // A program file under another extension goes to the import, which
  // refuses it; the drive configuration returns to its defaults.
  FillProgram();
  AxisConfig defaults;
  InitHardware(defaults);
  ASSERT_NE(st.Axes, defaults);
  // The last extension decides, so .txt goes to the import.
  const QString wrong = Path(QStringLiteral("prog.omx.txt"));
  Put(wrong, ProgramFile::Write(st));
  dialog.names.push_back(wrong);
  Commands().Open();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("Can't read file ") + wrong + QStringLiteral(".  File may be damaged."));
  EXPECT_EQ(st.Axes, defaults);
  // Every record is emptied.
  for (int i = 0; i < kLineCount; ++i) EXPECT_EQ(st.Prog[i].InstType, kNone);
  EXPECT_TRUE(st.FileName.isEmpty());
}

}  // namespace
}  // namespace kav
