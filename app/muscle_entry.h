#pragma once

#include <QLineEdit>
#include <functional>

class QCompleter;
class QStandardItemModel;

namespace tavrel {
struct InnervationTable;
}

namespace tavrel::app {

/// A field that enters a finding from the keyboard: as a muscle's name or label is typed it
/// offers the muscles it names ("apb", "first dors"), best first, and Enter chooses the
/// highlighted one, or the first.
class MuscleEntry : public QLineEdit {
    Q_OBJECT
public:
    explicit MuscleEntry(QWidget* parent = nullptr);

    /// The table whose muscles are offered; none offers nothing. It must outlive its use here.
    void SetTable(const InnervationTable* table);

signals:
    /// A muscle was chosen, by its name in the table.
    void muscleChosen(const QString& name);

private:
    void Offer(const QString& typed);
    void Choose();
    void ChooseName(const QString& name);

    const InnervationTable* table_ = nullptr;
    QStandardItemModel* offers_ = nullptr;
    QCompleter* completer_ = nullptr;
};

} // namespace tavrel::app
