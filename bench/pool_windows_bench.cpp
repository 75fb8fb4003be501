// The Accounts and Sweeps windows over a pool of 10,000 members in 40 sweeps of every kind, each
// beside its floor: a plain list given the same rows, and for OK saving the sweeps, libxml2
// writing the same file to disk; for memory, the same program over a pool of ten members plus what
// libxml2 alone holds for the large pool's files and a plain list of the rows shown. Run headless
// (offscreen).
#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTreeWidget>

#include "app/kit/program.h"
#include "app/sweeps/frm_accounts.h"
#include "app/sweeps/frm_sweeps.h"
#include "bench/headless_app.h"
#include "bench/pool_files.h"
#include "platform/xml/document.h"
#include "tests/app/support/program_fixture.h"

namespace {

using app_testing::ProgramFolder;

double Ms(const std::function<void()>& run) {
  QElapsedTimer clock;
  clock.start();
  run();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  return figures[figures.size() / 2];
}

// What the window shows, handed to a plain list: the floor of filling and showing those rows.
double PlainList(const QTreeWidget* shown) {
  QList<QStringList> rows;
  for (int i = 0; i < shown->topLevelItemCount(); ++i) {
    QStringList cells;
    for (int c = 0; c < shown->columnCount(); ++c) cells << shown->topLevelItem(i)->text(c);
    rows << cells;
  }
  std::vector<double> times;
  for (int round = 0; round < 5; ++round) {
    QTreeWidget plain;
    plain.setColumnCount(shown->columnCount());
    plain.resize(shown->size());
    times.push_back(Ms([&] {
      QList<QTreeWidgetItem*> items;
      for (const QStringList& cells : rows) items << new QTreeWidgetItem(cells);
      plain.addTopLevelItems(items);
      plain.show();
      QCoreApplication::processEvents();
    }));
  }
  return Median(times);
}

// The file parsed by libxml2 alone, then written back formatted and put on disk under a new
// name, renamed over a copy: what any save of it must do.
double PlainSave(const QString& file) {
  const std::string path = file.toStdString(), copy = path + ".floor", written = path + ".floor-new";
  xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
  if (!doc) return 0;
  std::vector<double> times;
  for (int round = 0; round < 5; ++round) {
    times.push_back(Ms([&] {
      xmlSaveFormatFileEnc(written.c_str(), doc, "UTF-8", 1);
      const int fd = ::open(written.c_str(), O_RDONLY);
      if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
      }
      ::rename(written.c_str(), copy.c_str());
    }));
  }
  xmlFreeDoc(doc);
  ::unlink(copy.c_str());
  return Median(times);
}

void Row(const char* what, double figure, const char* floor_name, double floor, const char* aim) {
  std::printf("  %-38s %8.1f ms  floor (%s) %7.1f ms  ratio %5.2f  %s\n", what, figure, floor_name, floor,
              figure / floor, aim);
  std::fflush(stdout);
}

void Row(const char* what, double figure, double floor, const char* aim) { Row(what, figure, "plain list", floor, aim); }

double ResidentMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

double Mb(size_t bytes) { return static_cast<double>(bytes) / (1024 * 1024); }

// What libxml2 alone holds for the trees of the files, parsed from memory as the engine parses
// them; the bytes read are not counted.
double TreesMb(const QStringList& files) {
  size_t held = 0;
  for (const QString& file : files) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = in.readAll();
    const size_t before = mallinfo2().uordblks;
    xmlDoc* doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                kelvane::xml::ParseOptions());
    held += mallinfo2().uordblks - before;
    xmlFreeDoc(doc);
  }
  return Mb(held);
}

// What a plain list holds for the rows shown, texts and all, beyond the empty list shown.
double PlainListMb(const QTreeWidget* shown) {
  QTreeWidget plain;
  plain.setColumnCount(shown->columnCount());
  plain.resize(shown->size());
  plain.show();
  QCoreApplication::processEvents();
  const size_t before = mallinfo2().uordblks;
  QList<QTreeWidgetItem*> items;
  for (int i = 0; i < shown->topLevelItemCount(); ++i) {
    QStringList cells;
    for (int c = 0; c < shown->columnCount(); ++c) {
      const QString text = shown->topLevelItem(i)->text(c);
      cells << QString(text.constData(), text.size());
    }
    items << new QTreeWidgetItem(cells);
  }
  plain.addTopLevelItems(items);
  QCoreApplication::processEvents();
  return Mb(mallinfo2().uordblks - before);
}

