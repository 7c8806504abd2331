// Writes the fuzz targets' seed corpus: kav_fuzz_seeds <folder>, where
// <folder> is fuzz/corpus of the source tree.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "seedfiles.h"

// Exits with 2 on a wrong argument count and with 1 on the first folder or file it cannot write,
// leaving the files already written in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  int count = 0;
  for (const auto& group : kav::seeds::AllSeeds()) {
    for (const kav::seeds::Seed& s : group) {
      if (!root.mkpath(s.target)) return 1;
      QFile f(root.filePath(s.target + QLatin1Char('/') + s.name));
      // A short write or a failed flush counts as a failure as much as a failed open.
      if (!f.open(QIODevice::WriteOnly) || f.write(s.bytes) != s.bytes.size() || !f.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return 1;
      }
      ++count;
    }
  }
  std::printf("%d seeds written under %s\n", count, qPrintable(root.path()));
  return 0;
}
