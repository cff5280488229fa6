#pragma once

#include "diagram/plexus_diagram.h"
#include "examination/diagnosis_results.h"
#include "examination/examination_history.h"
#include "examination/findings.h"
#include "examination/loaded_knowledge_base.h"
#include "knowledge/diagnostic.h"
#include "knowledge/innervation_table.h"
#include "render/findings_overlay.h"
#include "report/examination_file.h"
#include "report/knowledge_base_identity.h"
#include "report/report_content.h"

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrel {

/// What an operation changed, for the faces that show the examination.
enum class ExaminationChange {
    knowledgeBase, ///< another knowledge base is loaded, with its diagram
    layout, ///< the diagram was laid out again in another frame
    findings, ///< the findings changed: the lists, a grade, a sensory response or a detail
    results, ///< a Diagnosis ran, or its results went out of date and lost their evidence
};

/// Called after each operation with what it changed.
using ExaminationObserver = std::function<void(ExaminationChange)>;

/// What opening an examination file did.
struct OpenedFindings {
    /// Why the file was refused; the lists are then as they were.
    std::optional<Diagnostic> refusal;
    /// The warning to show when the lists were saved with another knowledge base or name
    /// muscles the table lacks (`MismatchWarning`); empty otherwise.
    std::string mismatchWarning;
    /// The muscles the file lists more than once, each named once, when they were kept once.
    std::vector<std::string> droppedRepeats;
};

/// Whether a list may hold a muscle again: as entered (the engine counts each entry), or each
/// muscle at most once across both lists, as the window keeps them.
enum class Repeats { kept, dropped };

/// What `AddOnce` did.
enum class AddOutcome {
    added, ///< the muscle was not listed; it is now at the end of the list
    alreadyListed, ///< the muscle was in that list already; nothing changed
    moved, ///< the muscle was in the other list; its entry moved to the end of this one
};

/// The outcome of `AddOnce` and where the muscle's entry now stands.
struct AddedFinding {
    AddOutcome outcome;
    FindingList list;
    std::size_t index;
};

/// One examination: the loaded knowledge base and its diagram, the two finding lists with their
/// undo history, and the last Diagnosis. The window, tavrel-cli and any other face drive it
/// through these operations and show it from its accessors, told of each change by their
/// observers; the flow load, diagnose, explain, report is written here once.
class ExaminationModel {
public:
    /// Loads the knowledge base at `path` with its diagram laid out in `frame`. All or nothing:
    /// a file that `LoadKnowledgeBase` refuses leaves the model exactly as it was, records
    /// nothing and gives the error. A loaded one keeps the findings, puts the results out of
    /// date and, when it replaces another knowledge base, is a step of the undo history that
    /// keeps the replaced one in memory (`ExaminationHistory`).
    std::optional<Diagnostic> Load(const std::string& path, const FrameRect& frame);
    /// The same from a stream opened in binary mode, for a face that holds the file's bytes
    /// (the browser's page); `fileName` names it in messages and in the identity.
    std::optional<Diagnostic> Load(
        std::istream& in, const std::string& fileName, const FrameRect& frame);
    /// Lays the diagram out again when `frame` differs from the one it was laid out in; the
    /// frame is kept for the next load when nothing is loaded yet.
    void SetFrame(const FrameRect& frame);

    bool HasKnowledgeBase() const { return !knowledgeBase_.table.rows.empty(); }
    const InnervationTable& Table() const { return knowledgeBase_.table; }
    const PlexusDiagram& Diagram() const { return knowledgeBase_.diagram; }
    const KnowledgeBaseIdentity& Identity() const { return knowledgeBase_.identity; }
    const std::vector<Diagnostic>& LoadWarnings() const { return knowledgeBase_.warnings; }
    /// The path the knowledge base was loaded from, as given to `Load`.
    const std::string& KnowledgeBasePath() const { return knowledgeBase_.path; }
    /// The listed muscles the loaded table has no record of, each once, normal list first.
    std::vector<std::string> ListedMusclesTheTableLacks() const;
    /// The recorded sensory responses the loaded table's sensory section lacks, in order.
    std::vector<std::string> RecordedResponsesTheTableLacks() const;

    /// Adds `muscle` at the end of `list`.
    void Add(FindingList list, std::string muscle);
    /// Adds `muscle` at the end of `list` unless it is listed already: listed in `list`, it
    /// stays where it is and nothing changes; listed in the other list, its entry moves here.
    /// So each muscle is entered at most once across both lists.
    AddedFinding AddOnce(FindingList list, const std::string& muscle);
    /// Moves the entry at `index` of `list` to the end of the other list; false when there is
    /// no such entry.
    bool Move(FindingList list, std::size_t index);
    /// Removes the entry at `index` of `list`; false when there is no such entry.
    bool Remove(FindingList list, std::size_t index);
    /// Gives the entry at `index` of `list` the grades `grades`; empty grades clear them. False
    /// when there is no such entry; grades equal to the entry's change nothing.
    bool SetGrades(FindingList list, std::size_t index, NeedleGrades grades);
    /// Records a sensory response's result and amplitude: a response recorded already keeps its
    /// place and takes the new ones, another is recorded after the others. False, changing
    /// nothing, for a finding that `IsRecordable` refuses.
    bool SetSensory(SensoryFinding finding);
    /// Forgets what was recorded of `response`; false when nothing was.
    bool ClearSensory(const std::string& response);
    /// Replaces the examination's details. Refused, changing nothing, with the reason
    /// `WhyDetailsCannotBeKept` gives. Only a change of the days since onset puts the results
    /// out of date: the engine weighs no other detail.
    std::optional<std::string> SetDetails(ExaminationDetails details);

    /// Empties both lists, the sensory responses and the details, and forgets the results,
    /// even when nothing was recorded: a new examination starts.
    void Clear();
    /// Replaces the findings (lists, grades, sensory responses, details) with those of the
    /// examination file at `path` and forgets the results. With `Repeats::dropped` each muscle
    /// is kept once (`EachMuscleOnce`).
    OpenedFindings OpenFindings(const std::string& path, Repeats repeats = Repeats::kept);
    /// The same from a stream holding the file's bytes; `fileName` names it in messages.
    OpenedFindings OpenFindings(
        std::istream& in, const std::string& fileName, Repeats repeats = Repeats::kept);
    /// The limb of the shipped knowledge base that the examination file at `path` was saved
    /// with, when the knowledge base loaded is the other limb's shipped one: a face may offer
    /// to load that limb's before opening the file. Nothing otherwise, and for a file that
    /// cannot be read, which `OpenFindings` then refuses with the reason.
    std::optional<Limb> OtherLimbOfFindings(const std::string& path) const;
    /// Writes the findings with the knowledge base's identity as an examination file: version 1
    /// when they hold only the two lists of names, version 2 otherwise (`ExaminationJson`).
    std::optional<Diagnostic> SaveFindings(const std::string& path) const;
    /// The text `SaveFindings` writes.
    std::string FindingsDocument() const;

    /// Undoes the last change of the findings or load of another knowledge base, or redoes the
    /// last undone one; false when there is none. A change after an undo forgets what could be
    /// redone. A knowledge base brought back is the one that was loaded, laid out in the frame
    /// the diagram has now, and the results go out of date.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    const Findings& CurrentFindings() const { return findings_; }

    /// Localises and explains the findings. Refused, with the engine's reason, for a table it
    /// cannot work on (`WhyTableCannotBeDiagnosed`), and so when nothing is loaded.
    std::optional<std::string> Diagnose();
    /// The last Diagnosis; nothing before the first.
    const std::optional<DiagnosisResults>& Results() const { return results_; }
    bool ResultsOutOfDate() const { return results_ && results_->outOfDate; }
    /// True when the results were computed from the findings and knowledge base now held.
    bool ResultsCurrent() const { return results_ && !results_->outOfDate; }

    /// What the diagram shows over the plain picture: the findings and the outline of the
    /// first candidate group while the Diagnosis's evidence is held.
    FindingsOverlay Overlay() const;
    /// The report of the examination as it stands, dated `date`, without the diagram's picture,
    /// which a face that can encode images adds.
    ReportContent BuildReport(const std::string& date) const;

    /// Calls `observer` after every operation from now on; the number ends that with
    /// `Unsubscribe`.
    std::size_t Subscribe(ExaminationObserver observer);
    void Unsubscribe(std::size_t subscription);

private:
    /// Takes a table that was loaded whole as the model's knowledge base.
    void TakeKnowledgeBase(LoadedKnowledgeBase loaded);
    OpenedFindings TakeOpenedFile(const ExaminationFile& examination, Repeats repeats);
    void ChangeFindings(Findings changed);
    /// Takes `changed` as the findings now held; the results go out of date when the engine
    /// would weigh them otherwise or the knowledge base changed with them.
    void TakeFindings(Findings changed, bool knowledgeBaseChanged = false);
    /// Takes what the history gave back, if anything, the knowledge base having been swapped
    /// out of a diagram laid out in `frame`; true when it gave something.
    bool Restore(std::optional<ExaminationHistory::Restored> restored, const FrameRect& frame);
    void ResultsNoLongerHold();
    /// Forgets the results without telling; true when there were some to forget.
    bool DropResults();
    void Notify(ExaminationChange change) const;

    LoadedKnowledgeBase knowledgeBase_;
    Findings findings_;
    ExaminationHistory history_;
    std::optional<DiagnosisResults> results_;
    std::vector<std::pair<std::size_t, ExaminationObserver>> observers_;
    std::size_t nextSubscription_ = 0;
};

} // namespace tavrel
