#pragma once
// The seed corpus of the fuzz targets: real inputs of every kind each target
// reads, as the program and the files of earlier releases hold them. The
// writer puts them under fuzz/corpus/<target>/; a test checks that the ones
// kept in the repository still read cleanly.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace kav::seeds {

struct Seed {
  QString target;  // the fuzz target's name: the folder under fuzz/corpus
  QString name;    // the file's name in that folder
  QByteArray bytes;
};

std::vector<Seed> ProgramFileSeeds();
std::vector<Seed> IxoFileSeeds();
std::vector<Seed> SlotSeeds();
std::vector<Seed> HelpPokeSeeds();
// What comes from the hub.
std::vector<Seed> ReceiveSeeds();
std::vector<Seed> PanelStreamSeeds();
std::vector<Seed> TermByteSeeds();
std::vector<Seed> ScanReplySeeds();
std::vector<Seed> UploadImageSeeds();

// Every group above, in the order the writer writes them.
std::vector<std::vector<Seed>> AllSeeds();

// The fixed part of a slot seed: slot, line, eight drive models, firmware,
// hub model; the string pool follows.
inline constexpr int kSlotSeedHead = 32 + 1 + 8 + 1 + 1;

// A receive seed: flags, terminal byte count, two chunking bytes; the
// stream follows.
inline constexpr int kReceiveSeedHead = 4;

// A scan seed: flags, eight drive models, a line byte, then one reply per
// write of the tool, each a delay byte (8 ms steps), a length byte and the
// bytes. Flag bit 0: the drive checks and execute, else the scan.
struct ScanReply {
  int delay = 1;
  QByteArray bytes;
};
QByteArray ScanSeed(uint8_t flags, const QByteArray& models, uint8_t line, const std::vector<ScanReply>& replies);
inline constexpr int kScanSeedHead = 1 + 8 + 1;
// The replies of a scan seed, in order.
std::vector<ScanReply> ScanSeedReplies(const QByteArray& seed);

}  // namespace kav::seeds
