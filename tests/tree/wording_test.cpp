// Comments speak as the program's own: they explain the code in its own
// words and point at no numbered section of an outside document, nor at
// what such a document says.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace kav {
namespace {

// The comment text of a source line: after "//" in C++, after a leading "#"
// in CMake files and scripts; empty when the line holds none.
QString CommentOf(const QString& line, bool hashComments) {
  if (hashComments) {
    const QString t = line.trimmed();
    return t.startsWith(u'#') && !t.startsWith(QLatin1String("#!")) ? t.mid(1) : QString();
  }
  const qsizetype at = line.indexOf(QLatin1String("//"));
  return at < 0 ? QString() : line.mid(at + 2);
}

// A comment that cites an outside document: a capitalised word with a
// section number ("Section 4.104"), or what a capitalised something of
// theirs says ("what their Chapter says").
bool CitesAnOutsideText(const QString& comment) {
  static const QRegularExpression numbered(QStringLiteral(R"(\b[A-Z][a-z]+ \d+\.\d{3}\b)"));
  static const QRegularExpression says(QStringLiteral(R"(\b(?:its|their|the|a) [A-Z][a-z]+ (?:says|said|asks)\b)"));
  return numbered.match(comment).hasMatch() || says.match(comment).hasMatch();
}

TEST(Wording, TheCheckKnowsACitationFromCode) {
  EXPECT_TRUE(CitesAnOutsideText(CommentOf("  x = 1;  // as Section 4.104 wants", false)));
  EXPECT_TRUE(CitesAnOutsideText(CommentOf("// what their Chapter says they change", false)));
  EXPECT_TRUE(CitesAnOutsideText(CommentOf("# as the Appendix says", true)));
  EXPECT_FALSE(CitesAnOutsideText(CommentOf("// hub firmware 1.19 or later", false)));
  EXPECT_FALSE(CitesAnOutsideText(CommentOf("  EXPECT_EQ(t, \"Wait 0.05 seconds\");", false)));
  EXPECT_FALSE(CitesAnOutsideText(CommentOf("#include <QFile>", true)));
}

TEST(Wording, NoCommentCitesAnOutsideText) {
  const QString root = QStringLiteral(KAV_SOURCE_DIR);
  QStringList found;
  int files = 0;
  for (const char* folder : {"src", "app", "tests", "bench", "fuzz", "cmake", "scripts"}) {
    QDirIterator it(root + u'/' + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString name = it.fileName();
      const bool cpp = name.endsWith(QLatin1String(".cpp")) || name.endsWith(QLatin1String(".h"));
      const bool hash = name == QLatin1String("CMakeLists.txt") || name.endsWith(QLatin1String(".cmake")) ||
                        path.contains(QLatin1String("/scripts/"));
      // This file shows the citations it looks for.
      if ((!cpp && !hash) || path.endsWith(QLatin1String("tests/tree/wording_test.cpp"))) continue;
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
      ++files;
      int number = 0;
      while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine());
        ++number;
        if (CitesAnOutsideText(CommentOf(line, hash)))
          found << path.mid(root.size() + 1) + u':' + QString::number(number) + u':' + line.trimmed();
      }
    }
  }
  EXPECT_GT(files, 100);
  EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

}  // namespace
}  // namespace kav
