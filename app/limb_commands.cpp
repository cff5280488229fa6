// The window menu's Limb submenu: the knowledge base shipped for each limb, loaded as "Load"
// loads a file, with the one loaded checked.
#include "app/main_dialog.h"
#include "app/standard_knowledge_base.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace tavrel::app {

namespace {

constexpr Limb kLimbs[] = {Limb::upper, Limb::lower};

const char* LimbItemText(Limb limb)
{
    switch (limb) {
    case Limb::upper:
        return "&Upper limb (brachial plexus)";
    case Limb::lower:
        return "&Lower limb (lumbosacral plexus)";
    }
    return "";
}

const char* LimbItemName(Limb limb)
{
    switch (limb) {
    case Limb::upper:
        return "upperLimbAction";
    case Limb::lower:
        return "lowerLimbAction";
    }
    return "";
}

} // namespace

void MainDialog::CreateLimbMenu()
{
    findShipped_ = [](Limb limb) {
        return FindStandardKnowledgeBase(
            QCoreApplication::applicationDirPath(), BuiltKnowledgeBasePlaces(), limb);
    };
    QMenu* menu = windowMenu_->addMenu("&Limb");
    menu->setObjectName("limbMenu");
    limbActions_ = new QActionGroup(this);
    limbActions_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const Limb limb : kLimbs) {
        QAction* action = menu->addAction(LimbItemText(limb));
        action->setObjectName(LimbItemName(limb));
        action->setCheckable(true);
        limbActions_->addAction(action);
        connect(
            action, &QAction::triggered, this, [this, limb] { LoadShippedKnowledgeBase(limb); });
    }
}

QAction* MainDialog::LimbAction(Limb limb) const
{
    return findChild<QAction*>(LimbItemName(limb));
}

void MainDialog::SetShippedKnowledgeBaseFinder(ShippedKnowledgeBaseFinder find)
{
    findShipped_ = std::move(find);
}

// The limb's file goes through the same load as any other: its refusal, warnings, the listed
// muscles it lacks and one step to undo. Choosing the limb already loaded changes nothing.
void MainDialog::LoadShippedKnowledgeBase(Limb limb)
{
    if (model_.Identity().limb == limb) {
        ShowLimb();
        return;
    }
    const QString file = findShipped_(limb);
    if (file.isEmpty()) {
        ReportError(QString("The knowledge base of the %1 limb, %2, is not installed with this "
                            "program; nothing has changed.")
                        .arg(QUtf8StringView(LimbText(limb)).toString(),
                            QUtf8StringView(ShippedKnowledgeBaseFile(limb)).toString()));
    } else {
        LoadKnowledgeBaseFile(file);
    }
    // A refused load leaves the mark the menu moved on choosing; it goes back to the file loaded.
    ShowLimb();
}

// Checked: the limb whose shipped file is loaded; neither for any other knowledge base.
void MainDialog::ShowLimb()
{
    const std::optional<Limb> loaded = model_.Identity().limb;
    for (const Limb limb : kLimbs)
        LimbAction(limb)->setChecked(loaded == limb);
}

} // namespace tavrel::app
