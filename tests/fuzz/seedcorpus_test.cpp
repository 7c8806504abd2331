// The seed corpus kept in fuzz/corpus: real inputs that reach the readers as
// they are and read cleanly, so that fuzzing starts deep inside them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "editor/help/helpprotocol.h"
#include "files/filecommands.h"
#include "files/filetext.h"
#include "linecode/linecode.h"
#include "linecode_fixture.h"
#include "model/version.h"
#include "defaultstate.h"
#include "recordingview.h"
#include "keptseeds.h"
#include "seedfiles.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

using seeds::Kept;
using seeds::KeptSeeds;

// Every seed the writer makes is in the repository, unchanged.
TEST(SeedCorpus, RepositoryHoldsWhatTheWriterMakes) {
  for (const auto& group : seeds::AllSeeds()) {
    for (const seeds::Seed& s : group) {
      QFile f(QStringLiteral(KAV_FUZZ_CORPUS "/") + s.target + QLatin1Char('/') + s.name);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly))
          << qPrintable(f.fileName()) << " is missing: run kav_fuzz_seeds fuzz/corpus";
      EXPECT_TRUE(f.readAll() == s.bytes)
          << qPrintable(f.fileName()) << " differs: run kav_fuzz_seeds fuzz/corpus";
    }
  }
}

class NoDialog : public FileDialog {
 public:
  QString Run(const Request&) override { return {}; }
};
class NoLoading : public LoadingNotice {
 public:
  void ShowLoading() override {}
  void HideLoading() override {}
};

// Both file kinds: each kept file opens as Open reads it, without the
// damaged-file message, and the files span every layout the readers know.
TEST(SeedCorpus, FilesOpenCleanlyAndSpanEveryLayout) {
  const struct {
    const char* target;
    const char* extension;
    std::set<QString> versions;
  } kinds[] = {
      {"fuzz_program_file", ".omx",
       {"1", "1.05", "1.13", "1.16", "1.19", "1.21.6", "1.21.7", "1.23", VersionText()}},
      {"fuzz_ixo_file", ".IXV", {"1.1", "1.19", "1.2", "1.3", "1.4", "1.41", "1.5"}},
  };
  for (const auto& kind : kinds) {
    std::set<QString> seen;
    for (const Kept& k : KeptSeeds(QLatin1String(kind.target))) {
      SCOPED_TRACE(qPrintable(k.name));
      AppState st;
      test::DefaultState(st);
      test::RecordingView view(st);
      st.view = &view;
      ScriptedMessages msgs;
      NoDialog dialog;
      NoLoading loading;
      FileCommands commands(st, msgs, dialog, loading);
      const QString name = QStringLiteral("seed") + QLatin1String(kind.extension);
      commands.ReadFileBytes(name, k.bytes);
      EXPECT_TRUE(msgs.shown().empty());
      EXPECT_EQ(st.FileName, name);
      QByteArray first;
      QByteArrayView rest;
      SplitFirstLine(k.bytes, first, rest);
      if (first.startsWith("\xEF\xBB\xBF")) first.remove(0, 3);
      seen.insert(QString::fromLatin1(first));
    }
    EXPECT_EQ(seen, kind.versions) << kind.target;
  }
}

// Each compiled slot decodes under the configuration its seed carries and
// compiles back to the same code.
TEST(SeedCorpus, SlotsDecodeAndCompileBack) {
  const std::vector<Kept> kept = KeptSeeds(QStringLiteral("fuzz_decode_slot"));
  ASSERT_FALSE(kept.empty());
  for (const Kept& k : kept) {
    SCOPED_TRACE(qPrintable(k.name));
    ASSERT_GE(k.bytes.size(), seeds::kSlotSeedHead);
    AppState st;
    testing::ResetState(st);
    const int line = uint8_t(k.bytes[32]) % kLineCount;
    for (int a = 0; a < 8; ++a) st.Axes.DriveModel[a] = uint8_t(k.bytes[33 + a]);
    st.HubFirmware = uint8_t(k.bytes[41]) / 100.0f + 1.0f;
    st.HubModel = k.bytes[42] & 1;
    st.StringPool = k.bytes.mid(seeds::kSlotSeedHead);
    const QByteArray slot = k.bytes.left(32);
    Decode(st, slot, line);
    const int type = st.Prog[line].InstType;
    st.StringPool.clear();
    st.PoolLen = 0;
    const QByteArray code = Compile(st, line);
    if (type == kRepeat || type == kMotorOnOff) continue;  // counter and current are not read back
    EXPECT_EQ(testing::HexText(code), testing::HexText(slot.left(code.size())));
    EXPECT_EQ(slot.mid(code.size()), QByteArray(32 - code.size(), '\0'));
  }
}

// Each help seed, after its cut byte, is a stream of well-formed pokes.
TEST(SeedCorpus, HelpSeedsAreWellFormedPokes) {
  const std::vector<Kept> kept = KeptSeeds(QStringLiteral("fuzz_help_pokes"));
  ASSERT_FALSE(kept.empty());
  for (const Kept& k : kept) {
    SCOPED_TRACE(qPrintable(k.name));
    PokeParser parser;
    const std::vector<Poke> pokes = parser.Feed(k.bytes.mid(1));
    EXPECT_FALSE(parser.failed());
    ASSERT_FALSE(pokes.empty());
    for (const Poke& p : pokes) EXPECT_TRUE(p.valid);
  }
}

}  // namespace
}  // namespace kav
