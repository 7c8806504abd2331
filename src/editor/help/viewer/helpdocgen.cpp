// Build-time tool: turns the help texts (Markdown, docs/help/*.txt) into the
// PDF documents of the help folder.
//
//   kav_helpdocgen OUTDIR TEXT...
//
// Each TEXT "<name>.txt" becomes OUTDIR/<name>.pdf; the first heading of the
// text is the document's title.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

QString TitleOf(const QString& text, const QString& fallback) {
  for (const QString& line : text.split(u'\n')) {
    if (line.startsWith(QStringLiteral("# "))) return line.mid(2).trimmed();
  }
  return fallback;
}

bool Convert(const QString& in, const QString& outDir) {
  QFile src(in);
  if (!src.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "kav_helpdocgen: cannot read %s\n", qPrintable(in));
    return false;
  }
  const QString text = QString::fromUtf8(src.readAll());
  const QString base = QFileInfo(in).completeBaseName();
  const QString out = QDir(outDir).filePath(base + QStringLiteral(".pdf"));

  QPdfWriter pdf(out);
  pdf.setTitle(TitleOf(text, base));
  pdf.setCreator(QStringLiteral("Kavdesk"));
  pdf.setResolution(300);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));

  QTextDocument doc;
  // No ligatures: text copied or searched in the viewer reads "fi", not one
  // ligature glyph.
  QFont font(QStringLiteral("DejaVu Sans"), 11);
  font.setStyleStrategy(QFont::PreferNoShaping);
  doc.setDefaultFont(font);
  doc.setMarkdown(text);
  doc.print(&pdf);
  if (!QFileInfo(out).isFile() || QFileInfo(out).size() == 0) {
    std::fprintf(stderr, "kav_helpdocgen: could not write %s\n", qPrintable(out));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: kav_helpdocgen OUTDIR TEXT...\n");
    return 2;
  }
  if (!QDir().mkpath(args[1])) {
    std::fprintf(stderr, "kav_helpdocgen: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  for (int i = 2; i < args.size(); ++i) {
    if (!Convert(args[i], args[1])) return 1;
  }
  return 0;
}