void MemoryRow(const char* what, double figure, const char* floor_name, double floor) {
  std::printf("  %-38s %8.1f MB  floor (%s) %7.1f MB  ratio %5.2f  aim under 150 MB\n", what, figure, floor_name,
              floor, figure / floor);
  std::fflush(stdout);
}

QTreeWidget* ShownList(pitchlog::frmSweeps& window) {
  for (QTreeWidget* list : {window.TeamList, window.PlayerList, window.NumberList})
    if (list->isVisible()) return list;
  return nullptr;
}

// Three sweeps of each kind, as the user picks them in turn.
constexpr struct {
  const char* what;
  int first;
} kKinds[] = {{"team sweep picked", 0},
              {"player sweep picked", pool_bench::kTeamSweeps},
              {"number sweep picked", pool_bench::kTeamSweeps + pool_bench::kPlayerSweeps}};
constexpr int kPicksOfAKind = 3;

int SweepIndex(const pitchlog::frmSweeps& sweeps, int sweep) {
  return sweeps.cboSweepList->findText(QString::fromStdString(pool_bench::SweepName(sweep)));
}

void Pick(pitchlog::frmSweeps& sweeps, int index) {
  sweeps.cboSweepList->setCurrentIndex(index);
  QCoreApplication::processEvents();
}

// The same program over a pool of ten members, started and shown the same nine sweeps; then
// the trees of the large pool's files as libxml2 alone holds them. Prints the resident memory
// at the start and after the picks, and the trees, in MB.
int FloorRun(const QString& pool_folder) {
  const ProgramFolder folder;
  pool_bench::WritePool(folder.Path().toStdString(), 10);
  app_testing::StartToMainWindow(folder);
  const double start = ResidentMb();
  pitchlog::frmSweeps& sweeps = pitchlog::frmSweeps::Get();
  sweeps.show();
  QCoreApplication::processEvents();
  for (const auto& kind : kKinds)
    for (int k = 0; k < kPicksOfAKind; ++k) Pick(sweeps, SweepIndex(sweeps, kind.first + k));
  const double picked = ResidentMb();
  const double trees = TreesMb({pool_folder + QStringLiteral("/Data/members.xml"),
                                pool_folder + QStringLiteral("/Data/sweeps.xml")});
  std::printf("%.1f %.1f %.1f\n", start, picked, trees);
  app_testing::ResetProgram();
  return 0;
}

struct MemoryFloor {
  double start = 0, picked = 0, trees = 0;
};

MemoryFloor MeasureFloor(const QString& pool_folder) {
  QProcess run;
  run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--floor"), pool_folder});
  MemoryFloor floor;
  if (!run.waitForFinished(-1) ||
      std::sscanf(run.readAllStandardOutput().constData(), "%lf %lf %lf", &floor.start, &floor.picked, &floor.trees) != 3)
    std::printf("  the memory floor could not be measured\n");
  return floor;
}

// The program started afresh over the pool's files, Accounts opened once: what a user meets
// after every start, with every total counted and every amount written. Prints the time in ms.
int FirstOpenRun(const QString& pool_folder) {
  const ProgramFolder folder;
  for (const QString& file : {QStringLiteral("Data/members.xml"), QStringLiteral("Data/sweeps.xml"),
                             QStringLiteral("Results/Results.xml")}) {
    QFile::remove(folder.File(file));
    QFile::copy(pool_folder + QLatin1Char('/') + file, folder.File(file));
  }
  app_testing::StartToMainWindow(folder);
  std::printf("%f\n", Ms([] {
                pitchlog::frmAccounts::Get().show();
                QCoreApplication::processEvents();
              }));
  app_testing::ResetProgram();
  return 0;
}

