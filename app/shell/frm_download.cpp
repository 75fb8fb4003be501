/*
 * Lets the user tick any of six data sets, then fetches the ticked ones from the server in table
 * order under one DownloadWatch. kDownloads drives everything by index: the constructor builds one
 * check box per entry into downloads_, and cmbOK_Click walks the same indices, so entry i always
 * pairs with box i. After a full run the main window's pages, results views and chosen stats list
 * are reloaded and a report is shown. The first failure stops the run and unloads the form.
 */
#include "app/shell/frm_download.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "app/shell/download_kit.h"
#include "app/shell/download_message.h"
#include "app/shell/frm_download_progress.h"
#include "app/shell/frm_main.h"

namespace pitchlog {

namespace {

// One entry per check box: the box's object name, its shown caption, and which fetch Fetch makes
// for it.
struct DataDownload {
  const char* check_box;
  const char* caption;  // also names the file in the report
  const char* file;     // the server's file; nullptr: the links, with the info bar's page
};

// The order here is the fetch order and the grid order: entry i goes to row i % 3, column i / 3,
// so Links at index 5 lands in row 2, column 1.
constexpr DataDownload kDownloads[] = {
    {"chkGames", "Games", "games"},
    {"chkTeams", "Teams", "teams"},
    {"chkStadia", "Stadia", "stadia"},
    {"chkSweepOptions", "Sweep Options", "sweepoptions"},
    {"chkStatsLayout", "Stats Layouts", "statscolumns"},
    {"chkLinks", "Links", nullptr},
};
// Index of the Links entry in kDownloads; it must move if that entry moves, since its box tells
// RefreshLocalPages whether links were fetched.
constexpr size_t kLinks = 5;

// A named file goes to DownloadXML wrapped in a Variant, and a null file picks DownloadLinks; a
// false result ends the command.
bool Fetch(const DataDownload& item) {
  return item.file ? gobjKelvane->DownloadXML(kelvane::Variant(std::string(item.file))) : gobjKelvane->DownloadLinks();
}

// Every report line and the closing text are separated by one blank line.
QString Report(const QString& report, const QString& last) {
  // Each report line already ends in a newline, so adding one more leaves a blank line: "Games
  // downloaded\n" + "\n" + "Download Complete". An empty report gives just last.
  return report + (report.isEmpty() ? QString() : QStringLiteral("\n")) + last;
}

}  // namespace

frmDownload::frmDownload() {
  setObjectName(QStringLiteral("frmDownload"));
  setWindowTitle(QStringLiteral("Download"));
  lblHeading = new QLabel;
  lblHeading->setObjectName(QStringLiteral("lblHeading"));
  lblHeading->setWordWrap(true);
  auto* frame = new QGroupBox(QStringLiteral("Downloads"));
  auto* boxes = new QGridLayout(frame);
  // Two columns of three, in the order they are fetched.
  for (size_t i = 0; i < downloads_.size(); ++i) {
    auto* box = new QCheckBox(QLatin1String(kDownloads[i].caption));
    box->setObjectName(QLatin1String(kDownloads[i].check_box));
    boxes->addWidget(box, static_cast<int>(i % 3), static_cast<int>(i / 3));
    downloads_[i] = box;
  }
  const auto button = [](const char* name, const char* caption) {
    auto* b = new QPushButton(QLatin1String(caption));
    b->setObjectName(QLatin1String(name));
    return b;
  };
  cmbAll = button("cmbAll", "Select All");
  cmdClearAll = button("cmdClearAll", "Clear All");
  cmbOK = button("cmbOK", "OK");
  cmdCancel = button("cmdCancel", "Cancel");
  // OK answers Enter; the two selection buttons are kept from becoming the default while focused,
  // so Enter never ticks or clears boxes.
  cmbOK->setDefault(true);
  for (QPushButton* b : {cmbAll, cmdClearAll}) b->setAutoDefault(false);
  auto* answers = new QDialogButtonBox;
  answers->addButton(cmbOK, QDialogButtonBox::AcceptRole);
  answers->addButton(cmdCancel, QDialogButtonBox::RejectRole);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmbAll);
  buttons->addWidget(cmdClearAll);
  buttons->addStretch();
  buttons->addWidget(answers);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHeading);
  layout->addWidget(frame);
  layout->addStretch();
  layout->addLayout(buttons);
  // Boxes in index order, then the buttons; the six box entries are listed by hand and must follow
  // any change to kDownloads.
  QWidget* const tab_order[] = {downloads_[0], downloads_[1], downloads_[2], downloads_[3], downloads_[4],
                                downloads_[5], cmbAll,        cmdClearAll,   cmbOK,         cmdCancel};
  for (size_t i = 1; i < std::size(tab_order); ++i) setTabOrder(tab_order[i - 1], tab_order[i]);

  connect(cmbAll, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(cmdClearAll, &QPushButton::clicked, this, [this] { SetAll(false); });
  connect(cmbOK, &QPushButton::clicked, this, Handler(this, &frmDownload::cmbOK_Click));
  connect(cmdCancel, &QPushButton::clicked, this, &frmDownload::reject);
}

