#pragma once

#include "app/tavrel_dlg.h"

#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace tavrel::app::testing {

/// The example knowledge base shipped in kb/.
QString ExampleKnowledgeBase();

QString ControlName(int id);

/// The control with identifier `id` if it is a T; null otherwise.
template <typename T> T* Control(const CTavrelDlg& dialog, int id)
{
    return dialog.findChild<T*>(ControlName(id));
}

/// The entries of a finding list, in order.
QStringList Entries(const QListWidget& list);

/// The label centre of `muscle` in the frame's coordinates.
QPoint LabelCentre(const CTavrelDlg& dialog, const QString& muscle);

/// Double-clicks the frame at `point` (frame coordinates).
void DoubleClickFrame(CTavrelDlg& dialog, QPoint point);

/// Chooses the list with the radio buttons, then double-clicks each muscle's label.
void PickMuscles(CTavrelDlg& dialog, int radioId, const QStringList& muscles);

} // namespace tavrel::app::testing
