// One start of a window, timed from outside by the start-up benchmark: the
// program's main window as the program makes it, or a bare QMainWindow, shown
// and left as soon as the window system has put it on the screen.
#include <cstring>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTranslator>
#include <QWindow>

#include "ui/main_window.h"
#include "ui/russian_translation.h"

namespace {

// Ends the event loop at the window's first exposure.
class ExposureWatch final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      QCoreApplication::exit(0);
    }
    return QObject::eventFilter(watched, event);
  }
};

int ShowUntilExposed(QMainWindow& window) {
  ExposureWatch watch;
  window.winId();
  window.windowHandle()->installEventFilter(&watch);
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "program") == 0) {
    QTranslator qtTranslator;
    skin::InstallRussianTranslation(qtTranslator);
    skin::MainWindow window;
    return ShowUntilExposed(window);
  }
  QMainWindow window;
  return ShowUntilExposed(window);
}