void frmDownload::Form_Load() {
  lblHeading->setText(download::Heading());
  // Every box starts clear, so only what the user ticks is fetched.
  SetAll(false);
}

void frmDownload::SetAll(bool checked) {
  for (QCheckBox* box : downloads_) box->setChecked(checked);
}

// The first file that fails ends the command: the files fetched before it stay saved, but
// nothing is reloaded or redrawn.
void frmDownload::cmbOK_Click() {
  // Returns before the watch is made, so OK is never disabled for an empty choice.
  if (std::none_of(downloads_.begin(), downloads_.end(), [](const QCheckBox* box) { return box->isChecked(); })) {
    MsgBox(QStringLiteral("Please select at least one download"), msgbox::Critical);
    return;
  }
  // Lives until the method returns, so every fetch below, and the reloads after them, run under
  // the watch.
  const DownloadWatch watch;
  cmbOK->setEnabled(false);
  // Re-enables OK on every way out, including the failure return below.
  const auto enable = qScopeGuard([this] { cmbOK->setEnabled(true); });
  QString report;
  for (size_t i = 0; i < downloads_.size(); ++i) {
    if (!downloads_[i]->isChecked()) continue;
    const QString what = QLatin1String(kDownloads[i].caption);
    // Example: Games and Teams ticked and Teams fails; the message reads "Games downloaded", a
    // blank line, then the failure text for Teams. Games stays saved, nothing is reloaded.
    if (!Fetch(kDownloads[i])) {
      MsgBox(Report(report, download::FailureText(what)), download::FailureStyle());
      Unload();
      return;
    }
    report += what + QStringLiteral(" downloaded\n");
  }

  frmMain& main = frmMain::Get();
  // Tells RefreshLocalPages whether the links were among the sets fetched.
  download::RefreshLocalPages(main, downloads_[kLinks]->isChecked());
  gobjKelvane->LoadOthers();
  main.RedrawResults(frmMain::kRedrawSchedule | frmMain::kRedrawGroup | frmMain::kRedrawKnockout,
                     frmMain::ResultsMark::Keep);
  download::ReloadChosenStatsList(main);
  MsgBox(Report(report, QStringLiteral("Download Complete")));

  // Declared last, so it runs first on the way out, after ShowDownloadMessage has returned, and
  // before the OK guard and the watch end.
  const auto unload = qScopeGuard([] { Unload(); });
  cmbOK->setEnabled(true);
  // Hidden before the download message shows, so the dialog isn't left standing behind it.
  hide();
  ShowDownloadMessage();
}

// Esc and the Cancel button both come here and unload the form.
void frmDownload::reject() { Unload(); }

// Closing the window unloads the form just as Cancel does.
void frmDownload::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
