/*
 * Builds the Qt application, starts the program and runs its event loop.
 */
#include <QApplication>

#include "app/application.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  kav::Application app;
  app.Start();
  return qapp.exec();
}
