#include <QApplication>

#include "app/application.h"
#include "editor/help/helpprotocol.h"

int main(int argc, char** argv) {
  kav::PrepareRuntimeFolder();
  QApplication qapp(argc, argv);
  kav::Application app;
  app.Start();
  return qapp.exec();
}
