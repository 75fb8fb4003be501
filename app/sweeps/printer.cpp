/*
 * Draws printouts through a QPainter on a paged device, taking positions in twips and converting
 * them with the device's logical dpi. Printer holds the current position, font and colour. Print
 * and Line draw and also record each item in drawn_, which EndDoc copies to a process-wide list
 * together with the job name. The constructor begins the document and every drawing call requires
 * it to be still open. ChoosePrinter and the printing_seam functions share function-local statics
 * that let tests replace the dialog and read back the last printout.
 */
#include "app/sweeps/printer.h"

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

#include "app/kit/msg_box.h"
#include "app/kit/whole_letters.h"
#include "platform/component/error.h"

namespace pitchlog {
namespace {

// Screen pixels per inch, used only to turn pixel-sized fonts into points.
constexpr double kScreenDpi = 96;
constexpr double kLineTwips = 15;  // one screen pixel

// Statics held in functions and shared by every Printer in the process: a test's dialog answer,
// and the items and job name of the last ended printout.
std::function<std::unique_ptr<QPrinter>()>& DialogAnswer() {
  static std::function<std::unique_ptr<QPrinter>()> answer;
  return answer;
}

std::vector<PrintedItem>& LastDrawn() {
  static std::vector<PrintedItem> drawn;
  return drawn;
}

QString& LastJob() {
  static QString name;
  return name;
}

// The printer the user chose last, offered first by the next dialog of the run.
QString& LastPrinterName() {
  static QString name;
  return name;
}

[[noreturn]] void Fail(const char* what) { throw kelvane::Error(kelvane::ErrorKind::Other, what); }

}  // namespace

Printer::Printer(QPagedPaintDevice* device, const QString& job_name) : device_(device) {
  // The print queue shows the job by this name.
  if (auto* printer = dynamic_cast<QPrinter*>(device_); printer && !job_name.isEmpty()) printer->setDocName(job_name);
  // Throws before any page is drawn when the device is null or begin fails.
  if (!device_ || !painter_.begin(device_)) Fail("the printer cannot start a document");
  SetFont(QFont());
}

Printer::~Printer() {
  // After EndDoc, or when begin failed, there is nothing to drop; otherwise a QPrinter's job is
  // aborted before the painter ends.
  if (ended_ || !painter_.isActive()) return;
  if (auto* printer = dynamic_cast<QPrinter*>(device_)) printer->abort();
  painter_.end();
}

// Called by every drawing call and by NewPage and EndDoc, which throw once the document has ended.
void Printer::Require() const {
  if (ended_ || !painter_.isActive()) Fail("the printer's document has ended");
}

// Twips times dots per inch over 1440: 720 twips at 600 dpi are 300 device units.
double Printer::ToDeviceX(double twips) const { return twips * device_->logicalDpiX() / kTwipsPerInch; }
double Printer::ToDeviceY(double twips) const { return twips * device_->logicalDpiY() / kTwipsPerInch; }

void Printer::SetFont(const QFont& font) {
  font_ = font;
  // A font sized in pixels reports no point size; 16 pixels become 16 × 72 / 96 = 12 points.
  if (font_.pointSizeF() <= 0) font_.setPointSizeF(font.pixelSize() * 72.0 / kScreenDpi);
}

void Printer::SetFontSize(double points) { font_.setPointSizeF(points); }
void Printer::SetFontBold(bool on) { font_.setBold(on); }
void Printer::SetFontUnderline(bool on) { font_.setUnderline(on); }

// The device's size converted from device units back to twips: 4800 units at 600 dpi are 7200
// twips.
double Printer::ScaleWidth() const { return device_->width() * kTwipsPerInch / device_->logicalDpiX(); }
double Printer::ScaleHeight() const { return device_->height() * kTwipsPerInch / device_->logicalDpiY(); }

double Printer::TextWidth(const QString& text) const {
  return QFontMetricsF(font_, device_).horizontalAdvance(text) * kTwipsPerInch / device_->logicalDpiX();
}

double Printer::TextHeight(const QString& text) const {
  Q_UNUSED(text);  // one line of the font, whatever it holds
  return QFontMetricsF(font_, device_).height() * kTwipsPerInch / device_->logicalDpiY();
}

// A letter at a time, as the reader sees letters: never half an emoji or a letter without its marks.
QString Printer::Shortened(QString text, double width) const {
  const QString ellipsis = QStringLiteral("...");
  while (TextWidth(text + ellipsis) > width && !text.isEmpty()) text = LeftWholeLetters(text, text.size() - 1);
  return text + ellipsis;
}

QStringList Printer::Lines(const QString& text, double width) const {
  QTextLayout layout(text, font_, device_);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The layout measures in the device's units, so the width is converted from twips.
    line.setLineWidth(ToDeviceX(width));
    QString shown = text.mid(line.textStart(), line.textLength());
    // The blank a line was broken at takes no room at its end.
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    lines << shown;
  }
  layout.endLayout();
  return lines;
}