// The median of five first openings, each in a program of its own.
double FirstOpenings(const QString& pool_folder) {
  std::vector<double> times;
  for (int round = 0; round < 5; ++round) {
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-open"), pool_folder});
    double ms = 0;
    if (!run.waitForFinished(-1) || std::sscanf(run.readAllStandardOutput().constData(), "%lf", &ms) != 1) {
      std::printf("  the first opening could not be measured\n");
      return 0;
    }
    times.push_back(ms);
  }
  return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
  const bench::HeadlessApp app(argc, argv);
  if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("--floor")) return FloorRun(QString::fromLocal8Bit(argv[2]));
  if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("--first-open"))
    return FirstOpenRun(QString::fromLocal8Bit(argv[2]));
  constexpr int kMembers = 10000;

  const ProgramFolder folder;
  QFile::remove(folder.File(QStringLiteral("Results/Results.xml")));
  QFile::copy(folder.File(QStringLiteral("Results/Tournament 2022.xml")), folder.File(QStringLiteral("Results/Results.xml")));
  pool_bench::WritePool(folder.Path().toStdString(), kMembers);
  std::printf("Windows over a pool of %d members in %d sweeps\n", kMembers, pool_bench::kSweeps);
  const MemoryFloor memory_floor = MeasureFloor(folder.Path());

  const double start = Ms([&] { app_testing::StartToMainWindow(folder); });
  std::printf("  %-38s %8.1f ms  aim under 500 ms\n", "start to the main window", start);
  MemoryRow("resident at the start", ResidentMb(), "ten members + libxml2 trees", memory_floor.start + memory_floor.trees);

  std::vector<double> accounts;
  for (int round = 0; round < 5; ++round) {
    accounts.push_back(Ms([] {
      pitchlog::frmAccounts& window = pitchlog::frmAccounts::Get();
      window.show();
      QCoreApplication::processEvents();
    }));
    if (round < 4) {
      pitchlog::frmAccounts::Unload();
      app_testing::ProcessDeletions();
    }
  }
  const double plain_accounts = PlainList(pitchlog::frmAccounts::Get().lvwMembers);
  Row("Accounts opened", Median(accounts), plain_accounts, "aim under 100 ms, ratio 1.5");
  // The first opening counts every total and writes every amount; a payment has every total
  // looked at again and the list filled anew, as the member's details do on OK.
  Row("Accounts opened first", FirstOpenings(folder.Path()), plain_accounts, "aim under 100 ms, ratio 1.5");
  std::vector<double> payments;
  for (int round = 0; round < 5; ++round) {
    pitchlog::gobjKelvane->SetMemberPaid(pool_bench::MemberName(round), kelvane::Variant(round % 2 ? "12.5" : "25"));
    payments.push_back(Ms([] {
      pitchlog::frmAccounts::Get().LoadMembers();
      QCoreApplication::processEvents();
    }));
  }
  Row("Accounts after a payment", Median(payments), plain_accounts, "aim under 100 ms, ratio 1.5");
  pitchlog::frmAccounts::Unload();
  app_testing::ProcessDeletions();

  pitchlog::frmSweeps& sweeps = pitchlog::frmSweeps::Get();
  sweeps.show();
  QCoreApplication::processEvents();
  for (const auto& kind : kKinds) {
    std::vector<double> picks;
    double floor = 0;
    for (int k = 0; k < kPicksOfAKind; ++k) {
      const int index = SweepIndex(sweeps, kind.first + k);
      picks.push_back(Ms([&] { Pick(sweeps, index); }));
      if (k == 0) floor = PlainList(ShownList(sweeps));
    }
    Row(kind.what, Median(picks), floor, "aim under 100 ms");
  }
  const double picked = ResidentMb();
  const struct mallinfo2 heap = mallinfo2();
  const double plain_rows = PlainListMb(ShownList(sweeps));
  MemoryRow("resident after nine sweeps shown", picked, "ten members + trees + plain list",
            memory_floor.picked + memory_floor.trees + plain_rows);
  std::printf("  %-38s ten members %.1f MB at the start, %.1f MB after the picks; trees %.1f MB; plain list %.1f MB\n",
              "floor parts", memory_floor.start, memory_floor.picked, memory_floor.trees, plain_rows);
  std::printf("  %-38s %8.1f MB in use, %.1f MB free\n", "heap after nine sweeps shown", Mb(heap.uordblks),
              Mb(heap.fordblks));

  std::vector<double> saves;
  for (int round = 0; round < 5; ++round) {
    pitchlog::frmSweeps& window = pitchlog::frmSweeps::Get();
    window.show();
    QCoreApplication::processEvents();
    saves.push_back(Ms([&] {
      window.cmdOK->click();
      QCoreApplication::processEvents();
    }));
    app_testing::ProcessDeletions();
  }
  Row("OK saving the sweeps", Median(saves), "libxml2 save", PlainSave(folder.File(QStringLiteral("Data/sweeps.xml"))),
      "aim under 100 ms");
  app_testing::ResetProgram();
  return 0;
}
