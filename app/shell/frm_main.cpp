#include "app/shell/frm_main.h"

#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/kit/msg_box.h"
#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/screen_position.h"
#include "app/kit/sharp_picture.h"
#include "app/kit/shell_helpers.h"
#include "app/shell/frm_download_progress.h"
#include "app/shell/group_team_menus.h"
#include "app/shell/groups_view.h"
#include "app/shell/main_toolbar.h"
#include "app/shell/program_art.h"
#include "app/shell/start.h"
#include "app/shell/stats_view.h"
#include "app/shell/tray_icon.h"
#include "app/shell/web_browser.h"
#include "app/sweeps/frm_sweeps.h"

namespace pitchlog {
namespace {

constexpr int kHomeTab = 5;
// The size the window was laid out for; smaller screens get less, larger fonts more.
constexpr QSize kDesignedSize(1000, 720);
// The bar beside the views, in characters of its font.
constexpr int kBarCharacters = 22;

QFrame* ViewFrame(const char* name) {
  auto* frame = Named(new QFrame, name);
  frame->setFrameShape(QFrame::NoFrame);
  return frame;
}

// A view that needs more room than the window has, as at a large font on a small screen,
// scrolls rather than make the window larger than the screen.
// A view that scrolls where the window is smaller than it, and asks for its whole size: the
// window opens with room for it where the screen has that room.
class ViewArea : public QScrollArea {
 public:
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
  }
};

QScrollArea* Scrolling(QWidget* view) {
  auto* area = new ViewArea;
  area->setObjectName(view->objectName() + QStringLiteral("Area"));
  area->setFrameShape(QFrame::NoFrame);
  // Without a frame its focus would not show; it scrolls to whichever control Tab reaches.
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  area->setWidget(view);
  return area;
}

}  // namespace

frmMain::frmMain() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowIcon(ProgramIcon());
  resize(kDesignedSize);
  BuildViews();
  BuildMenus();
  // Both repeat menu items, so they come after the menus.
  tray_ = new Tray(this);
  toolbar_ = new MainToolbar(this, [this] { NoSysIcon(false); });
  tbrMain = toolbar_->ToolBar();
  WireEvents();
  SetMainWindow(this);
}

frmMain::~frmMain() {
  if (LoadedMainWindow() == this) SetMainWindow(nullptr);
}

// The views are the pages of MainTab, in the order of their view numbers; at design the Home
// view is selected.
void frmMain::BuildViews() {
  ScheduleList = Named(new QTreeWidget, "ScheduleList");
  ScheduleList->setRootIsDecorated(false);
  ScheduleList->setUniformRowHeights(true);
  ScheduleList->setHeaderLabels({QString()});

  GroupFrame = ViewFrame("GroupFrame");
  GroupTab = Named(new QTabBar(GroupFrame), "GroupTab");
  for (int t = 0; t <= kLastGroupTab; ++t) GroupTab->addTab(ToQ(GroupOfTab(t)));
  GroupTab->setCurrentIndex(kLastGroupTab);
  GameFacts = Named(new QGroupBox(GroupFrame), "GameFacts");
  ScoreFrame = Named(new QGroupBox(GroupFrame), "ScoreFrame");
  TeamFrame = Named(new QGroupBox(GroupFrame), "TeamFrame");
  for (QGroupBox* panel : {GameFacts, ScoreFrame, TeamFrame}) panel->hide();

  KOFrame = ViewFrame("KOFrame");
  StatsFrame = ViewFrame("StatsFrame");
  AnalysisFrame = ViewFrame("AnalysisFrame");
  HomeFrame = ViewFrame("HomeFrame");
  wbHome = Named(new WebBrowser(HomeFrame), "wbHome");
  auto* home_layout = new QVBoxLayout(HomeFrame);
  home_layout->setContentsMargins(0, 0, 0, 0);
  home_layout->addWidget(wbHome);

  MainTab = Named(new QTabWidget, "MainTab");
  const std::pair<QWidget*, const char*> views[] = {
      {ScheduleList, "Schedule"},          {GroupFrame, "Groups"},
      {Scrolling(KOFrame), "Knockout"},    {Scrolling(StatsFrame), "Stats"},
      {Scrolling(AnalysisFrame), "Analysis"}, {HomeFrame, "Home"},
  };
  for (const auto& [container, caption] : views) MainTab->addTab(container, tr(caption));
  MainTab->setCurrentIndex(kHomeTab);

  picCorpLogo = Named(new QLabel, "picCorpLogo");
  ShowSharpPicture(picCorpLogo, [](qreal ratio) { return CorpLogo(QSize(160, 48), ratio); });
  picCorpLogo->setAlignment(Qt::AlignCenter);
  wbBar = Named(new WebBrowser, "wbBar");
  // About as wide as the logo above it at the default font, and wider at a larger one, though
  // not so wide that the views lack room on a 1024 px screen.
  wbBar->SetStartingWidth(kBarCharacters);

  auto* side = new QVBoxLayout;
  side->addWidget(picCorpLogo);
  side->addWidget(wbBar, 1);
  auto* central = new QWidget;
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(side);
  layout->addWidget(MainTab, 1);
  setCentralWidget(central);
  BuildTournamentViews();
}

void frmMain::WireEvents() {
  for (const MenuItem& item : MenuItems()) {
    if (!item.click) continue;
    connect(findChild<QAction*>(QLatin1String(item.name)), &QAction::triggered, this, Handler(this, item.click));
  }
  connect(MainTab, &QTabWidget::currentChanged, this, [this](int index) {
    const int previous = std::exchange(main_tab_, index);
    RunHandler([&] { MainTab_Click(previous); });
  });
  connect(GroupTab, &QTabBar::currentChanged, this, [this](int index) {
    const int previous = std::exchange(group_tab_, index);
    RunHandler([&] { GroupTab_Click(previous); });
  });
  connect(this, &frmMain::resultsStateChanged, this, &frmMain::ShowResultsState);
  WireTournamentViews();
}