void Printer::Print(const QString& text) {
  Require();
  if (!text.isEmpty()) {
    painter_.setFont(font_);
    painter_.setPen(ForeColor);
    const QFontMetricsF metrics(font_, device_);
    // drawText places the baseline, so the font's ascent is added to make CurrentY the top of the
    // text.
    painter_.drawText(QPointF(ToDeviceX(CurrentX), ToDeviceY(CurrentY) + metrics.ascent()), text);
    drawn_.push_back({PrintedItem::Kind::Text, page_, CurrentX, CurrentY, 0, 0, text, TextWidth(text),
                      font_.pointSizeF(), font_.bold(), font_.underline(), ForeColor});
  }
  // An empty text draws nothing but still moves down a line, so Print() gives a blank line.
  CurrentX = 0;
  CurrentY += TextHeight(text);
}

void Printer::Line(double x1, double y1, double x2, double y2) {
  Require();
  QPen pen(Qt::black);
  // 15 twips, one screen pixel, at any resolution; the current position is not moved.
  pen.setWidthF(ToDeviceX(kLineTwips));
  painter_.setPen(pen);
  painter_.drawLine(QPointF(ToDeviceX(x1), ToDeviceY(y1)), QPointF(ToDeviceX(x2), ToDeviceY(y2)));
  drawn_.push_back({PrintedItem::Kind::Line, page_, x1, y1, x2, y2, QString(), 0, 0, false, false, Qt::black});
}

void Printer::NewPage() {
  Require();
  if (!device_->newPage()) Fail("the printer cannot start a new page");
  // Pages count from 1, and each new page starts at its top left.
  ++page_;
  CurrentX = 0;
  CurrentY = 0;
}

void Printer::EndDoc() {
  Require();
  // ended_ is set before end, so a failing end leaves the destructor nothing to abort; the
  // printout is published only when end succeeds.
  ended_ = true;
  if (!painter_.end()) Fail("the printer did not take the document");
  LastDrawn() = drawn_;
  const auto* printer = dynamic_cast<const QPrinter*>(device_);
  LastJob() = printer ? printer->docName() : QString();
}

std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) {
  // A test's answer replaces the dialog and the remembered printer entirely.
  if (DialogAnswer()) return DialogAnswer()();
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!LastPrinterName().isEmpty()) printer->setPrinterName(LastPrinterName());
  QPrintDialog dialog(printer.get(), parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  // Remembered only when the dialog is accepted.
  LastPrinterName() = printer->printerName();
  return printer;
}

void PrintHeading(Printer& printer, const QString& heading, double date_points) {
  printer.SetFontBold(true);
  printer.SetFontSize(16);
  printer.Print(QStringLiteral(" "));
  printer.Print(QStringLiteral(" "));
  // A heading that holds a long sweep name takes as many lines as it needs.
  const QStringList lines = printer.Lines(heading, printer.ScaleWidth());
  for (const QString& line : lines) printer.Print(line);
  if (lines.isEmpty()) printer.Print(heading);
  printer.SetFontSize(date_points);
  printer.Print(QStringLiteral("Printed on ") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void PrintPageHead(Printer& printer, const QString& title) {
  const QFont font = printer.Font();
  const QColor colour = printer.ForeColor;
  // Font, colour and height are saved and restored so that the page head does not change how the
  // caller goes on printing.
  const double kept = printer.CurrentY;
  const double top = 0;
  printer.SetFontBold(false);
  printer.SetFontUnderline(false);
  printer.SetFontSize(8);
  printer.ForeColor = Qt::black;
  const bool later = printer.Page() > 1;
  printer.CurrentY = top;
  const QString number = QStringLiteral("Page %1").arg(printer.Page());
  if (later) {
    // A long title gives way to the page number.
    const double room = printer.ScaleWidth() - printer.TextWidth(number + QStringLiteral("    "));
    printer.CurrentX = 0;
    printer.Print(printer.TextWidth(title) > room ? printer.Shortened(title, room) : title);
    printer.CurrentY = top;
  }
  printer.CurrentX = printer.ScaleWidth() - printer.TextWidth(number);
  printer.Print(number);
  // On later pages printing goes on two 8-point lines below the top; on page 1 the caller's height
  // is kept and only the number is printed above it.
  printer.CurrentY = later ? top + 2 * printer.TextHeight(number) : kept;
  printer.CurrentX = 0;
  printer.SetFont(font);
  printer.ForeColor = colour;
}

void ShowPrinterError() {
  MsgBox(QStringLiteral("Printer error occured. Please ensure that your default printer has been setup correctly "
                        "and that all cables are attached and your printer is switched on and is online."),
         msgbox::Critical);
}

namespace printing_seam {

// A new answer clears the last printout and job name, so a test reads only what its own printout
// ended with.
void AnswerPrinterDialog(std::function<std::unique_ptr<QPrinter>()> answer) {
  DialogAnswer() = std::move(answer);
  LastDrawn().clear();
  LastJob().clear();
}

const std::vector<PrintedItem>& LastPrintout() { return LastDrawn(); }

const QString& LastJobName() { return LastJob(); }

}  // namespace printing_seam

}  // namespace pitchlog
