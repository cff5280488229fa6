#include "app/muscle_entry.h"

#include "examination/muscle_search.h"
#include "knowledge/innervation_table.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStandardItemModel>

namespace tavrel::app {

namespace {

constexpr int nameRole = Qt::UserRole + 1;
constexpr int mostOffers = 12;

} // namespace

MuscleEntry::MuscleEntry(QWidget* parent)
    : QLineEdit(parent)
    , offers_(new QStandardItemModel(this))
    , completer_(new QCompleter(offers_, this))
{
    setObjectName("muscleEntry");
    setPlaceholderText(tr("Type a muscle or its label"));
    setAccessibleName(tr("Add a muscle by name"));
    setAccessibleDescription(
        tr("Type a muscle's name or label; Enter adds the highlighted muscle to the chosen list"));
    setClearButtonEnabled(true);
    // The search decides what is offered; the completer only shows it.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setWidget(this);
    connect(this, &QLineEdit::textEdited, this, &MuscleEntry::Offer);
    connect(this, &QLineEdit::returnPressed, this, &MuscleEntry::Choose);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
        [this](const QModelIndex& index) { ChooseName(index.data(nameRole).toString()); });
}

void MuscleEntry::SetTable(const InnervationTable* table)
{
    table_ = table;
    offers_->clear();
    clear();
}

void MuscleEntry::Offer(const QString& typed)
{
    offers_->clear();
    if (!table_)
        return;
    const std::vector<std::int32_t> found = SearchMuscles(*table_, typed.toStdString());
    for (std::size_t i = 0; i < found.size() && i < mostOffers; ++i) {
        const InnervationRow& record = table_->muscleRecords[static_cast<std::size_t>(found[i])];
        const QString name = QString::fromStdString(record.muscle);
        auto* item = new QStandardItem(
            QStringLiteral("%1 (%2)").arg(name, QString::fromStdString(record.annotation)));
        item->setData(name, nameRole);
        offers_->appendRow(item);
    }
    if (offers_->rowCount() > 0)
        completer_->complete();
    else
        completer_->popup()->hide();
}

void MuscleEntry::Choose()
{
    if (offers_->rowCount() == 0)
        return;
    const QModelIndex current = completer_->popup()->currentIndex();
    ChooseName((current.isValid() ? current : offers_->index(0, 0)).data(nameRole).toString());
}

void MuscleEntry::ChooseName(const QString& name)
{
    if (name.isEmpty())
        return;
    completer_->popup()->hide();
    offers_->clear();
    clear();
    emit muscleChosen(name);
}

} // namespace tavrel::app
