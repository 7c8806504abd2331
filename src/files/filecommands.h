#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/appstate.h"
#include "model/messages.h"

namespace kav {

// The main window's common file dialog (SaveFile), as the Open and Save
// commands use it.
class FileDialog {
 public:
  struct Request {
    bool save = false;
    QString filter;        // "Description|*.EXT|Description|*.EXT"
    int filterIndex = 1;   // 1-based, the filter shown first
    QString defaultExt;    // added to a name typed without extension
    bool confirmOverwrite = false;
  };
  virtual ~FileDialog() = default;
  // The full name of the chosen file; empty when the user cancelled.
  virtual QString Run(const Request& request) = 0;
};

// The notice window shown without blocking while a file is read.
class LoadingNotice {
 public:
  virtual ~LoadingNotice() = default;
  virtual void ShowLoading() = 0;  // shows it and lets it paint
  virtual void HideLoading() = 0;
};

// The file dialog's filter text turned into name filters for a Qt dialog:
// "Ombrix Files|*.OMX" gives "Ombrix Files (*.OMX *.omx)" (file names are
// matched with either case).
QStringList QtNameFilters(const QString& filter);

// The folder the file dialog starts in: the user's documents folder, or the
// home folder where there is none. Never the program's own folder: a new
// build or install may replace it, and a program saved there with it.
QString FirstFileFolder();

// The Open and Save commands of the main window, with the readers they hand
// a file to.
class FileCommands {
 public:
  struct Hooks {
    // Lets the event loop run once (after the Loading notice is hidden).
    std::function<void()> yieldEvents;
  };

  static constexpr const char* kSaveFilter = "Ombrix Files|*.OMX";
  static constexpr const char* kOpenFilter = "Ombrix Hub Files|*.OMX|Ixo Programmer Files|*.IXV";

  FileCommands(AppState& st, MessageService& messages, FileDialog& dialog, LoadingNotice& loading,
               Hooks hooks = {});

  // The Save button: asks for a file name and writes the program.
  void Save();
  // The Open button: asks before replacing a changed program, asks for a
  // file and reads it (a program file, or the sibling tool's file).
  void Open();

  // Writes the program to fileName; replaces the old file only when the
  // whole new one is written. Reports a failure and returns false.
  bool SaveTo(const QString& fileName);
  // Reads fileName as Open does after its dialog.
  void OpenFile(const QString& fileName);
  // What OpenFile does with the bytes it read: line 1 gives the version, the
  // name's extension the reader (".omx" the program file, any other the
  // sibling tool's file).
  void ReadFileBytes(const QString& fileName, QByteArrayView bytes);

  // Readers of a file whose line 1 gave the version number version; rest is
  // what follows line 1. Both redraw the listing and name the file in the
  // caption, or take the damaged-file path.
  void LoadHubProg(const QString& fileName, QByteArrayView rest, float version);
  void LoadIxoProg(const QString& fileName, QByteArrayView rest, float version);

 private:
  void FileDamaged(const QString& fileName);
  void ClearAfterDamage();
  void FinishLoad(const QString& fileName);
  void RedrawLoaded(int count);
  void Yield();

  AppState& st_;
  MessageService& messages_;
  FileDialog& dialog_;
  LoadingNotice& loading_;
  Hooks hooks_;
};

}  // namespace kav
