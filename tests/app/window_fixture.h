#pragma once

#include "app/main_dialog.h"
#include "app/main_window.h"

#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace tavrel::app::testing {

/// The example knowledge base shipped in kb/.
QString ExampleKnowledgeBase();

QString ControlName(int id);

/// The control with identifier `id` if it is a T; null otherwise.
template <typename T> T* Control(const MainDialog& dialog, int id)
{
    return dialog.findChild<T*>(ControlName(id));
}

/// The entries of a finding list, in order.
QStringList Entries(const QListWidget& list);

/// The label centre of `muscle` in the frame's coordinates.
QPoint LabelCentre(const MainDialog& dialog, const QString& muscle);

/// Double-clicks the frame at `point` (frame coordinates).
void DoubleClickFrame(MainDialog& dialog, QPoint point);

/// Chooses the list with the radio buttons, then double-clicks each muscle's label.
void PickMuscles(MainDialog& dialog, int radioId, const QStringList& muscles);

/// Clicks the button with identifier `id`.
void Click(MainDialog& dialog, int id);

/// The text of the result text with identifier `id`.
QString ResultText(const MainDialog& dialog, int id);

/// Where `widget` stands in `window`, in the window's coordinates.
QRect GeometryIn(const QWidget& widget, const QWidget& window);

/// A shown dialog with the example knowledge base loaded.
struct LoadedDialog {
    MainDialog dialog;
    LoadedDialog();
    QListWidget& List(int id) { return *Control<QListWidget>(dialog, id); }
    QString Text(int id) const { return ResultText(dialog, id); }
    void Click(int id) { testing::Click(dialog, id); }
};

/// Points the settings of this process at an empty folder of its own, so that a test never
/// reads or writes the user's; later calls empty it again. Called from a test's `init`.
void UseEmptySettings();

/// The program's window, shown, with the example knowledge base loaded. The window keeps its
/// panel's place in the settings, so `UseEmptySettings` must have run.
struct LoadedWindow {
    MainWindow window;
    MainDialog& dialog;
    LoadedWindow();
};

/// Runs `answer` on the next modal window once it shows, while the caller goes on into the
/// call that opens it (a modal `exec`).
void WhenModalShows(std::function<void(QWidget&)> answer);

} // namespace tavrel::app::testing
