#pragma once

#include "app/dialog_units.h"
#include "app/result_box.h"
#include "app/study_panel.h"
#include "examination/examination_model.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tavrel::app {

class DiagramFrame;
class EvidencePanel;
class LoadWarningsButton;
class TemplateLayout;
struct Resizing;

/// The main dialog, titled "Kestova", at the centre of the program's window (`MainWindow`): a
/// face over one examination model. Its controls drive the model (a knowledge base on "Load",
/// findings on double-clicks, "Delete" and "Clear", the Diagnosis, undo and redo) and its
/// lists, texts, diagram and evidence show what the model holds. The lists keep each muscle at
/// most once (`ExaminationModel::AddOnce`).
class MainDialog : public QDialog {
    Q_OBJECT
public:
    explicit MainDialog(QWidget* parent = nullptr);
    /// Stops hearing from the study panel, which the window may destroy after the dialog and
    /// whose fields report their last edit as they lose the keyboard.
    ~MainDialog() override;

    /// Loads the knowledge base at `path` into the model with its diagram laid out in the frame.
    /// A file that cannot be loaded is reported and changes nothing. True on success.
    bool LoadKnowledgeBaseFile(const QString& path);

    const ExaminationModel& Model() const { return model_; }
    const InnervationTable& Table() const { return model_.Table(); }
    const PlexusDiagram& Diagram() const { return model_.Diagram(); }
    /// The evidence behind the last Diagnosis, kept up to date by the dialog and shown beside it
    /// by the window that hosts the dialog (`MainWindow`).
    EvidencePanel* Evidence() const { return evidencePanel_; }
    /// The grades, sensory responses and examination details, kept up to date by the dialog and
    /// docked by the window that hosts it, as the evidence panel is.
    StudyPanel* Study() const { return studyPanel_; }
    /// The window menu's checkable "Show study panel" item, for that window to bind to the
    /// study panel's visibility.
    QAction* StudyAction() const { return studyAction_; }
    /// The window menu's checkable "Show evidence" item (Ctrl+E), for that window to bind to
    /// the panel's visibility.
    QAction* EvidenceAction() const { return evidenceAction_; }
    /// The dialog's window menu, also its context menu; it ends with the help and about items.
    QMenu* WindowMenu() const { return windowMenu_; }
    /// "Undo" (Ctrl+Z) and "Redo" (Ctrl+Shift+Z) of the window menu's Edit submenu, enabled
    /// while the model has a change of the lists to undo or redo.
    QAction* UndoAction() const { return undoAction_; }
    QAction* RedoAction() const { return redoAction_; }
    /// The window menu's Limb submenu items, "Upper limb (brachial plexus)" and "Lower limb
    /// (lumbosacral plexus)": each loads its limb's shipped knowledge base as
    /// `LoadKnowledgeBaseFile` does, and the one whose file is loaded is checked.
    QAction* LimbAction(Limb limb) const;
    /// Finds the knowledge base shipped for a limb; empty where this program has none.
    using ShippedKnowledgeBaseFinder = std::function<QString(Limb)>;
    /// Where the Limb items look for the shipped files: by default where the program looks at
    /// start (`FindStandardKnowledgeBase`: installed, or the source tree's from the build).
    void SetShippedKnowledgeBaseFinder(ShippedKnowledgeBaseFinder find);
    /// True while the results on screen were computed from other lists or another knowledge
    /// base than those now loaded.
    bool ResultsOutOfDate() const { return model_.ResultsOutOfDate(); }

