/*
 * Builds a game's facts and score controls into two given group boxes and fills them from the
 * engine. The constructor lays out the facts box (a form of labels, the narrative box, a row with
 * the link and two buttons) and the score box (a seven-column grid of teams, scores and shoot-out
 * figures above each side's scorer boxes). ShowStadium fills the stadium fields. ShowLines puts
 * each side's lines into one of its two stacked boxes and hides the other. LinesShortBy then
 * measures what the shown boxes lack, so the owner can grow its window to fit them.
 */
#include "app/entry/game_facts_panel.h"

#include <algorithm>

#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtMath>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "app/kit/named_widget.h"
#include "app/kit/report_list.h"
#include "app/kit/score_text.h"
#include "engine/pitchlog_interface.h"

namespace pitchlog {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Every read-only box starts hidden; a Show method makes it visible once it has text. With
// `scrolling` the vertical bar is always on rather than shown only when needed, and a horizontal
// bar is never shown.
QPlainTextEdit* ReadOnlyBox(const char* name, QWidget* parent, bool scrolling) {
  auto* box = Named(new QPlainTextEdit(parent), name);
  box->setReadOnly(true);
  // A short list too may be taller than a small screen leaves its box: it scrolls then.
  box->setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->hide();
  return box;
}

// Around a box's text: its frame and the document's margin either side.
int TextMargins(const QPlainTextEdit* box) {
  // Worked example: a frame width of 1 and a document margin of 4 give 2 * (1 + 4) + 2 = 12
  // pixels. qCeil rounds a fractional margin up, so the sum never falls short of the text's room.
  return 2 * (box->frameWidth() + qCeil(box->document()->documentMargin())) + 2;
}

// A box's lines break between words only: the box is at least as wide as its longest word.
void KeepWordsWhole(QPlainTextEdit* box, const QStringList& lines) {
  // Pixel width of the widest space-separated word across all lines. An empty list leaves only the
  // margins and the scroll bar width as the minimum.
  int longest = 0;
  for (const QString& line : lines)
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      longest = std::max(longest, box->fontMetrics().horizontalAdvance(word));
  // Beside a scroll bar, which a short list too gets in a low box.
  box->setMinimumWidth(longest + TextMargins(box) + box->verticalScrollBar()->sizeHint().width());
}

// Copies the font, sets it bold and returns the same label, so it can wrap a DataLabel call in an
// assignment.
QLabel* Bold(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// The panel's QObject parent is `facts`, so the panel is deleted with that box. Both boxes get
// their layouts here.
GameFactsPanel::GameFactsPanel(QGroupBox* facts, QGroupBox* score) : QObject(facts) {
  BuildFacts(facts);
  BuildScore(score);
}

void GameFactsPanel::BuildFacts(QGroupBox* facts) {
  lblGFAGameTime = DataLabel("lblGFAGameTime");
  lblGFAStadium = DataLabel("lblGFAStadium");
  lblGFALocation = DataLabel("lblGFALocation");
  lblGFACapacity = DataLabel("lblGFACapacity");
  txtGFNarrative = ReadOnlyBox("txtGFNarrative", facts, true);
  lblGFLink = DataLabel("lblGFLink");
  // The buttons have no parent yet; adding them to a layout that is installed on the box reparents
  // them to it.
  cmdStadiumWebSite = Named(new QPushButton(QStringLiteral("Web Site")), "cmdStadiumWebSite");
  cmdGFEnterScore = Named(new QPushButton(QStringLiteral("Enter Score")), "cmdGFEnterScore");

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Game Time"), lblGFAGameTime);
  form->addRow(QStringLiteral("Stadium"), lblGFAStadium);
  form->addRow(QStringLiteral("Location"), lblGFALocation);
  form->addRow(QStringLiteral("Capacity"), lblGFACapacity);
  auto* buttons = new QHBoxLayout;
  // The link label takes stretch 1, which pushes the two buttons to the right end of the row.
  buttons->addWidget(lblGFLink, 1);
  buttons->addWidget(cmdStadiumWebSite);
  buttons->addWidget(cmdGFEnterScore);
  auto* layout = new QVBoxLayout(facts);
  layout->addLayout(form);
  layout->addWidget(txtGFNarrative, 1);
  // When the narrative is hidden, this stretch takes up the spare height, so the button row stays
  // at the bottom of the box.
  layout->addStretch();
  layout->addLayout(buttons);
}

void GameFactsPanel::BuildScore(QGroupBox* score) {
  score->setTitle(QStringLiteral("Score"));
  lblHomeTeam = Bold(DataLabel("lblHomeTeam"));
  lblAwayTeam = Bold(DataLabel("lblAwayTeam"));
  lblHomeScore = Bold(DataLabel("lblHomeScore"));
  lblAwayScore = Bold(DataLabel("lblAwayScore"));
  lblHomePenalties = DataLabel("lblHomePenalties");
  lblAwayPenalties = DataLabel("lblAwayPenalties");
  lblScoreVS = Bold(Named(new QLabel(QStringLiteral("v")), "lblScoreVS"));
  txtHomeGoals = ReadOnlyBox("txtHomeGoals", score, false);
  txtHomeGoalsSCR = ReadOnlyBox("txtHomeGoalsSCR", score, true);
  txtAwayGoals = ReadOnlyBox("txtAwayGoals", score, false);
  txtAwayGoalsSCR = ReadOnlyBox("txtAwayGoalsSCR", score, true);
  cmdChangeScore = Named(new QPushButton(QStringLiteral("Change Score")), "cmdChangeScore");
  lblHomeTeam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblHomeScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblScoreVS->setAlignment(Qt::AlignCenter);

  // Grid row 0 holds the seven labels in columns 0 to 6: home team, home shoot-out figures, home
  // score, "v" in column 3, then the away side mirrored. Each side's boxes below span three
  // columns, leaving column 3 free.
  auto* grid = new QGridLayout(score);
  int column = 0;
  for (QLabel* label :
       {lblHomeTeam, lblHomePenalties, lblHomeScore, lblScoreVS, lblAwayScore, lblAwayPenalties, lblAwayTeam})
    grid->addWidget(label, 0, column++);
  // Each side's two boxes share one place; only one of them is ever shown.
  for (QPlainTextEdit* box : {txtHomeGoals, txtHomeGoalsSCR}) grid->addWidget(box, 1, 0, 1, 3);
  for (QPlainTextEdit* box : {txtAwayGoals, txtAwayGoalsSCR}) grid->addWidget(box, 1, 4, 1, 3);
  // Change Score spans all seven columns and sits at their right edge.
  grid->addWidget(cmdChangeScore, 2, 0, 1, 7, Qt::AlignRight);
  // Only the two team columns stretch, so extra width goes to the names and the scores and "v"
  // stay packed together in the middle.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(6, 1);
  grid->setRowStretch(1, 1);
}

// The link text is always shown in the label and the tooltip. The button is visible only when
// IsWebAddress accepts the link, and the narrative box only when the narrative is not empty.
void GameFactsPanel::ShowStadium(kelvane::IPitchlog& engine, const std::string& stadium_id) {
  lblGFAStadium->setText(Q(engine.StadiumName(stadium_id)));
  lblGFALocation->setText(Q(engine.Stadia(stadium_id, "town")));
  lblGFACapacity->setText(Q(engine.Stadia(stadium_id, "capacity")));
  const QString narrative = Q(engine.Stadia(stadium_id, "narrative"));
  txtGFNarrative->setPlainText(narrative);
  txtGFNarrative->setVisible(!narrative.isEmpty());
  const QString link = Q(engine.Stadia(stadium_id, "link"));
  lblGFLink->setText(link);
  cmdStadiumWebSite->setToolTip(link);
  cmdStadiumWebSite->setVisible(IsWebAddress(link));
}

// Only visible boxes are measured. For each one, the needed size minus the box's size is merged
// componentwise. Because the merge starts from (0, 0), the result is never negative. Example: a
// need of 200x150 against a box of 180x160 gives (20, -10), and the result becomes (20, 0).
QSize GameFactsPanel::LinesShortBy() const {
  QSize short_by(0, 0);
  for (const QPlainTextEdit* box : {txtHomeGoals, txtHomeGoalsSCR, txtAwayGoals, txtAwayGoalsSCR}) {
    if (box->isHidden()) continue;
    const QTextDocument* document = box->document();
    int longest = 0;
    // A line's height as the box lays it out, from a block that stands on one line (a pixel
    // more than the font's spacing until the box has laid its lines out).
    int line = box->fontMetrics().lineSpacing() + 1;
    // The loop keeps the width of the widest block and takes the line height from single-line
    // blocks. If no block qualifies, the line spacing plus one is used.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      longest = std::max(longest, box->fontMetrics().horizontalAdvance(block.text()));
      const QRectF bounds = document->documentLayout()->blockBoundingRect(block);
      // Blocks that wrapped onto several lines are skipped, so their doubled height is never taken
      // for one line's height.
      if (block.layout() && block.layout()->lineCount() == 1) line = qCeil(bounds.height());
    }
    // Only always-on boxes are given the bar's width; an as-needed box is measured without it.
    const int bar = box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? box->verticalScrollBar()->sizeHint().width() : 0;
    // The box scrolls unless a pixel is left below its last line's bottom margin.
    const QSize need(longest + TextMargins(box) + bar,
                     document->blockCount() * line + TextMargins(box) + qCeil(document->documentMargin()) + 1);
    short_by = short_by.expandedTo(need - box->size());
  }
  return short_by;
}

// Each side is paired with its short box and its scrolling box, so both sides go through the same
// steps.
void GameFactsPanel::ShowLines(const QStringList& home, const QStringList& away) {
  const struct {
    const QStringList& lines;
    QPlainTextEdit* short_box;
    QPlainTextEdit* scrolling_box;
  } sides[] = {{home, txtHomeGoals, txtHomeGoalsSCR}, {away, txtAwayGoals, txtAwayGoalsSCR}};
  for (const auto& side : sides) {
    // With kScrollingLines at 7, six lines go in the short box; seven or more go in the box whose
    // bar is always on.
    const bool scrolling = side.lines.size() >= kScrollingLines;
    QPlainTextEdit* used = scrolling ? side.scrolling_box : side.short_box;
    QPlainTextEdit* unused = scrolling ? side.short_box : side.scrolling_box;
    used->setPlainText(side.lines.join(QLatin1Char('\n')));
    // Only the box in use gets the minimum width for its longest word. The hidden box keeps
    // whatever minimum it had before.
    KeepWordsWhole(used, side.lines);
    // An empty list hides the box in use as well, so that side then shows neither box.
    used->setVisible(!side.lines.isEmpty());
    unused->hide();
  }
}

}  // namespace pitchlog
