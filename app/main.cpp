#include <QApplication>

#include "editor/appwiring.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  kav::Application app;
  // The other windows' hooks are filled into app.hooks here.
  app.Start();
  return qapp.exec();
}
