/*
 * Building blocks shared by the result entry dialogs. IsDigits and NumberOf underlie DigitBox, a
 * fixed-size line edit that remembers its last accepted text and can restore or replace it with
 * textChanged blocked. SpinControl turns a vertical scroll bar into spin arrows by storing the
 * number negated. Squad loads one team's players from the engine and fills a combo box whose item
 * data is the player id, which the free functions then read, search and select. The rest lays out
 * small dialogs, chains tab order, refuses a half-entered score and orders goal rows by minute.
 */
#include "app/entry/entry_kit.h"

#include <algorithm>
#include <numeric>

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "engine/pitchlog_interface.h"
#include "platform/component/error.h"

namespace pitchlog::entry {

namespace {

// "[New]" is the item of that text without a player id (a player may bear any name).
bool IsNewItem(const QComboBox* list, int index) {
  return index >= 0 && list->itemText(index) == QLatin1String(kNewItem) && !list->itemData(index).isValid();
}

}  // namespace

bool IsDigits(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// An empty text gives 0 without any check. Any other text must be digits only and at most four
// characters, else TypeMismatch is thrown. So the value is at most 9999 and always fits int16_t;
// "0012" gives 12.
int16_t NumberOf(const QString& text) {
  if (text.isEmpty()) return 0;
  if (!IsDigits(text) || text.size() > 4)
    throw kelvane::Error(kelvane::ErrorKind::TypeMismatch, "not a number: " + ToStd(text));
  return static_cast<int16_t>(text.toInt());
}

DigitBox::DigitBox(int max_length, int limit, QWidget* parent)
    : QLineEdit(parent), max_length_(max_length), limit_(limit) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DigitBox::sizeHint() const {
  // The line edit's own hint is for 17 characters; the box needs its digits and one more.
  const QSize hint = QLineEdit::sizeHint();
  const QFontMetrics metrics(font());
  const int text = metrics.horizontalAdvance(QString(max_length_ + 1, QLatin1Char('0')));
  // The frame and margins in the base hint are kept and only the text part changes: for max_length
  // 2 it becomes the width of "000".
  return {hint.width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) + text, hint.height()};
}

bool DigitBox::Fits(const QString& text) const {
  // Length is checked against max_length only, not the limit: "150" fits a three-digit box
  // whatever the limit is.
  return text.isEmpty() || (IsDigits(text) && text.size() <= max_length_);
}

// Compares the integer value only: with limit 100, "99" passes and "100" fails. A text that is not
// a number reads as 0 here, so callers pair this with Fits, as Allows does.
bool DigitBox::InRange(const QString& text) const { return text.isEmpty() || text.toInt() < limit_; }

void DigitBox::PutBack() {
  // Blocking textChanged keeps the dialog's change handler from judging the restored text again.
  const QSignalBlocker quiet(this);
  setText(last_);
}

void DigitBox::Tidy() {
  // Empty or non-digit text is left untouched; "007" is shown and taken as "7".
  if (IsDigits(text())) ShowStored(QString::number(text().toInt()));
}

void DigitBox::ShowStored(const QString& text) {
  const QSignalBlocker quiet(this);
  setText(text);
  // Taking after the write keeps Last() equal to the shown text, so a later PutBack restores this
  // text.
  Take();
}

SpinControl::SpinControl(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  // The up arrow lowers a scroll bar's value; stored negated, it raises the number.
  setRange(-32767, 0);
  setSingleStep(1);
  // A page step of 1 makes a click on the trough move the number by one, like the arrows.
  setPageStep(1);
}

QSize SpinControl::sizeHint() const {
  // Square, one scroll-bar extent wide; the Ignored vertical policy lets the layout stretch it to
  // the height of the box beside it.
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return {extent, extent};
}

void SpinControl::SetValueSilently(int v) {
  const QSignalBlocker quiet(this);
  SetValue(v);
}

void Squad::Load(kelvane::IPitchlog& engine, const std::string& team_id) {
  // The old list is cleared first, so a non-array answer leaves the squad empty rather than stale.
  players_.clear();
  const kelvane::Variant list = engine.PlayerList(team_id);
  if (!list.IsArray()) return;
  const kelvane::Array& table = list.AsArray();
  // Columns run along the second dimension; row 0 of each column is the player id and row 1 the
  // name.
  for (int32_t i = table.LBound(2); i <= table.UBound(2); ++i) {
    // A team without players comes back as one empty column.
    const std::string id = table.at(0, i).ToString();
    if (!id.empty()) players_.push_back({id, ToQ(table.at(1, i).ToString())});
  }
}

bool Squad::Holds(const std::string& player_id) const {
  return std::any_of(players_.begin(), players_.end(), [&](const Player& p) { return p.id == player_id; });
}

void Squad::Fill(QComboBox* list) const {
  // With signals blocked, neither the clear, the new items nor the final selection fire
  // currentIndexChanged.
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItem(QString());
  for (const Player& p : players_) list->addItem(p.name, ToQ(p.id));
  // "[New]" is added with no data, which is how IsNewItem tells it apart from a player of that
  // name.
  if (Size() < kFullSquad) list->addItem(QLatin1String(kNewItem));
  list->setCurrentIndex(0);
}

// The empty item and "[New]" carry no data, and an invalid QVariant gives an empty string.
std::string ChosenPlayerID(const QComboBox* list) { return ToStd(list->currentData().toString()); }

bool IsNewChosen(const QComboBox* list) { return IsNewItem(list, list->currentIndex()); }

bool ListHolds(const QComboBox* list, const QString& text) {
  // Every item counts, including the empty one and "[New]" where present.
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i).compare(text, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void SelectPlayer(QComboBox* list, const std::string& player_id, const QString& name) {
  if (player_id.empty()) {
    list->setCurrentIndex(0);
    return;
  }
  int index = list->findData(ToQ(player_id));
  if (index < 0) {
    // Only the insertion is silent; the blocker ends with this block, so setCurrentIndex below
    // runs the list's handler.
    const QSignalBlocker quiet(list);
    index = list->count();
    // When the last item is "[New]", the new item goes just before it, so "[New]" stays last.
    if (IsNewItem(list, index - 1)) --index;
    list->insertItem(index, name.isEmpty() ? ToQ(player_id) : name, ToQ(player_id));
  }
  list->setCurrentIndex(index);
}

void LayOutSmallDialog(QDialog& dialog, QLayout* body, std::initializer_list<DialogButton> buttons, int width) {
  auto* box = new QDialogButtonBox(&dialog);
  for (const DialogButton& b : buttons) box->addButton(b.button, b.role);
  // The list must hold at least one button: the first one becomes the default for Enter.
  buttons.begin()->button->setDefault(true);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(body);
  layout->addStretch();
  layout->addWidget(box);
  // A height of 0 expanded to the minimum size hint gives the least height the contents need. A
  // width below the minimum is raised to it.
  dialog.resize(QSize(width, 0).expandedTo(dialog.minimumSizeHint()));
}

// The toolkit refuses a link to or from a widget that takes no focus (a spin control), which
// would leave the boxes either side of one unlinked: such widgets are passed over.
void ChainTabOrder(const std::vector<QWidget*>& widgets) {
  QWidget* previous = nullptr;
  for (QWidget* widget : widgets) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    // The first focusable widget keeps its existing predecessor; each later one is placed right
    // after the previous focusable one.
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

bool RefuseHalfScore(const DigitBox* home, const DigitBox* away) {
  // Both filled or both empty passes; only a mismatch shows the message.
  if (home->HoldsText() == away->HoldsText()) return false;
  MsgBox(QStringLiteral("Cannot save score unless either both scores are entered, or neither"), msgbox::Critical);
  return true;
}

bool MayDiscard(const QPushButton* cmdApply) {
  // With Apply disabled there is nothing unsaved, so Cancel closes without asking.
  return !cmdApply->isEnabled() || MsgBox(QStringLiteral("Are you sure?"), msgbox::YesNo) == msgbox::Yes;
}

std::vector<int> GoalOrder(const std::vector<QString>& minutes) {
  std::vector<int> order(minutes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return NumberOf(minutes[a]) < NumberOf(minutes[b]); });
  return order;
}

}  // namespace pitchlog::entry
