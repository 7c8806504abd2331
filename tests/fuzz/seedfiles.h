#pragma once
// The seed corpus of the fuzz targets: real inputs of every kind each target
// reads, as the program and the files of earlier releases hold them. The
// writer puts them under fuzz/corpus/<target>/; a test checks that the ones
// kept in the repository still read cleanly.
#include <QByteArray>
#include <QString>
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

// The fixed part of a slot seed: slot, line, eight drive models, firmware,
// hub model; the string pool follows.
inline constexpr int kSlotSeedHead = 32 + 1 + 8 + 1 + 1;

}  // namespace kav::seeds
