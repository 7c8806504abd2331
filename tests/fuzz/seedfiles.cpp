/*
 * Builds the seed inputs of several fuzz targets from real program data. A sample program, filled
 * from the worked line-code examples plus non-ASCII text and settings away from their defaults, is
 * written as current and older program files and as edited variants. The same data also yields IXO
 * files per release, 32-byte compiled slots followed by the configuration that decodes them,
 * help-channel poke streams and upload images. Each group returns Seed records giving the target
 * folder, the file name and the bytes, which the corpus writer and the corpus tests both read.
 */
#include "seedfiles.h"

#include <cmath>

#include "filetest_util.h"
#include "files/programfile.h"
#include "ixotext.h"
#include "linecode/linecode.h"
#include "link/axisblock.h"
#include "linecode_examples.h"
#include "linecode_fixture.h"
#include "model/units.h"
#include "defaultstate.h"
#include "recordingview.h"

namespace kav::seeds {
namespace {

// A program with a line of every worked example, some texts outside ASCII
// and every program-wide setting away from its default.
AppState SampleProgram() {
  AppState st;
  test::DefaultState(st);
  int line = 0;
  // Line i takes example i, so line ends equal to the number of examples and the three lines below
  // follow them; kLineCount must exceed that count by at least three.
  for (const testing::Example& ex : testing::kExamples) ex.set(st, st.Prog[line++]);
  st.Prog[line].InstType = kComment;
  // ProgramFileSeeds later swaps exactly this text's UTF-8 bytes for its Latin-1 bytes, so the two
  // strings must stay identical.
  st.Prog[line].MsgText = QStringLiteral("Länge prüfen");
  // A repeat of 3 closed by the end repeat two lines down.
  st.Prog[line + 1].InstType = kRepeat;
  st.Prog[line + 1].RepeatCount = 3;
  st.Prog[line + 2].InstType = kEndRepeat;
  st.Axes.AxisName[1] = QStringLiteral("Feeder");
  st.Axes.UnitName[1] = QStringLiteral("mm");
  st.Axes.StepsPerUnit[1] = 2000;
  st.Axes.ServoContCurrent[2] = 1.5f;
  st.Axes.ServoPeakCurrent[2] = 3.25f;
  st.Axes.UnitsSame = kTrue;
  st.HubModel = 1;
  st.LimitListIndex = 1;
  st.LimitBranchText = QStringLiteral("37");
  st.PortIndex = 2;
  return st;
}

// Splits with test::FileLines, drops one line and rejoins; index must name an existing line, as
// QList::removeAt requires.
QByteArray WithoutLine(const QByteArray& text, int index) {
  QList<QByteArray> lines = test::FileLines(text);
  lines.removeAt(index);
  return test::JoinLines(lines);
}

// "feed to sensor, X0" gives "feed-to-sensor-x0".
QString FileSafe(const char* name) {
  // Lowercases letters and digits and turns each run of other characters into one dash, e.g.
  // "change current 2.5 A" gives "change-current-2-5-a"; punctuation at the ends leaves a dash
  // there.
  QString out;
  for (const QChar c : QString::fromLatin1(name)) {
    if (c.isLetterOrNumber()) out += c.toLower();
    else if (!out.endsWith(QLatin1Char('-'))) out += QLatin1Char('-');
  }
  return out;
}

}  // namespace

std::vector<Seed> ProgramFileSeeds() {
  const QString t = QStringLiteral("fuzz_program_file");
  AppState st = SampleProgram();
  // Every older layout is derived from this one file by test::OlderFile, so all releases carry the
  // same program.
  const QByteArray current = ProgramFile::Write(st);
  std::vector<Seed> out;
  // One file per layout an earlier release wrote.
  const struct { const char* text; float number; } older[] = {
      {"1", 1.0f},     {"1.05", 1.05f},       {"1.13", 1.13f},       {"1.16", 1.16f},
      {"1.19", 1.19f}, {"1.21.6", 1.2106f},   {"1.21.7", 1.2107f},   {"1.23", 1.23f},
  };
  // A sub-release such as "1.21.6" is passed as the number 1.2106.
  for (const auto& o : older)
    out.push_back({t, QStringLiteral("release-%1.omx").arg(QLatin1String(o.text)),
                   test::OlderFile(current, o.text, o.number)});
  out.push_back({t, QStringLiteral("current.omx"), current});
  // The current layout without its port line.
  out.push_back({t, QStringLiteral("current-no-port.omx"), WithoutLine(current, test::kPortLine)});
  // As text editors leave a file: a byte-order mark, plain line feeds, and
  // the texts in Latin-1.
  out.push_back({t, QStringLiteral("edited-bom.omx"), "\xEF\xBB\xBF" + current});
  // QByteArray::replace edits in place, so each variant works on its own copy and current stays
  // intact for the next one.
  QByteArray lf = current;
  out.push_back({t, QStringLiteral("edited-lf.omx"), lf.replace("\r\n", "\n")});
  QByteArray latin1 = current;
  // Only the comment text changes encoding; the rest of the file is unchanged.
  latin1.replace(QStringLiteral("Länge prüfen").toUtf8(), QStringLiteral("Länge prüfen").toLatin1());
  out.push_back({t, QStringLiteral("edited-latin1.omx"), latin1});
  AppState empty;
  test::DefaultState(empty);
  out.push_back({t, QStringLiteral("empty.omx"), ProgramFile::Write(empty)});
  return out;
}

std::vector<Seed> IxoFileSeeds() {
  const QString t = QStringLiteral("fuzz_ixo_file");
  std::vector<test::IxoRec> recs(16);
  recs[0].type = kFeedLength; recs[0].dist = QStringLiteral("5000"); recs[0].speed = QStringLiteral("2.5");
  recs[1].type = kFeedReturn; recs[1].retSpeed = QStringLiteral("6");
  recs[2].type = kFeedSensor; recs[2].ioNum = 2; recs[2].ioCond = 1;
  recs[3].type = kWaitTime; recs[3].duration = 150;
  recs[4].type = kWaitInput; recs[4].ioNum = 3; recs[4].ioCond = 0;
  recs[5].type = kRepeat; recs[5].repeat = 12;
  recs[6].type = kSetOutput; recs[6].ioNum = 1; recs[6].ioCond = 2; recs[6].duration = 40;
  recs[7].type = kEndRepeat;
  recs[8].type = kIfInput; recs[8].gotoLine = 2;
  recs[9].type = kSeekHome; recs[9].dir = 1;
  recs[10].type = kComment; recs[10].text = QStringLiteral("\"Cut, then wait\"");
  recs[11].type = kMMIPrompt; recs[11].subType = 0; recs[11].text = QStringLiteral("\"Length?\"");
  recs[12].type = kMMIPrompt; recs[12].subType = 6; recs[12].text = QStringLiteral("\"Menu\"");
  recs[13].type = kFollowKnob;
  recs[14].type = kSetCurrent; recs[14].duration = 2; recs[14].repeat = 1;
  recs[15].type = kGoTo; recs[15].gotoLine = 0;
  std::vector<Seed> out;
  const struct { const char* text; float number; } versions[] = {
      {"1.1", 1.1f}, {"1.19", 1.19f}, {"1.2", 1.2f}, {"1.3", 1.3f}, {"1.4", 1.4f}, {"1.41", 1.41f}, {"1.5", 1.5f},
  };
  // Each file is its version text, CRLF, then the same sixteen records rendered for that version
  // with the default trailer.
  for (const auto& v : versions)
    out.push_back({t, QStringLiteral("release-%1.IXV").arg(QLatin1String(v.text)),
                   QByteArray(v.text) + "\r\n" + test::IxoText(v.number, recs, test::IxoTrailer{})});
  return out;
}

std::vector<Seed> SlotSeeds() {
  const QString t = QStringLiteral("fuzz_decode_slot");
  std::vector<Seed> out;
  constexpr int kLine = 5;
  for (const testing::Example& ex : testing::kExamples) {
    AppState st;
    testing::ResetState(st);
    ex.set(st, st.Prog[kLine]);
    QByteArray seed = Compile(st, kLine);
    // Pads the compiled code with zeros to the 32-byte slot, or cuts it to 32 bytes, so the head
    // has the length kSlotSeedHead expects.
    seed.resize(32, '\0');
    seed += char(kLine);
    for (int a = 0; a < 8; ++a) seed += char(st.Axes.DriveModel[a]);
    // Firmware is stored as hundredths above 1.0: 1.09 gives 9 and 1.2 gives 20, and the test
    // reads it back as byte/100 + 1. Below 1.0 clamps to 0 and above 3.55 to 255.
    const long firmware = std::lround((st.HubFirmware - 1.0f) * 100.0f);
    seed += char(firmware < 0 ? 0 : firmware > 255 ? 255 : firmware);
    seed += char(st.HubModel);
    seed += st.StringPool;
    out.push_back({t, QStringLiteral("slot-") + FileSafe(ex.name), seed});
  }
  return out;
}

std::vector<Seed> HelpPokeSeeds() {
  const QString t = QStringLiteral("fuzz_help_pokes");
  // Byte 0 says where the target cuts the stream in two; the rest is what the
  // program writes on the channel.
  const struct { const char* name; QByteArray bytes; } cases[] = {
      {"page", QByteArray("\x09") + "HTMLpage CC.pdf\n"},
      {"index", QByteArray("\x05") + "HTMLindex Kavdesk.pdf\n"},
      {"conversation", QByteArray("\x1c") + "HTMLindex Kavdesk.pdf\nHTMLpage FL.pdf\nHTMLpage hardware.pdf\n"},
      {"escaped-value", QByteArray("\x03") + "HTMLpage a\\\\b\\nc\\r.pdf\n"},
      {"unfinished", QByteArray("\x00", 1) + "HTMLpage WT.pdf\nHTMLpa"},
  };
  std::vector<Seed> out;
  // The unfinished case's cut byte is built with an explicit length of one, since a plain literal
  // stops at its NUL and would give no byte at all.
  for (const auto& c : cases) out.push_back({t, QStringLiteral("poke-") + QLatin1String(c.name), c.bytes});
  return out;
}

std::vector<Seed> UploadImageSeeds() {
  const QString t = QStringLiteral("fuzz_upload_image");
  // The image body as the hub stores a downloaded program; the target adds
  // the checksum.
  const auto body = [](AppState st) {
    // The state is taken by value, so emptying the pool here leaves the caller's state alone.
    st.StringPool.clear();
    st.PoolLen = 0;
    QByteArray img;
    // Each of the kLineCount lines takes exactly 32 bytes, padded with zeros or cut, so the body
    // size is fixed whatever the code lengths.
    for (int line = 0; line < kLineCount; ++line) img += Compile(st, line).leftJustified(32, '\0', true);
    img += SysString(st);
    // The pool is padded or cut to 1536 bytes, which keeps every image at the size the upload test
    // asserts.
    return img + st.StringPool.leftJustified(1536, '\0', true);
  };
  AppState empty;
  test::DefaultState(empty);
  AppState tresk = SampleProgram();
  // Same as the sample program but for LimitListIndex 2, since SampleProgram already sets HubModel
  // 1.
  tresk.HubModel = 1;
  tresk.LimitListIndex = 2;
  return {{t, QStringLiteral("image-sample-program"), body(SampleProgram())},
          {t, QStringLiteral("image-empty-program"), body(empty)},
          {t, QStringLiteral("image-limit-continue"), body(tresk)}};
}

}  // namespace kav::seeds