QWidget* frmMain::ViewContainer(int index) const {
  QWidget* const containers[] = {ScheduleList, GroupFrame, KOFrame, StatsFrame, AnalysisFrame, HomeFrame};
  return index >= 0 && index <= kHomeTab ? containers[index] : nullptr;
}

void frmMain::Form_Load() {
  ko_game_ids_ = {"V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8", "W1", "W2", "W3", "W4", "X1", "X2", "Y1", "Z1"};
  objKelvane = gobjKelvane;
  if (objKelvane->HasHomeSite()) {
    MainTab->setCurrentIndex(kHomeTab);
    MainTab_Click(0);
  } else {
    // The Schedule view comes first; its selection sets the bar for tab 0.
    MainTab->setCurrentIndex(0);
    MainTab->setTabVisible(kHomeTab, false);
    picCorpLogo->hide();
  }
  wbHome->Navigate(App.Path + QStringLiteral("/WBHome/index.htm"));
  group_team_menus_ = new GroupTeamMenus(this, objKelvane, [this](const std::string& team) { ShowTeam(team); });
  group_team_menus_->SetGroupCaptions();
  varTeamList = objKelvane->TeamList();
  group_team_menus_->SetTeamCaptions(varTeamList);
  statsView->Load(objKelvane);
  SetMain();
  LastMessage->setEnabled(!objKelvane->Properties("message").ToString().empty());
  setWindowTitle(gstrAppTitle);
  // The groups' lists are measured with a group's games in them.
  groupsView->LoadGroup(*objKelvane, GroupOfTab(GroupTab->currentIndex())[0]);
  // Larger where a larger font makes the views need more, as far as the screen has room.
  OpenInFreeArea(*this, kDesignedSize.expandedTo(sizeHint()));
  // Where the screen is too narrow for that, the bar beside the views gives up its room first,
  // down to the logo's width.
  if (const int short_by = sizeHint().width() - width(); short_by > 0) {
    const int char_width = qMax(1, wbBar->fontMetrics().averageCharWidth());
    const int least = (picCorpLogo->sizeHint().width() + char_width - 1) / char_width;
    wbBar->SetStartingWidth(qMax(least, kBarCharacters - (short_by + char_width - 1) / char_width));
  }
  ShowProgramInTray();
}

void frmMain::MainTab_Click(int PreviousTab) {
  if (QWidget* previous = ViewContainer(PreviousTab)) previous->setVisible(false);
  const int tab = MainTab->currentIndex();
  if (QWidget* current = ViewContainer(tab)) current->setVisible(true);
  if (tab == 1) LoadGroup(static_cast<int16_t>(GroupTab->currentIndex()));
  ApplyInfoBarRule("tab", std::to_string(tab));
}

void frmMain::GroupTab_Click(int PreviousTab) {
  Q_UNUSED(PreviousTab);
  GameFacts->hide();
  ScoreFrame->hide();
  TeamFrame->hide();
  LoadGroup(static_cast<int16_t>(GroupTab->currentIndex()));
}

// Links come from a downloaded file: only web addresses are offered. The bar can't show web
// pages, so it keeps its local page and offers the link above it, for the user's browser.
void frmMain::ApplyInfoBarRule(const std::string& link_type, const std::string& id) {
  const QString local_page = App.Path + QStringLiteral("/WBBar/WBBar.htm");
  if (IsOnline()) {
    const QUrl link(ToQ(objKelvane->Link(link_type, id)), QUrl::StrictMode);
    const QString scheme = link.scheme().toLower();
    if (link.isValid() && !link.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
      wbBar->NavigateWithLink(local_page, link);
      return;
    }
  }
  if (wbBar->LocationName() != QLatin1String("WBBar.htm") || wbBar->WebLink().isValid()) wbBar->Navigate(local_page);
}

void frmMain::SetMain() {
  SetScheduleList();
  objKelvane->LoadStats();
  LoadStatsTables();
  LoadKO();
}

void frmMain::SaveResults_Click() {
  objKelvane->SaveScenario();
  emit resultsStateChanged(false);
}

// Unsaved results are offered for saving; Cancel, or a save that fails, keeps the program open.
void frmMain::Form_Unload(bool& Cancel) {
  // Sweep changes not yet applied are not dropped unasked either.
  if (frmSweeps::IsLoaded() && !frmSweeps::Get().SettleBeforeExit()) {
    Cancel = true;
    return;
  }
  if (SaveResults->isEnabled()) {
    switch (MsgBox(QStringLiteral("Would you like to save your results?"), msgbox::YesNoCancel)) {
      case msgbox::Yes:
        if (!RunHandler([this] { SaveResults_Click(); })) {
          Cancel = true;
          return;
        }
        break;
      case msgbox::No:
        break;
      default:
        Cancel = true;
        return;
    }
  }
  DeleteIcon(this);
}

// The tray menu can close the window while a download runs: the windows and the engine call it
// waits in would go from under it, so the download stops first and the window closes after.
void frmMain::closeEvent(QCloseEvent* event) {
  if (DownloadWatch::Running()) {
    DownloadWatch::Cancel([] {
      if (IsLoaded()) Get().close();
    });
    event->ignore();
    return;
  }
  bool cancel = false;
  RunHandler([&] { Form_Unload(cancel); });
  if (cancel) {
    event->ignore();
    return;
  }
  event->accept();
  Unload();
  EndProgram();
}

}  // namespace pitchlog
