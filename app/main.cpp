#include <QApplication>
#include <QMainWindow>

#include "model/version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle(kav::MainCaption(QString()));
  w.resize(800, 600);
  w.show();
  return app.exec();
}
