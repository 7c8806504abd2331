// The help channel's line protocol, the document-name check and what the
// viewer accepts; no processes involved.
#include <gtest/gtest.h>

#include "qtprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "editor/help/helpprotocol.h"
#include "editor/help/viewer/viewerstate.h"

using namespace kav;

namespace {

std::vector<Poke> FeedByteByByte(PokeParser& parser, const QByteArray& bytes) {
  std::vector<Poke> all;
  for (char c : bytes) {
    for (Poke& p : parser.Feed(QByteArray(1, c))) all.push_back(std::move(p));
  }
  return all;
}


}  // namespace

TEST(HelpProtocol, PokesSurviveTheChannelWhateverTheirValue) {
  const QString values[] = {
      QString(),
      QStringLiteral("/opt/kavdesk/Help/FL.pdf"),
      QStringLiteral("C:\\Kavdesk\\Help\\FL.pdf"),
      QStringLiteral("ends in a backslash\\"),
      QStringLiteral("two\nlines\r\nand \\n literally"),
      QStringLiteral(" leading and trailing blanks "),
      QStringLiteral("Hilfe/Übersicht ü.pdf"),
  };
  QByteArray stream;
  for (const QString& v : values) stream += EncodePoke(QStringLiteral("HTMLpage"), v);
  // Every value takes exactly one line, however it is cut up on the way.
  EXPECT_EQ(stream.count('\n'), qsizetype(std::size(values)));

  PokeParser whole;
  PokeParser bytewise;
  const std::vector<Poke> a = whole.Feed(stream);
  const std::vector<Poke> b = FeedByteByByte(bytewise, stream);
  ASSERT_EQ(a.size(), std::size(values));
  ASSERT_EQ(b.size(), std::size(values));
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(values[i].toStdString());
    EXPECT_TRUE(a[i].valid);
    EXPECT_EQ(a[i].item, QStringLiteral("HTMLpage"));
    EXPECT_EQ(a[i].value, values[i]);
    EXPECT_EQ(b[i].value, values[i]);
  }
}

