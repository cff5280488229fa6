#pragma once

#include "app/panel_place.h"

#include <QMainWindow>

class QDockWidget;
class QLabel;

namespace tavrel::app {

class DialogScroller;
class MainDialog;
class MuscleEntry;

/// The program's window, titled as the dialog: the main dialog at its centre, its controls where
/// its template puts them, and docked beside it the evidence behind the last Diagnosis. Where
/// the panel stands (its side, whether it shows, its width) is kept in the user's settings from
/// one run to the next. Closing the window closes the dialog first, which may ask to discard the
/// findings; the dialog ending by itself (Enter, Escape, its Close item) closes the window.
/// On a screen too small for the dialog's smallest size (a small one, or a large scale factor)
/// the window fits the screen and the dialog scrolls inside it at that size.
/// The study panel stands under the evidence panel, at its width; whether it shows is kept too.
/// Its status line names the loaded knowledge base (the full path as its tooltip) and shows
/// the dialog's short notes.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    /// Stops the study panel's fields, which report their last edit as they lose the keyboard,
    /// from reaching the dialog while the window is taken down.
    ~MainWindow() override;

    MainDialog& Dialog() const { return *dialog_; }
    /// The dock that holds the dialog's evidence panel.
    QDockWidget& EvidenceDock() const { return *evidenceDock_; }
    /// The dock that holds the dialog's study panel, under the evidence.
    QDockWidget& StudyDock() const { return *studyDock_; }
    /// The status line's name of the loaded knowledge base.
    QLabel& KnowledgeBaseLabel() const { return *knowledgeBaseLabel_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateEvidenceDock();
    void CreateStudyDock();
    int NarrowestPanelColumn() const;
    void CreateMuscleEntry();
    void CreateStatusLine();
    void ShowKnowledgeBase(const QString& fileName, const QString& path);
    void BindEvidenceAction();
    void PlaceEvidenceDock();
    void KeepOnScreenWith(QDockWidget& dock);
    int SeparatorWidth() const;
    QSize RoomForDialog() const;
    bool RoomForEvidence() const;
    int FirstEvidenceWidth() const;
    QSize SizeForScreen() const;
    void KeepEvidencePlace();

    MainDialog* dialog_ = nullptr;
    DialogScroller* scroller_ = nullptr;
    QDockWidget* evidenceDock_ = nullptr;
    QDockWidget* studyDock_ = nullptr;
    MuscleEntry* muscleEntry_ = nullptr;
    QLabel* knowledgeBaseLabel_ = nullptr;
    /// As read at the start, then as the window closed; its width holds while the panel hides.
    PanelPlace evidencePlace_;
    /// Whether the study panel shows, kept in the settings beside the evidence panel's place.
    bool studyShown_ = true;
};

} // namespace tavrel::app
