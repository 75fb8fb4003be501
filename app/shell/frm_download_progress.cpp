#include "app/shell/frm_download_progress.h"

#include <algorithm>
#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "app/kit/program.h"
#include "app/kit/shell_helpers.h"
#include "platform/net/transfer_hook.h"

namespace pitchlog {
namespace {

// The window the progress stands over during the command, when the command names one.
QPointer<QWidget> over_window;

// A transfer that ends sooner never shows the window, so quick files don't make it flicker.
constexpr qint64 kShowAfterMs = 250;
constexpr int kBarChars = 40;

class Watcher : public kelvane::net::TransferHook {
 public:
  bool Begin(const std::string& url) override {
    if (frmDownloadProgress::IsLoaded() && frmDownloadProgress::Get().Cancelled()) return false;
    file_ = QUrl(QString::fromStdString(url)).fileName();
    clock_.start();
    return true;
  }

  bool Progress(int64_t received, int64_t expected) override {
    return Pump([&](frmDownloadProgress& window) { window.ShowTransfer(file_, received, expected); });
  }

  void End(bool, const std::string&) override { Hide(); }

  // Reading, checking and saving what arrived are timed apart from its transfer.
  bool Working(const std::string& work) override {
    if (!working_) {
      working_ = true;
      clock_.start();
    }
    return Pump([&](frmDownloadProgress& window) {
      if (!work.empty()) window.ShowWork(QString::fromStdString(work));
    });
  }

  void Rested() override {
    working_ = false;
    Hide();
  }

 private:
  // Shows the window once the work has run longer than a moment, keeps the program's events
  // flowing, and says whether to go on.
  template <typename Show>
  bool Pump(const Show& show) {
    const bool shown = frmDownloadProgress::IsLoaded() && frmDownloadProgress::Get().isVisible();
    if (!shown && clock_.elapsed() >= kShowAfterMs) {
      frmDownloadProgress& window = frmDownloadProgress::Get();
      show(window);
      // The window it belongs to is named, not taken from the one that happens to be active: a
      // window just shown may not be active yet.
      if (over_window && over_window->isVisible() && over_window->windowHandle()) {
        window.winId();
        window.windowHandle()->setTransientParent(over_window->windowHandle());
      }
      window.show();
      window.raise();
    } else if (shown) {
      show(frmDownloadProgress::Get());
    }
    // Until the window stands in front, clicks and keys wait: nothing else may start meanwhile.
    QCoreApplication::processEvents(shown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !(frmDownloadProgress::IsLoaded() && frmDownloadProgress::Get().Cancelled());
  }

  static void Hide() {
    if (frmDownloadProgress::IsLoaded()) frmDownloadProgress::Get().hide();
  }

  QString file_;
  QElapsedTimer clock_;
  bool working_ = false;
};

bool watching = false;
std::function<void()> after_command;

}  // namespace

frmDownloadProgress::frmDownloadProgress() {
  setObjectName(QStringLiteral("frmDownloadProgress"));
  setWindowTitle(QStringLiteral("Downloading"));
  setWindowModality(Qt::ApplicationModal);
  lblFile = new QLabel;
  lblFile->setObjectName(QStringLiteral("lblFile"));
  prgDownload = new QProgressBar;
  prgDownload->setObjectName(QStringLiteral("prgDownload"));
  cmdCancel = new QPushButton(QStringLiteral("Cancel"));
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setDefault(true);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFile);
  layout->addWidget(prgDownload);
  layout->addWidget(buttons);
  // A longer file name widens the window; the bar keeps a width of its own to fill.
  prgDownload->setMinimumWidth(prgDownload->fontMetrics().averageCharWidth() * kBarChars);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cmdCancel, &QPushButton::clicked, this, Handler(this, &frmDownloadProgress::cmdCancel_Click));
}

void frmDownloadProgress::ShowTransfer(const QString& file, qint64 received, qint64 expected) {
  lblFile->setText(QStringLiteral("Downloading ") + file);
  if (expected > 0) {
    // In kilobytes, so the bar's int range holds any reply the size cap lets through.
    prgDownload->setRange(0, static_cast<int>(expected / 1024) + 1);
    prgDownload->setValue(static_cast<int>(std::min(received, expected) / 1024));
  } else {
    prgDownload->setRange(0, 0);  // busy: the server has not said how much
  }
}

void frmDownloadProgress::ShowWork(const QString& work) {
  lblFile->setText(work);
  prgDownload->setRange(0, 0);
}

void frmDownloadProgress::cmdCancel_Click() { cancelled_ = true; }

void frmDownloadProgress::reject() { cancelled_ = true; }

// Closing the window stops the download; the window itself goes when the command ends.
void frmDownloadProgress::closeEvent(QCloseEvent* event) {
  cancelled_ = true;
  event->ignore();
}

bool DownloadWatch::Running() { return watching; }

bool DownloadWatch::Cancelled() { return frmDownloadProgress::IsLoaded() && frmDownloadProgress::Get().Cancelled(); }

void DownloadWatch::Cancel(std::function<void()> then) {
  if (!watching) return;
  frmDownloadProgress::Get().cmdCancel_Click();
  after_command = std::move(then);
}

DownloadWatch::DownloadWatch(QWidget* over) : owner_(!watching) {
  if (!owner_) return;
  watching = true;
  over_window = over;
  gobjKelvane->SetDownloadHook(std::make_shared<Watcher>());
}

DownloadWatch::~DownloadWatch() {
  if (!owner_) return;
  gobjKelvane->SetDownloadHook(nullptr);
  frmDownloadProgress::Unload();
  over_window = nullptr;
  watching = false;
  // From the event loop: the command's own code is still on the way out.
  if (after_command) QTimer::singleShot(0, std::exchange(after_command, nullptr));
}

}  // namespace pitchlog
