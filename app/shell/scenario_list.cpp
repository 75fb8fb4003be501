/*
 * Builds the list of result sets the scenario dialogs offer, and lays out those dialogs.
 * ScenarioNames reads the engine's set names, drops the default set and any name the engine
 * rejects as a file name, then sorts the rest. LayOutScenarioDialog creates the name box and the
 * OK button and hands both back through its reference arguments.
 */
#include "app/shell/scenario_list.h"

#include <algorithm>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "app/kit/program.h"

namespace pitchlog {

QStringList ScenarioNames(kelvane::IPitchlog& engine) {
  QStringList names;
  const kelvane::Variant sets = engine.ResultsSetsArray();
  // An empty variant means there are no sets, so the list stays empty.
  if (sets.IsEmpty()) return names;
  const kelvane::Array& list = sets.AsArray();
  for (int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
    const QString name = ToQ(list.at(i).ToString());
    // A file whose name is no valid set name can't be opened or saved over: it is not offered.
    if (name.toLower() != QLatin1String("results") && engine.ValidFileName(kelvane::Variant(ToStd(name))))
      names << name;
  }
  // The compare ignores case, and ties are broken by the case-sensitive compare so the order is
  // fixed: "Cup" and "cup" compare equal at first, then "Cup" sorts first.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

void LayOutScenarioDialog(QDialog* dialog, QComboBox*& name, QPushButton*& ok) {
  name = new QComboBox;
  name->setObjectName(QStringLiteral("cboName"));
  name->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  name->setMinimumContentsLength(kScenarioNameChars);
  ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  auto* layout = new QFormLayout(dialog);
  layout->addRow(QStringLiteral("Name"), name);
  layout->addRow(buttons);
}

}  // namespace pitchlog
