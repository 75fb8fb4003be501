/*
 * Builds the Stats view's widgets into the stats frame and wires their signals to StatsView's
 * handlers, each run through RunHandler or Handler. The table box, the stage and value option
 * frames and the button column share one row that can wrap. The statistics list and the "no stats"
 * label share one grid cell below that row. ClearQuietly and Reselect set options either without
 * their click handlers or deliberately with them.
 */
#include "app/shell/stats_view.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/kit/flow_layout.h"
#include "app/kit/handler_guard.h"
#include "app/kit/named_widget.h"
#include "app/shell/stats_list.h"

namespace pitchlog {
namespace {

// A frame that keeps its place in the row while hidden, so the row does not jump.
QGroupBox* OptionFrame(const char* name, const char* caption, QWidget* parent) {
  // The frame starts hidden with an empty horizontal layout; Option adds its buttons to that
  // layout.
  auto* frame = Named(new QGroupBox(QLatin1String(caption), parent), name);
  QSizePolicy policy = frame->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  frame->setSizePolicy(policy);
  new QHBoxLayout(frame);
  frame->hide();
  return frame;
}

// The frame must already have its layout from OptionFrame, because layout() is used without a
// check.
QRadioButton* Option(const char* name, const char* caption, QGroupBox* frame) {
  auto* option = Named(new QRadioButton(QLatin1String(caption), frame), name);
  frame->layout()->addWidget(option);
  return option;
}

// Buttons start disabled; the choice handlers enable them once a table is chosen or its layout
// changes.
QPushButton* Button(const char* name, const char* caption) {
  auto* button = Named(new QPushButton(QLatin1String(caption)), name);
  button->setEnabled(false);
  return button;
}

}  // namespace

StatsView::StatsView(QFrame* stats_frame, StatsVariables& variables, std::function<void()> clear_analysis)
    : QObject(stats_frame), vars_(variables), clear_analysis_(std::move(clear_analysis)) {
  StatsTablesFrame = Named(new QGroupBox(QStringLiteral("Stats Table"), stats_frame), "StatsTablesFrame");
  cboStatsTables = Named(new QComboBox(StatsTablesFrame), "cboStatsTables");
  cboStatsTables->setMinimumContentsLength(24);
  cboStatsTables->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  (new QHBoxLayout(StatsTablesFrame))->addWidget(cboStatsTables);

  StageFrame = OptionFrame("StageFrame", "Stage", stats_frame);
  optStageBoth = Option("optStageBoth", "Both", StageFrame);
  optStageGroup = Option("optStageGroup", "Group", StageFrame);
  optStageKO = Option("optStageKO", "Knockout", StageFrame);
  StatsValuesFrame = OptionFrame("StatsValuesFrame", "Values", stats_frame);
  optStatsAverages = Option("optStatsAverages", "Averages", StatsValuesFrame);
  optStatsTotals = Option("optStatsTotals", "Totals", StatsValuesFrame);

  cmdSave = Button("cmdSave", "Save");
  cmdCustomise = Button("cmdCustomise", "Customise");
  cmdRemove = Button("cmdRemove", "Remove");

  // The list starts hidden, so nothing shows until a table is chosen and loaded.
  lvwStats = Named(new QTreeWidget(stats_frame), "lvwStats");
  stats_list::SetUp(lvwStats);
  lvwStats->hide();
  lblNoStats = Named(new QLabel(QStringLiteral("No stats available for the options selected"), stats_frame),
                     "lblNoStats");
  lblNoStats->hide();

  // The choices go on in a second row where the view is too narrow for one, as at a large font.
  auto* choices = new FlowLayout;
  choices->addWidget(StatsTablesFrame);
  choices->addWidget(StageFrame);
  choices->addWidget(StatsValuesFrame);
  auto* buttons = new QWidget(stats_frame);
  auto* button_column = new QVBoxLayout(buttons);
  button_column->setContentsMargins(0, 0, 0, 0);
  // The three buttons stack with no margins and take up one place in the flowing row.
  for (QPushButton* button : {cmdSave, cmdCustomise, cmdRemove}) button_column->addWidget(button);
  choices->addWidget(buttons);
  // The label stands where the list would, when there is nothing to list.
  auto* shown = new QGridLayout;
  shown->addWidget(lvwStats, 0, 0);
  // The label sits top-left in the list's own cell, so it shows where the list would start.
  shown->addWidget(lblNoStats, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  // The list keeps its room while hidden, so the choices above it never move.
  QSizePolicy keeps_room = lvwStats->sizePolicy();
  keeps_room.setRetainSizeWhenHidden(true);
  lvwStats->setSizePolicy(keeps_room);
  auto* layout = new QVBoxLayout(stats_frame);
  layout->addLayout(choices);
  // Stretch 1 gives all the spare height to the list's cell; the choices keep their natural
  // height.
  layout->addLayout(shown, 1);
  // Wiring comes last because every connected widget must already exist.
  Wire();
}

void StatsView::Wire() {
  // Every index change runs cboStatsTables_Click, including a programmatic one; SetTableNames and
  // ShowTableName block signals to avoid that.
  connect(cboStatsTables, &QComboBox::currentIndexChanged, this,
          [this] { RunHandler([this] { cboStatsTables_Click(); }); });
  const std::pair<QRadioButton*, void (StatsView::*)()> options[] = {
      {optStageBoth, &StatsView::optStageBoth_Click},
      {optStageGroup, &StatsView::optStageGroup_Click},
      {optStageKO, &StatsView::optStageKO_Click},
      {optStatsAverages, &StatsView::optStatsAverages_Click},
      {optStatsTotals, &StatsView::optStatsTotals_Click},
  };
  for (const auto& [option, click] : options)
    connect(option, &QRadioButton::toggled, this, [this, click = click](bool selected) {
      if (selected) RunHandler([&] { (this->*click)(); });
    });
  // Headers count from 1.
  connect(lvwStats->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { RunHandler([&] { lvwStats_ColumnClick(column + 1); }); });
  connect(cmdSave, &QPushButton::clicked, this, Handler(this, &StatsView::cmdSave_Click));
  connect(cmdCustomise, &QPushButton::clicked, this, Handler(this, &StatsView::cmdCustomise_Click));
  connect(cmdRemove, &QPushButton::clicked, this, Handler(this, &StatsView::cmdRemove_Click));
}

QRadioButton* StatsView::StageOption(int stage) const {
  // The slots follow the values the option handlers store in intStatsStage: 0 Both, 1 Group, 2
  // Knockout. A stage of 3 or -1 gives nullptr.
  QRadioButton* const options[] = {optStageBoth, optStageGroup, optStageKO};
  return stage >= 0 && stage <= 2 ? options[stage] : nullptr;
}

// The list of a sorted combo box: names in alphabetical order, capitals or not.
void StatsView::SetTableNames(const QStringList& names) {
  QStringList sorted = names;
  // The stable sort on lowercased, locale-aware text keeps names that differ only in case in their
  // given order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const QString& a, const QString& b) { return a.toLower().localeAwareCompare(b.toLower()) < 0; });
  // The blocker keeps clear, addItems and setCurrentIndex from raising currentIndexChanged, so no
  // table load starts.
  const QSignalBlocker quiet(cboStatsTables);
  cboStatsTables->clear();
  cboStatsTables->addItems(sorted);
  // Index -1 leaves the box with no table chosen, whatever addItems selected.
  cboStatsTables->setCurrentIndex(-1);
}

void StatsView::ShowTableName(const QString& name) {
  const QSignalBlocker quiet(cboStatsTables);
  // The match is exact and case-sensitive. A name that is not listed gives -1, which clears the
  // choice.
  cboStatsTables->setCurrentIndex(cboStatsTables->findText(name, Qt::MatchExactly));
}

void ClearQuietly(QWidget* frame) {
  // A checked auto-exclusive option can't be unchecked on its own. Turning exclusivity off for the
  // moment lets it clear, and turning it back on restores the grouping, all with toggled blocked.
  for (QRadioButton* option : frame->findChildren<QRadioButton*>()) {
    const QSignalBlocker quiet(option);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
}

void Reselect(QRadioButton* option) {
  ClearQuietly(option->parentWidget());
  // This check is not blocked, so toggled(true) fires and the option's click handler runs even
  // when the option was already selected.
  option->setChecked(true);
}

}  // namespace pitchlog
