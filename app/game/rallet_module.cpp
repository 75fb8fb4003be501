#include "app/game/rallet_module.h"

#include <QStandardPaths>

namespace pitchlog {

// A folder of the game's own among the user's data: the program's name would make it the default
// program folder, and the file would sit among one install's files whichever install played.
QString WindowsDirectoryPath() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return data.isEmpty() ? QString() : data + QStringLiteral("/pitchlog-rallet/");
}

int PlayGameSound(const QString& name) {
  Q_UNUSED(name);
  return 0;
}

}  // namespace pitchlog