TEST(HelpProtocol, MalformedLinesAreFlaggedNotGuessed) {
  struct Case {
    const char* line;
    bool valid;
    const char* item;
    const char* value;
  } cases[] = {
      {"HTMLindex /a.pdf\n", true, "HTMLindex", "/a.pdf"},
      {"HTMLpage\n", true, "HTMLpage", ""},        // no blank: an empty value
      {"HTMLpage /a.pdf\r\n", true, "HTMLpage", "/a.pdf"},
      {"HTMLpage a\\tb\n", false, "HTMLpage", ""},  // unknown escape
      {"HTMLpage a\\\n", false, "HTMLpage", ""},    // lone backslash at the end
      {" /a.pdf\n", false, "", ""},                 // no item
      {"\n", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PokeParser parser;
    const std::vector<Poke> pokes = parser.Feed(c.line);
    ASSERT_EQ(pokes.size(), 1u);
    EXPECT_EQ(pokes[0].valid, c.valid);
    EXPECT_EQ(pokes[0].item, QString::fromUtf8(c.item));
    EXPECT_EQ(pokes[0].value, QString::fromUtf8(c.value));
    EXPECT_FALSE(parser.failed());
  }
}

TEST(HelpProtocol, OverlongLinesEndTheConversation) {
  const QByteArray longest = "HTMLpage " + QByteArray(kHelpMaxLine - 10, 'x') + '\n';
  ASSERT_EQ(longest.size(), kHelpMaxLine);
  {
    PokeParser parser;
    EXPECT_EQ(parser.Feed(longest).size(), 1u);
    EXPECT_FALSE(parser.failed());
  }
  {
    // One byte more, in one piece: refused, and nothing after it is read.
    PokeParser parser;
    EXPECT_TRUE(parser.Feed("HTMLpage /a.pdf\n" + QByteArray(kHelpMaxLine, 'x') + "\nHTMLpage\n").size() == 1);
    EXPECT_TRUE(parser.failed());
    EXPECT_TRUE(parser.Feed("HTMLpage\n").empty());
  }
  {
    // An endless line without a line feed is cut off before it grows further.
    PokeParser parser;
    for (int i = 0; i < 4 && !parser.failed(); ++i) parser.Feed(QByteArray(kHelpMaxLine / 2, 'y'));
    EXPECT_TRUE(parser.failed());
  }
}

TEST(HelpProtocol, DocumentNamesCannotLeaveTheHelpFolder) {
  const char* accepted[] = {"FL.pdf", "FLSO.pdf", "Call.pdf", "hardware.pdf", "Kavdesk.pdf",
                            "MMI.PDF", "a-b_c.pdf"};
  const char* refused[] = {"",          "FL",           ".pdf",          "../Kavdesk.pdf",
                           "a/FL.pdf",  "a\\FL.pdf",    "/etc/x.pdf",    "C:FL.pdf",
                           "FL.pdf.exe", "FL .pdf",     "FL\n.pdf",      ".hidden.pdf",
                           "x..pdf"};
  for (const char* n : accepted) EXPECT_TRUE(IsValidHelpDocName(QString::fromUtf8(n))) << n;
  for (const char* n : refused) EXPECT_FALSE(IsValidHelpDocName(QString::fromUtf8(n))) << n;
}

TEST(HelpProtocol, ChannelNameKeepsTopicAndUserInsideItsFolder) {
  struct Case {
    const char* user;
    const char* folder;
    const char* name;
  } cases[] = {
      {"alice", "", "IxoHelp-HelpScreen-alice"},
      {"alice", "/run/user/1000", "/run/user/1000/IxoHelp-HelpScreen-alice"},
      {"../../etc/x", "/run/user/1000", "/run/user/1000/IxoHelp-HelpScreen-------etc-x"},
      {"DOMAIN\\bob smith", "", "IxoHelp-HelpScreen-DOMAIN-bob-smith"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HelpChannelName(QString::fromLatin1(kHelpTopic), QString::fromUtf8(c.user),
                              QString::fromUtf8(c.folder)),
              QString::fromUtf8(c.name));
  }
}

TEST(HelpViewer, ShowsOnlyExistingPdfDocumentsByFullPath) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath(QStringLiteral("FL.pdf"));
  const QString text = dir.filePath(QStringLiteral("notes.txt"));
  for (const QString& f : {pdf, text}) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
  }

  struct Step {
    const char* item;
    QString value;
    bool accepted;
    QString open;
    QString page;  // the page the viewer holds afterwards
  } steps[] = {
      {"HTMLpage", QString(), true, QString(), QString()},
      {"HTMLpage", pdf, true, pdf, pdf},
      {"HTMLpage", QString(), true, QString(), QString()},
      {"HTMLpage", pdf, true, pdf, pdf},  // the same page again opens again
      {"HTMLpage", text, false, QString(), pdf},
      {"HTMLpage", dir.filePath(QStringLiteral("missing.pdf")), false, QString(), pdf},
      {"HTMLpage", QStringLiteral("FL.pdf"), false, QString(), pdf},  // not a full path
      {"HTMLpage", dir.path(), false, QString(), pdf},               // a folder
      {"HTMLother", pdf, false, QString(), pdf},
  };
  HelpViewerState state;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.item) + " " + s.value.toStdString());
    const HelpViewerState::Result r = state.Apply(QString::fromLatin1(s.item), s.value);
    EXPECT_EQ(r.accepted, s.accepted);
    EXPECT_EQ(r.open, s.open);
    EXPECT_EQ(state.page(), s.page);
  }

  // The index is kept, never opened by itself.
  HelpViewerState::Result r = state.Apply(QStringLiteral("HTMLindex"), pdf);
  EXPECT_TRUE(r.accepted);
  EXPECT_TRUE(r.open.isEmpty());
  EXPECT_EQ(state.index(), pdf);
  r = state.Apply(QStringLiteral("HTMLindex"), text);
  EXPECT_FALSE(r.accepted);
  EXPECT_EQ(state.index(), pdf);
}

