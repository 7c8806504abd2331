// Feeds arbitrary bytes, cut at arbitrary points, to the help viewer's poke
// parser, and checks what the rest of the help code relies on: every poke
// the parser accepts comes back unchanged through the encoder, a document
// name that passes the check never holds a path, and a channel name never
// leaves its folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "editor/help/helpprotocol.h"

using namespace kav;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t cut = data[0] % (size + 1);
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

  PokeParser whole;
  PokeParser pieces;
  const std::vector<Poke> a = whole.Feed(bytes);
  std::vector<Poke> b = pieces.Feed(bytes.left(qsizetype(cut)));
  for (Poke& p : pieces.Feed(bytes.mid(qsizetype(cut)))) b.push_back(std::move(p));
  if (whole.failed() != pieces.failed()) std::abort();
  if (!whole.failed() && a.size() != b.size()) std::abort();

  for (const Poke& p : a) {
    if (!p.valid || p.item.contains(u' ')) continue;
    PokeParser again;
    const std::vector<Poke> r = again.Feed(EncodePoke(p.item, p.value));
    if (r.size() != 1 || !r[0].valid || r[0].item != p.item || r[0].value != p.value) std::abort();
  }

  const QString text = QString::fromUtf8(bytes);
  if (IsValidHelpDocName(text) &&
      (text.contains(u'/') || text.contains(u'\\') || text.contains(QStringLiteral("..")) ||
       text.contains(u':')))
    std::abort();
  if (HelpChannelName(text, text, QString()).contains(u'/')) std::abort();
  return 0;
}
