// The result sets that the scenario dialogs offer.
#pragma once

#include <QStringList>

class QComboBox;
class QDialog;
class QPushButton;

#include "engine/pitchlog_interface.h"

namespace pitchlog {

// Every set in the Results folder that can be opened, but the default one, in alphabetical order
// whatever order the folder lists them in.
QStringList ScenarioNames(kelvane::IPitchlog& engine);

// The characters the dialogs' name box shows at least; longer names scroll in the box and the
// dialog can be widened for them.
inline constexpr int kScenarioNameChars = 28;

// Lays out both dialogs alike: the name box over OK, the default button.
void LayOutScenarioDialog(QDialog* dialog, QComboBox*& name, QPushButton*& ok);

}  // namespace pitchlog