    /// Writes the report to `path`: PDF, HTML or plain text by its extension. Runs the
    /// Diagnosis first when the results on screen are missing or out of date. Errors are
    /// reported; true on success.
    bool SaveReport(const QString& path);
    /// Writes the two lists and the loaded knowledge base's identity as an examination file.
    bool SaveFindings(const QString& path);
    /// Replaces the lists with those of the examination file at `path`, warning when it was
    /// saved with another knowledge base, names muscles the table lacks or lists a muscle more
    /// than once (kept once). A file saved with the other limb's shipped knowledge base first
    /// offers to load that one (a step to undo of its own). A file that is not an examination
    /// file is refused and the lists stay as they were.
    bool OpenFindings(const QString& path);

signals:
    /// Emitted with the text of every error box the dialog shows.
    void errorReported(const QString& message);
    /// A short note for the window's status line, such as why a double-click added nothing.
    void statusMessage(const QString& message);
    /// Another knowledge base is loaded: its file name, and its path made absolute.
    void knowledgeBaseShown(const QString& fileName, const QString& path);

public slots:
    /// Adds a muscle to the chosen list, at most once: picked in the diagram by double-click or
    /// by Space, or typed in the keyboard entry field.
    void AddPickedMuscle(const QString& muscle);
    /// "Load": asks for a file, then loads it as `LoadKnowledgeBaseFile` does.
    void OnLoad();
    /// "Diagnosis": localises the lesion from the two finding lists and shows the texts.
    void OnDiagnosis();
    /// "Delete": removes the selected entry of the list the radio buttons choose.
    void OnDelete();
    /// "Clear": empties both finding lists.
    void OnClear();
    /// Shows the about box.
    void OnAbout();
    /// F1: shows the short help on using the window.
    void OnHelp();
    /// Ctrl+Z and Ctrl+Shift+Z: undo or redo the last change of the lists.
    void OnUndo();
    void OnRedo();
    /// "Save report…": asks for a file, then saves as `SaveReport` does.
    void OnSaveReport();
    /// "Print…": prints the report on the printer the user chooses.
    void OnPrint();
    /// "Copy report": puts the report's plain text on the clipboard.
    void OnCopyReport();
    /// "Save findings…" and "Open findings…": ask for a file, then as the functions above.
    void OnSaveFindings();
    void OnOpenFindings();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// Shows `message` in a window-modal error box without waiting for it to close.
    virtual void ReportError(const QString& message);

private:
    void CreateControls();
    void CreateFindingControls();
    void CreateResultControls();
    void CreateWindowMenu();
    void CreateEditMenu();
    void CreateLimbMenu();
    void LoadShippedKnowledgeBase(Limb limb);
    void ShowLimb();
    void CreateHelpItems();
    void CreateEvidencePanel();
    void CreateStudyPanel();
    void AddStudyCommand(
        const char* text, const char* name, QKeyCombination shortcut, void (StudyPanel::*focus)());
    /// The listed entry the grades editor shows: the selected entry of the list last chosen.
    struct ListEntry {
        FindingList list;
        std::size_t index;
    };
    std::optional<ListEntry> GradedEntry() const;
    void OnGradesEdited(const NeedleGrades& grades);
    void OnSensoryEdited(const SensoryFinding& finding);
    void OnDetailsEdited();
    void ShowStudy();
    void ShowGrades();
    void CreateShortcuts();
    void AddCommand(const char* text, const char* name, const QKeySequence& shortcut,
        void (MainDialog::*slot)());
    void Place(QWidget* control, int x, int y, int width, int height, Resizing resizing);
    QSize SizeForScreen() const;
    FrameRect PictureFrameRect() const;
    void FollowFrameSize();
    std::optional<FindingList> ChosenList() const;
    QListWidget& ListWidget(FindingList list) const;
    void DeleteSelectedEntry(FindingList list);
    void EnterMuscle(FindingList list, const std::string& muscle);
    void WarnOfMusclesTheTableLacks();
    bool HasFindings() const;
    bool ConfirmDiscardFindings(const QString& question);
    bool OfferTheLimbsKnowledgeBase(Limb limb);
    bool ConfirmClosing();
    /// The file the user chooses to save the findings in; empty when they cancel.
    QString AskWhereToSaveFindings();
    bool ResultsReady();
    ReportContent GatherReport() const;
    void OnExaminationChanged(ExaminationChange change);
    void ShowKnowledgeBase();
    void ShowFindings();
    void ShowResults();
    void ShowHistory();
    void ShowOverlay();

    DialogBaseUnits units_;
    ExaminationModel model_;
    TemplateLayout* layout_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    DiagramFrame* pictureFrame_ = nullptr;
    LoadWarningsButton* warningsButton_ = nullptr;
    QPushButton* diagnosisButton_ = nullptr;
    ResultBox impression_;
    ResultBox others_;
    QListWidget* normalList_ = nullptr;
    QListWidget* abnormalList_ = nullptr;
    QRadioButton* normalRadio_ = nullptr;
    QRadioButton* abnormalRadio_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* overlayAction_ = nullptr;
    EvidencePanel* evidencePanel_ = nullptr;
    QAction* evidenceAction_ = nullptr;
    QPointer<StudyPanel> studyPanel_;
    QAction* studyAction_ = nullptr;
    /// The list whose selection the grades editor follows: the one last chosen in.
    std::optional<FindingList> gradedList_;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QActionGroup* limbActions_ = nullptr;
    ShippedKnowledgeBaseFinder findShipped_;
};

} // namespace tavrel::app
