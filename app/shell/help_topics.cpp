/*
 * Maps a widget to the help page it should open. HelpPageFor walks from the widget up through its
 * parents: a HelpContextID listed in kTopics wins first, then at a window the main window's shown
 * tab or the window's object name, else the contents page. HelpPagesNamed gathers every page these
 * tables name. HelpKey is an application-wide filter that opens the help window at that page on
 * F1, and InstallHelpKey installs it.
 */
#include "app/shell/help_topics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/kit/handler_guard.h"
#include "app/kit/main_window_link.h"
#include "app/shell/frm_help.h"

namespace pitchlog {
namespace {

// A HelpContextID and the page it opens; a number not listed here passes the search on to the
// parent.
struct Topic {
  int number;
  const char* page;
};

// The topic numbers that controls carry.
constexpr Topic kTopics[] = {
    {2901, "settings.html"}, {2902, "settings.html"}, {2903, "settings.html"}, {2904, "settings.html"},
    {2905, "settings.html"}, {3001, "settings.html"}, {3101, "stats.html#save"},
};

// A window's object name and its page.
struct WindowPage {
  const char* window;
  const char* page;
};

constexpr WindowPage kWindowPages[] = {
    {"frmSplash", "starting.html"},
    {"frmGroupScore", "enter-group.html"},
    {"frmAddPlayer", "enter-group.html#new-player"},
    {"frmNewPlayer", "players.html"},
    {"frmLots", "ranking.html#lots"},
    {"frmKOGameFacts", "enter-knockout.html"},
    {"frmKOScore", "enter-knockout.html#score"},
    {"frmPenalties", "enter-knockout.html#shoot-out"},
    {"frmCustomise", "stats.html#customise"},
    {"frmSaveStats", "stats.html#save"},
    {"frmSaveScenario", "result-sets.html"},
    {"frmOpenScenario", "result-sets.html"},
    {"frmDownload", "downloads.html"},
    {"frmDownloadResults", "downloads.html"},
    {"frmMessage", "downloads.html#message"},
    {"frmProperties", "settings.html"},
    {"frmPlayers", "players.html"},
    {"frmSweeps", "sweeps.html"},
    {"frmNewSweep", "sweeps.html#new"},
    {"frmEditSweep", "sweeps.html#new"},
    {"frmTeamListEntry", "sweeps.html#choices"},
    {"frmPlayerListEntry", "sweeps.html#choices"},
    {"frmNumberListEntry", "sweeps.html#choices"},
    {"frmMembers", "members.html"},
    {"frmNewMember", "members.html"},
    {"frmMemberDetails", "members.html#accounts"},
    {"frmAccounts", "members.html#accounts"},
    {"frmAbout", "index.html#about"},
    {"frmContact", "index.html#about"},
    {"frmLicence", "index.html#about"},
};

// The main window's views, in tab order.
constexpr const char* kViewPages[] = {"schedule.html", "groups.html",   "knockout.html",
                                      "stats.html",    "analysis.html", "views.html"};

// A tab outside 0 to 5, such as -1, falls back to the general page on views.
QString MainWindowPage(const MainWindowLink& window) {
  const int tab = window.ShownView();
  return tab >= 0 && tab < int(std::size(kViewPages)) ? QLatin1String(kViewPages[tab]) : QStringLiteral("views.html");
}

}  // namespace

QString HelpPageFor(const QWidget* widget) {
  // Topic numbers are checked before window names, so a control's own number beats its window's
  // page; a widget without the property reads as 0, which matches no topic.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const int number = w->property("HelpContextID").toInt();
    for (const Topic& topic : kTopics)
      if (topic.number == number) return QLatin1String(topic.page);
    // The walk goes on past a window to its parent widget, so a dialog without an entry takes its
    // parent window's page.
    if (!w->isWindow()) continue;
    if (const auto* main = dynamic_cast<const MainWindowLink*>(w)) return MainWindowPage(*main);
    for (const WindowPage& entry : kWindowPages)
      if (w->objectName() == QLatin1String(entry.window)) return QLatin1String(entry.page);
  }
  return QLatin1String(kHelpContents);
}

QStringList HelpPagesNamed() {
  // The contents page comes first; removeDuplicates keeps each page's first place.
  QStringList pages{QLatin1String(kHelpContents)};
  for (const Topic& topic : kTopics) pages << QLatin1String(topic.page);
  for (const WindowPage& entry : kWindowPages) pages << QLatin1String(entry.page);
  for (const char* page : kViewPages) pages << QLatin1String(page);
  pages.removeDuplicates();
  return pages;
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
      !watched->isWidgetType())
    return QObject::eventFilter(watched, event);
  // The key goes to the control that has focus.
  const auto* widget = static_cast<const QWidget*>(watched);
  // F1 inside the help window is swallowed and does nothing.
  if (widget->window()->objectName() == QLatin1String("frmHelp")) return true;
  const QString page = HelpPageFor(widget);
  RunHandler([&] { frmHelp::Get().ShowTopic(page); });
  // Returning true keeps F1 from reaching the control itself.
  return true;
}

void InstallHelpKey() {
  // The static pointer makes later calls do nothing, so the filter is installed only once; qApp
  // owns it.
  static HelpKey* key = nullptr;
  if (key) return;
  key = new HelpKey(qApp);
  qApp->installEventFilter(key);
}

}  // namespace pitchlog
