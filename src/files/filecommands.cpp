#include "files/filecommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "files/filetext.h"
#include "files/ixoprogramfile.h"
#include "files/programfile.h"
#include "model/lineclass.h"
#include "model/units.h"
#include "model/version.h"

namespace kav {
namespace {

// Larger files are not program files of any release; they are refused as
// damaged rather than read into memory.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Line 1 as a version text: blanks and surrounding quotes are not part of it.
QString VersionLine(const QByteArray& first) {
  QString t = QString::fromLatin1(first).trimmed();
  if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
    t = t.mid(1, t.size() - 2).trimmed();
  return t;
}

// Writes all of text. The system may take part of it and refuse the rest
// (a full disk): the next write then fails with the system's reason, which
// the file keeps as its error text.
bool WriteAll(QFileDevice& file, const QByteArray& text) {
  qint64 done = 0;
  while (done < text.size()) {
    const qint64 n = file.write(text.constData() + done, text.size() - done);
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Why the file could not be opened for saving. For an existing file the
// save file gives its own wording ("Existing file ... is not writable");
// opening the file itself for appending (which changes nothing) gives the
// system's reason instead.
QString OpenFailureReason(const QString& fileName, const QString& saveFileText) {
  if (QFileInfo::exists(fileName)) {
    QFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) return probe.errorString();
  }
  return saveFileText.isEmpty() ? QStringLiteral("Unknown error") : saveFileText;
}

QString DamagedText(const QString& fileName) {
  return QStringLiteral("Can't read file ") + fileName + QStringLiteral(".  File may be damaged.");
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      patterns << p;
      if (p.toLower() != p) patterns << p.toLower();
    }
    out << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out;
}

FileCommands::FileCommands(AppState& st, MessageService& messages, FileDialog& dialog,
                           LoadingNotice& loading, Hooks hooks)
    : st_(st), messages_(messages), dialog_(dialog), loading_(loading), hooks_(std::move(hooks)) {}

void FileCommands::Yield() {
  if (hooks_.yieldEvents) hooks_.yieldEvents();
}

void FileCommands::Save() {
  FileDialog::Request req;
  req.save = true;
  req.filter = QString::fromLatin1(kSaveFilter);
  req.filterIndex = 1;
  req.defaultExt = QString::fromLatin1(ProgramFile::kExtension);
  req.confirmOverwrite = true;
  const QString name = dialog_.Run(req);
  if (name.isEmpty()) return;
  SaveTo(name);
}

QString FirstFileFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

bool FileCommands::SaveTo(const QString& fileName) {
  const QByteArray text = ProgramFile::Write(st_);
  // The new text goes to a temporary file beside the old one, which it
  // replaces only when it is complete.
  QSaveFile file(fileName);
  QString why;
  if (!file.open(QIODevice::WriteOnly)) {
    why = OpenFailureReason(fileName, file.errorString());
  } else if (!WriteAll(file, text) || !file.commit()) {
    why = file.errorString();
    file.cancelWriting();
  }
  if (!why.isNull()) {
    messages_.Show(QStringLiteral("Error saving file: ") + why, QString(), MsgButtons::Ok,
                   MsgIcon::None);
    return false;
  }
  st_.ProgChanged = kFalse;
  st_.FileName = fileName;
  st_.View().CaptionChanged();
  return true;
}

void FileCommands::Open() {
  if (st_.ProgChanged != 0) {
    const MsgResult r = messages_.Show(
        QStringLiteral("You have made changes without Saving or Downloading.  Do you really want "
                       "to open a file and replace your program?"),
        QStringLiteral("Open"), MsgButtons::OkCancel, MsgIcon::Question);
    if (r != MsgResult::Ok) return;
  }
  FileDialog::Request req;
  req.save = false;
  req.filter = QString::fromLatin1(kOpenFilter);
  req.filterIndex = 1;
  req.defaultExt = QString::fromLatin1(ProgramFile::kExtension);
  const QString name = dialog_.Run(req);
  if (name.isEmpty()) return;
  OpenFile(name);
}

void FileCommands::OpenFile(const QString& fileName) {
  loading_.ShowLoading();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    messages_.Show(QStringLiteral("Error: could not open file."), QString::fromLatin1(kAppTitle),
                   MsgButtons::Ok, MsgIcon::None);
    loading_.HideLoading();
    return;
  }
  QByteArray bytes;
  bool readOk = file.size() <= kMaxFileSize;
  if (readOk) {
    bytes = file.readAll();
    readOk = file.error() == QFileDevice::NoError;
  }
  file.close();
  if (!readOk) {
    FileDamaged(fileName);
    st_.View().MarkConcurrent();
    return;
  }
  ReadFileBytes(fileName, bytes);
}

void FileCommands::ReadFileBytes(const QString& fileName, QByteArrayView bytes) {
  const bool programFile = fileName.toUpper().endsWith(QStringLiteral(".OMX"));
  // A text editor may have put a byte-order mark before line 1.
  QByteArrayView text(bytes);
  if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
  QByteArray first;
  QByteArrayView rest;
  SplitFirstLine(text, first, rest);
  const std::optional<float> version = VersionNumber(VersionLine(first));
  if (!version) {
    FileDamaged(fileName);
  } else if (programFile) {
    LoadHubProg(fileName, rest, *version);
  } else {
    LoadIxoProg(fileName, rest, *version);
  }
  st_.View().MarkConcurrent();
}

void FileCommands::LoadHubProg(const QString& fileName, QByteArrayView rest, float version) {
  std::optional<ProgramFileContent> content = ProgramFile::Read(rest, version, st_.Axes);
  if (!content) {
    FileDamaged(fileName);
    return;
  }
  for (int i = 0; i < kLineCount; ++i) st_.Prog[i] = std::move(content->lines[i]);
  st_.Axes = content->axes;
  st_.HubModel = content->hubModel;
  st_.View().HubModelChanged();
  st_.LimitBranchText = QString::number(content->limitBranchLine);
  st_.LimitBranchLine = content->limitBranchLine;
  st_.LimitListIndex = content->limitListIndex;
  st_.View().LimitSettingChanged();
  FinishLoad(fileName);
}

void FileCommands::LoadIxoProg(const QString& fileName, QByteArrayView rest, float version) {
  IxoProgramFile reader(rest, version, st_.Axes);
  std::optional<IxoContent> content = reader.Read();
  if (!content) {
    FileDamaged(fileName);
    return;
  }
  for (int i = 0; i < kLineCount; ++i) st_.Prog[i] = std::move(content->lines[i]);
  st_.Axes = content->axes;
  FinishLoad(fileName);
}

// The program is in the store: link the loops, show every row and name the
// file in the caption.
void FileCommands::FinishLoad(const QString& fileName) {
  LinkRepeats(st_);
  loading_.HideLoading();
  Yield();
  RedrawLoaded(kLineCount);
  st_.ProgChanged = kFalse;
  st_.FileName = fileName;
  st_.View().CaptionChanged();
}

void FileCommands::RedrawLoaded(int count) {
  ListingView& view = st_.View();
  st_.ProgLoading = kTrue;
  for (int i = 0; i < count; ++i) {
    view.ShowLineText(i);
    view.ShowLineIcon(i, st_.Prog[i].InstType);
  }
  view.DrawArrows();
  view.ShowDriveLabels();
  st_.ProgLoading = kFalse;
}

void FileCommands::FileDamaged(const QString& fileName) {
  loading_.HideLoading();
  Yield();
  messages_.Show(DamagedText(fileName), QString(), MsgButtons::Ok, MsgIcon::None);
  ClearAfterDamage();
}

// A damaged file of either kind leaves an empty program and the default
// drive configuration, never part of what was read; the hub-model and
// limit settings stay as they were before Open.
void FileCommands::ClearAfterDamage() {
  InitHardware(st_.Axes);
  ListingView& view = st_.View();
  for (int i = 0; i < kLineCount; ++i) {
    ResetLineFields(st_.Prog[i]);
    st_.Prog[i].InstType = kNone;
    view.ShowLineIcon(i, kNone);
    view.ShowLineText(i);
  }
  LinkRepeats(st_);
  view.DrawArrows();
  view.ShowDriveLabels();
  st_.ProgChanged = kFalse;
  st_.FileName.clear();
  view.CaptionChanged();
}

}  // namespace kav
