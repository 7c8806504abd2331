// Seeds of the fuzz targets that read what comes from the hub: what a
// running hub, the operator panel, the drives and the checks send.
#include "seedfiles.h"

namespace kav::seeds {
namespace {

// Each int keeps only its low eight bits as a char, so values 0 to 255 become the bytes written in
// the tables, and the result can be joined with quoted text by QByteArray concatenation.
QByteArray Bytes(std::initializer_list<int> v) {
  QByteArray b;
  for (int x : v) b.append(static_cast<char>(x));
  return b;
}

}  // namespace

std::vector<Seed> ReceiveSeeds() {
  const QString t = QStringLiteral("fuzz_receive");
  // Flags: 1 panel active, 2 status window shown, 4 panel window shown,
  // 8 the first question answered No, 0xC0 the deepest nesting.
  const struct {
    const char* name;
    int flags, term, chunking;
    QByteArray stream;
  } cases[] = {
      {"line-marks", 0x02, 0, 0x1234,
       Bytes({200, 5, 254, 1, 2, 3, 254, 12, 8, 0, 236, 0, 4, 0, 237, 0, 4, 0, 235, 1, 0, 2, 235, 0, 0, 0,
              253, 0, 0, 0})},
      {"status-indicators", 0x02, 0, 0x0101,
       Bytes({241, 0, 0, 0, 241, 127, 127, 127, 221, 5, 0, 0, 213, 3, 0, 0, 248, 1, 2, 3, 228, 127, 0, 0})},
      {"panel-text-among-messages", 0x05, 0, 0x0777,
       QByteArray("Hi") + Bytes({241, 65, 66, 67}) + "!" + Bytes({27, 'E'}) + "Length?\n12.5" +
           Bytes({27, 'Y', '!', ' '}) + "x" + Bytes({8, 8, 13, 254, 0, 3, 0})},
      {"halt-reports-while-reading", 0xCA, 0, 0x4242,
       Bytes({254, 0, 1, 0, 252, 1, 0, 0, 254, 0, 2, 0, 251, 0, 0, 0, 236, 0, 3, 0, 239, 3, 0, 0, 238, 4, 0, 0,
              254, 0, 4, 0})},
      {"drive-reports-while-reading", 0xC2, 0, 0x0909,
       Bytes({250, 0, 50, 0, 249, 1, 10, 12, 240, 3, 0, 0, 211, 1, 64, 1, 254, 0, 5, 0, 211, 0, 0, 5, 212, 2, 0,
              0, 254, 0, 6, 0})},
      {"announcement-mid-run", 0x07, 0, 0x5151,
       Bytes({254, 0, 1, 0, 255, 29, 8, 0, 'a', 'b', 255, 29, 99, 0, 254, 0, 2, 0})},
      {"terminal-then-messages", 0x02, 13, 0x2020,
       QByteArray("x105A050B\r") + Bytes({255, 1, 50, 254, 0, 7, 0})},
      {"cut-messages", 0x02, 0, 0x0303, Bytes({254, 0, 200, 1, 2, 3, 130, 1, 254, 0, 9, 0, 241, 1})},
  };
  std::vector<Seed> out;
  // Each fuzz_receive seed is a four-byte head followed by the stream: the flags byte, the term
  // byte, then chunking split high byte first, so 0x1234 is written as 0x12 then 0x34.
  for (const auto& c : cases)
    out.push_back({t, QStringLiteral("run-") + QLatin1String(c.name),
                   Bytes({c.flags, c.term, c.chunking >> 8, c.chunking & 0xFF}) + c.stream});
  return out;
}

std::vector<Seed> PanelStreamSeeds() {
  const QString t = QStringLiteral("fuzz_panel_stream");
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"prompts", QByteArray("Length?\nSpeed?\n\nPress ENTER")},
      {"25-characters", QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY")},
      {"escapes", Bytes({27, 'E'}) + "abc" + Bytes({27, 'Y', '!', 'x'}) + "de" + Bytes({27, 'K', 27, 'Z', 'K', 27,
                                                                                   'y', 'M', 27, 'Y', '#', ' '}) +
                      "last" + Bytes({8, 8, 10, 13, 127})},
      {"backspace-up", QByteArray("first line of twenty") + Bytes({8, 8, 8, 8, 0, 8})},
      {"activations", QByteArray("abc") + Bytes({0x80}) + "def" + Bytes({27, 0xFF, 'E'})},
  };
  std::vector<Seed> out;
  // Unlike the receive seeds, these carry no head: the bytes are the whole seed.
  for (const auto& c : cases) out.push_back({t, QStringLiteral("panel-") + QLatin1String(c.name), c.bytes});
  return out;
}

std::vector<Seed> TermByteSeeds() {
  const QString t = QStringLiteral("fuzz_term_bytes");
  // A step byte with its low bits 0 types a command of (byte >> 2) % 32
  // characters; any other is followed by one received byte.
  const auto typed = [](const QByteArray& text) { return QByteArray(1, char(text.size() << 2)) + text; };
  const auto received = [](const QByteArray& bytes) {
    QByteArray out;
    // Each received byte gets a 0x01 step byte in front, whose low bits are not 0, so the target
    // takes the byte after it as received; "ok\r\n" becomes eight seed bytes.
    for (char c : bytes) out += QByteArray(1, '\x01') + c;
    return out;
  };
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"command-and-answer", typed("1MV") + received("x105A050B\r")},
      {"power-up", received(Bytes({255, 1, 50})) + received(Bytes({255, 1, 150}))},
      {"unprintable", received(Bytes({7, 200, 0, 13, 10, 127, 254}))},
      {"empty-command", typed("") + received("ok\r\n")},
      {"past-the-trim", received(QByteArray(820, '\x07')) + typed("2PR")},
  };
  std::vector<Seed> out;
  for (const auto& c : cases) out.push_back({t, QStringLiteral("term-") + QLatin1String(c.name), c.bytes});
  return out;
}

