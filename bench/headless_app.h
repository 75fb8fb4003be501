// The application of a benchmark of the windows: offscreen unless another platform is asked for,
// the platform's notes kept out of the figures, and the library just built registered.
#pragma once

#include <QApplication>

#include "tests/app/support/program_fixture.h"

namespace bench {

inline int& OffscreenUnlessAsked(int& argc) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return argc;
}

class HeadlessApp : public QApplication {
 public:
  HeadlessApp(int& argc, char** argv) : QApplication(OffscreenUnlessAsked(argc), argv) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    app_testing::UseTemporaryRegistry();
  }
};

}  // namespace bench