// What the viewer's window says about the last document: shown, missing from
// the help folder, or no program of the desktop to show it.
TEST(HelpViewerState, WindowSaysWhyADocumentIsNotShown) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath(QStringLiteral("FL.pdf"));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("%PDF-1.4\n");
  file.close();
  const QString missing = dir.filePath(QStringLiteral("WT.pdf"));

  HelpViewerState state;
  EXPECT_EQ(state.OutcomeText(), QStringLiteral("No help page shown yet."));
  EXPECT_FALSE(state.Failed());

  HelpViewerState::Result r = state.Apply(QStringLiteral("HTMLpage"), missing);
  EXPECT_FALSE(r.accepted);
  EXPECT_TRUE(r.missing);
  EXPECT_TRUE(state.Failed());
  EXPECT_EQ(state.OutcomeText(), QStringLiteral("Cannot show WT.pdf: the file is missing from the help folder ") +
                                     dir.path() + QStringLiteral("."));

  r = state.Apply(QStringLiteral("HTMLpage"), pdf);
  EXPECT_TRUE(r.accepted);
  EXPECT_FALSE(state.Failed());
  EXPECT_EQ(state.OutcomeText(), QStringLiteral("Showing FL.pdf"));

  state.NoteNoProgram(pdf);
  EXPECT_TRUE(state.Failed());
  EXPECT_TRUE(state.OutcomeText().startsWith(
      QStringLiteral("Cannot show FL.pdf: no program to show PDF documents was found")));
  state.NoteShowing(pdf);  // Show Again
  EXPECT_EQ(state.OutcomeText(), QStringLiteral("Showing FL.pdf"));

  // Not a help document at all: refused without a word about it.
  for (const QString& v : {QStringLiteral("WT.pdf"), dir.filePath(QStringLiteral("notes.txt"))}) {
    r = state.Apply(QStringLiteral("HTMLpage"), v);
    EXPECT_FALSE(r.missing) << v.toStdString();
  }
  EXPECT_EQ(state.OutcomeText(), QStringLiteral("Showing FL.pdf"));

  // The window's "Show Again" and "Manual" buttons ask as a poke does: the
  // answer names the document whether it is shown or cannot be.
  r = state.Ask(pdf);
  EXPECT_EQ(r.open, pdf);
  EXPECT_EQ(state.OutcomeText(), QStringLiteral("Showing FL.pdf"));
  state.NoteNoProgram(pdf);
  EXPECT_TRUE(state.OutcomeText().startsWith(QStringLiteral("Cannot show FL.pdf: no program")));
  const QString manual = dir.filePath(QStringLiteral("Kavdesk.pdf"));
  r = state.Ask(manual);
  EXPECT_TRUE(r.missing);
  EXPECT_TRUE(r.open.isEmpty());
  EXPECT_EQ(state.OutcomeText(), QStringLiteral("Cannot show Kavdesk.pdf: the file is missing from the help folder ") +
                                     dir.path() + QStringLiteral("."));
  r = state.Ask(QString());  // nothing to ask for: nothing changes
  EXPECT_FALSE(r.missing);
  EXPECT_TRUE(state.Failed());
}

#if defined(Q_OS_UNIX)
// Without XDG_RUNTIME_DIR the program makes the private folder the toolkit
// would fall back to (so that neither warns), and uses it only when it is
// the user's own folder.
TEST(HelpChannel, RuntimeFolderIsPreparedWhenTheSessionHasNone) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QByteArray oldTmp = qgetenv("TMPDIR");
  const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
  const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(tmp.path()));
  const auto fresh = [] { qunsetenv("XDG_RUNTIME_DIR"); PrepareRuntimeFolder(); return qgetenv("XDG_RUNTIME_DIR"); };
  constexpr QFileDevice::Permissions kOwnerOnly =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

  const QString made = QString::fromLocal8Bit(fresh());
  ASSERT_TRUE(made.startsWith(tmp.path() + QStringLiteral("/runtime-"))) << made.toStdString();
  const QFileDevice::Permissions others = ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser |
                                            QFileDevice::ExeUser);
  EXPECT_TRUE(QFileInfo(made).isDir());
  EXPECT_EQ(QFileInfo(made).permissions() & others, QFileDevice::Permissions());

  // An existing folder open to others is closed to them first.
  ASSERT_TRUE(QFile::setPermissions(made, kOwnerOnly | QFileDevice::ReadOther | QFileDevice::ExeOther));
  EXPECT_EQ(QString::fromLocal8Bit(fresh()), made);
  EXPECT_EQ(QFileInfo(made).permissions() & others, QFileDevice::Permissions());

  // A link in its place is not followed: the toolkit decides.
  ASSERT_TRUE(QDir(made).removeRecursively());
  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("elsewhere")));
  ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("elsewhere")), made));
  EXPECT_TRUE(fresh().isEmpty());

  // A session's own folder is kept.
  qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
  PrepareRuntimeFolder();
  EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QByteArray("/run/user/4242"));

  if (oldTmp.isEmpty()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", oldTmp);
  if (hadRuntime) qputenv("XDG_RUNTIME_DIR", oldRuntime); else qunsetenv("XDG_RUNTIME_DIR");
}
#endif