// Layout: one flags byte, the models padded with zero bytes or cut to exactly eight, one line
// byte, then per reply a delay byte, a length byte and the reply bytes. The length is a single
// char, so a reply must stay under 256 bytes; the longest here, "105" repeated eight times, is 24.
QByteArray ScanSeed(uint8_t flags, const QByteArray& models, uint8_t line, const std::vector<ScanReply>& replies) {
  QByteArray out(1, char(flags));
  out += models.leftJustified(8, '\0', true);
  out += char(line);
  for (const ScanReply& r : replies) out += QByteArray(1, char(r.delay)) + char(r.bytes.size()) + r.bytes;
  return out;
}

// Reads back what ScanSeed appends after the head. The loop needs at + 1 inside the seed so both
// the delay and length bytes exist; a lone trailing byte is ignored, and mid stops at the seed's
// end, so a length that overruns yields a shorter reply. Example: bytes 1, 0 after the head give
// one reply with delay 1 and no bytes, and at advances by 2.
std::vector<ScanReply> ScanSeedReplies(const QByteArray& seed) {
  std::vector<ScanReply> out;
  for (qsizetype at = kScanSeedHead; at + 1 < seed.size();) {
    const int n = static_cast<uint8_t>(seed[at + 1]);
    out.push_back({static_cast<uint8_t>(seed[at]), seed.mid(at + 2, n)});
    at += 2 + n;
  }
  return out;
}

std::vector<Seed> ScanReplySeeds() {
  const QString t = QStringLiteral("fuzz_scan_replies");
  // For an empty reply the replay answers that write with nothing.
  const QByteArray none;
  const QByteArray ulvar = Bytes({29, 8});
  const QByteArray tresk = Bytes({29, 24});
  // The scan: "S", "C", "C", "D", per integrated motor or Pelm drive "H",
  // the "MV" query and "0HM", then "R".
  const QByteArray scanD = Bytes({0, 50, 0, 11, 0, 5, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0});
  const QByteArray models = Bytes({1, 1, 1, 0, 0, 0, 0, 0});
  std::vector<Seed> out;
  // Replies are consumed one per write in order, so each list must line up with the writes in the
  // comment above; this one has eleven.
  out.push_back({t, QStringLiteral("scan-ulvar-motor-and-pelm"),
                 ScanSeed(0, models, 0,
                          {{1, none}, {1, ulvar}, {1, ulvar}, {1, scanD},
                           {1, none}, {2, "x105A050B\r"}, {1, none},
                           {1, none}, {2, "x110B011A\r"}, {1, none},
                           {1, QByteArray("105").repeated(8)}})});
  out.push_back({t, QStringLiteral("scan-tresk"),
                 ScanSeed(0, models, 0,
                          {{1, none}, {1, tresk}, {1, tresk}, {1, Bytes({0, 5, 0, 0, 0, 5, 0, 0})},
                           {1, QByteArray("189").repeated(4)}})});
  out.push_back({t, QStringLiteral("scan-hub-too-old-to-ask-drives"),
                 ScanSeed(0, models, 0,
                          {{1, none}, {1, Bytes({18, 8})}, {1, Bytes({18, 8})}, {1, scanD},
                           {1, QByteArray("105").repeated(8)}})});
  // The replay multiplies the delay by 0.008, so 150 holds this reply back far longer than the
  // delay of 1 used elsewhere.
  out.push_back({t, QStringLiteral("scan-late-drive-reply"),
                 ScanSeed(0, models, 0, {{1, none}, {1, ulvar}, {1, ulvar}, {150, scanD}})});
  // The drive checks and execute: "S", "C", "D", "R", "E".
  const QByteArray revs = QByteArray("189").repeated(8);
  const QByteArray oneDrive = Bytes({1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const QByteArray run = QByteArray("X") + Bytes({254, 0, 1, 0});
  out.push_back({t, QStringLiteral("execute-status-window"),
                 ScanSeed(1, models, 0, {{1, none}, {1, ulvar}, {1, oneDrive}, {1, revs}, {5, run}})});
  out.push_back({t, QStringLiteral("execute-panel-window"),
                 ScanSeed(1, models, 0, {{1, none}, {1, ulvar}, {1, oneDrive}, {1, revs}, {5, "M"}})});
  out.push_back({t, QStringLiteral("execute-wrong-drives-run-anyway"),
                 ScanSeed(1, models, 0,
                          {{1, none}, {1, ulvar}, {1, Bytes({1, 1, 2, 7, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
                           {1, revs}, {5, run}})});
  out.push_back({t, QStringLiteral("execute-old-drive-firmware"),
                 ScanSeed(1 | 4, models, 3, {{1, none}, {1, ulvar}, {1, oneDrive}, {1, QByteArray("150").repeated(8)},
                                             {5, run}})});
  out.push_back({t, QStringLiteral("execute-changed-program-refused"),
                 ScanSeed(1 | 2 | 8, models, 0, {{1, none}, {1, ulvar}, {1, oneDrive}, {1, revs}, {5, run}})});
  return out;
}

// One vector per seed function, in this order.
std::vector<std::vector<Seed>> AllSeeds() {
  return {ProgramFileSeeds(), IxoFileSeeds(),     SlotSeeds(),       HelpPokeSeeds(),  ReceiveSeeds(),
          PanelStreamSeeds(), TermByteSeeds(), ScanReplySeeds(), UploadImageSeeds()};
}

}  // namespace kav::seeds
