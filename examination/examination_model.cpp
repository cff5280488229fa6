#include "examination/examination_model.h"

#include "diagnosis/table_guard.h"
#include "diagram/build_diagram.h"
#include "diagram/knowledge_base_loader.h"
#include "examination/findings_file.h"
#include "knowledge/text.h"
#include "report/examination_check.h"
#include "report/examination_file.h"

#if !defined(TAVREL_WITHOUT_FILES)
#include <fstream>
#endif

namespace tavrel {

namespace {

// True when the engine weighs `a` and `b` alike: the details other than the onset are the
// report's, not the engine's.
bool SameStudy(const Findings& a, const Findings& b)
{
    return a.normal == b.normal && a.abnormal == b.abnormal && a.sensory == b.sensory
        && a.details.onsetDays == b.details.onsetDays;
}

} // namespace

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> ExaminationModel::Load(const std::string& path, const FrameRect& frame)
{
    std::ifstream in;
    if (auto refusal = OpenForReading(path, in))
        return refusal;
    return Load(in, path, frame);
}
#endif

std::optional<Diagnostic> ExaminationModel::Load(
    std::istream& in, const std::string& fileName, const FrameRect& frame)
{
    LoadedKnowledgeBase loaded;
    loaded.diagram.frameRect = frame;
    loaded.diagram.style = knowledgeBase_.diagram.style;
    KnowledgeBaseSource source;
    if (auto error
        = LoadKnowledgeBase(in, fileName, loaded.table, loaded.diagram, &loaded.warnings, &source))
        return error;
    // Taken in the pass that read the table: the file is read once.
    loaded.identity = IdentityOf(fileName, std::move(source));
    loaded.path = fileName;
    TakeKnowledgeBase(std::move(loaded));
    return std::nullopt;
}

void ExaminationModel::TakeKnowledgeBase(LoadedKnowledgeBase loaded)
{
    // The first load has nothing to go back to: an examination without a knowledge base is no
    // state to return to.
    LoadedKnowledgeBase replaced = std::exchange(knowledgeBase_, std::move(loaded));
    if (!replaced.table.rows.empty())
        history_.RecordLoad(findings_, std::move(replaced));
    Notify(ExaminationChange::knowledgeBase);
    ResultsNoLongerHold();
}

void ExaminationModel::SetFrame(const FrameRect& frame)
{
    PlexusDiagram& diagram = knowledgeBase_.diagram;
    if (frame == diagram.frameRect)
        return;
    if (!diagram.built) {
        diagram.frameRect = frame;
        return;
    }
    // The graph does not depend on the frame: only the layout is made again.
    RelayOutDiagram(diagram, frame);
    Notify(ExaminationChange::layout);
}

void ExaminationModel::Add(FindingList list, std::string muscle)
{
    Findings changed = findings_;
    changed.List(list).push_back({std::move(muscle), {}});
    ChangeFindings(std::move(changed));
}

AddedFinding ExaminationModel::AddOnce(FindingList list, const std::string& muscle)
{
    if (const auto index = EntryOf(findings_.List(list), muscle))
        return {AddOutcome::alreadyListed, list, *index};
    const std::size_t end = findings_.List(list).size();
    if (const auto index = EntryOf(findings_.List(OtherList(list)), muscle)) {
        Move(OtherList(list), *index);
        return {AddOutcome::moved, list, end};
    }
    Add(list, muscle);
    return {AddOutcome::added, list, end};
}

bool ExaminationModel::Move(FindingList list, std::size_t index)
{
    if (index >= findings_.List(list).size())
        return false;
    Findings changed = findings_;
    auto& from = changed.List(list);
    const auto entry = from.begin() + static_cast<std::ptrdiff_t>(index);
    changed.List(OtherList(list)).push_back(std::move(*entry));
    from.erase(entry);
    ChangeFindings(std::move(changed));
    return true;
}

bool ExaminationModel::Remove(FindingList list, std::size_t index)
{
    if (index >= findings_.List(list).size())
        return false;
    Findings changed = findings_;
    auto& from = changed.List(list);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    ChangeFindings(std::move(changed));
    return true;
}

bool ExaminationModel::SetGrades(FindingList list, std::size_t index, NeedleGrades grades)
{
    if (index >= findings_.List(list).size())
        return false;
    if (findings_.List(list)[index].grades == grades)
        return true;
    Findings changed = findings_;
    changed.List(list)[index].grades = grades;
    ChangeFindings(std::move(changed));
    return true;
}

bool ExaminationModel::SetSensory(SensoryFinding finding)
{
    if (!IsRecordable(finding))
        return false;
    Findings changed = findings_;
    if (const auto index = SensoryEntryOf(changed.sensory, finding.response)) {
        if (changed.sensory[*index] == finding)
            return true;
        changed.sensory[*index] = std::move(finding);
    } else {
        changed.sensory.push_back(std::move(finding));
    }
    ChangeFindings(std::move(changed));
    return true;
}

bool ExaminationModel::ClearSensory(const std::string& response)
{
    const auto index = SensoryEntryOf(findings_.sensory, response);
    if (!index)
        return false;
    Findings changed = findings_;
    changed.sensory.erase(changed.sensory.begin() + static_cast<std::ptrdiff_t>(*index));
    ChangeFindings(std::move(changed));
    return true;
}

std::optional<std::string> ExaminationModel::SetDetails(ExaminationDetails details)
{
    if (auto why = WhyDetailsCannotBeKept(details))
        return why;
    if (details == findings_.details)
        return std::nullopt;
    Findings changed = findings_;
    changed.details = std::move(details);
    ChangeFindings(std::move(changed));
    return std::nullopt;
}

void ExaminationModel::Clear()
{
    // Clearing empty lists leaves nothing to undo, but still starts afresh: the texts of the
    // last examination go.
    const bool hadResults = DropResults();
    if (findings_.IsEmpty())
        Notify(ExaminationChange::findings);
    else
        ChangeFindings({});
    if (hadResults)
        Notify(ExaminationChange::results);
}

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
OpenedFindings ExaminationModel::OpenFindings(const std::string& path, Repeats repeats)
{
    ExaminationFile examination;
    if (auto error = ReadExaminationFile(examination, path))
        return {std::move(error), {}, {}};
    return TakeOpenedFile(examination, repeats);
}

std::optional<Limb> ExaminationModel::OtherLimbOfFindings(const std::string& path) const
{
    ExaminationFile examination;
    if (ReadExaminationFile(examination, path))
        return std::nullopt;
    const std::optional<Limb> saved = ShippedLimbOf(examination.knowledgeBaseFile);
    const std::optional<Limb> loaded = knowledgeBase_.identity.limb;
    if (!saved || !loaded || saved == loaded)
        return std::nullopt;
    return saved;
}
#endif

OpenedFindings ExaminationModel::OpenFindings(
    std::istream& in, const std::string& fileName, Repeats repeats)
{
    ExaminationFile examination;
    if (auto error = ReadExaminationFile(examination, in, fileName))
        return {std::move(error), {}, {}};
    return TakeOpenedFile(examination, repeats);
}

OpenedFindings ExaminationModel::TakeOpenedFile(const ExaminationFile& examination, Repeats repeats)
{
    Findings opened = FindingsOf(examination);
    std::vector<std::string> dropped;
    if (repeats == Repeats::dropped) {
        dropped = RepeatedMuscles(opened);
        opened = EachMuscleOnce(opened);
    }
    const bool hadResults = DropResults();
    ChangeFindings(std::move(opened));
    if (hadResults)
        Notify(ExaminationChange::results);
    const ExaminationMismatch mismatch
        = CheckExamination(examination, knowledgeBase_.identity.fingerprint, knowledgeBase_.table);
    return {std::nullopt, MismatchWarning(examination, mismatch), std::move(dropped)};
}

std::vector<std::string> ExaminationModel::ListedMusclesTheTableLacks() const
{
    const ExaminationFile listed = ExaminationFileOf(findings_, knowledgeBase_.identity);
    return CheckExamination(listed, knowledgeBase_.identity.fingerprint, knowledgeBase_.table)
        .unknownMuscles;
}

std::vector<std::string> ExaminationModel::RecordedResponsesTheTableLacks() const
{
    const ExaminationFile listed = ExaminationFileOf(findings_, knowledgeBase_.identity);
    return CheckExamination(listed, knowledgeBase_.identity.fingerprint, knowledgeBase_.table)
        .unknownResponses;
}

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> ExaminationModel::SaveFindings(const std::string& path) const
{
    return WriteExaminationFile(ExaminationFileOf(findings_, knowledgeBase_.identity), path);
}
#endif

std::string ExaminationModel::FindingsDocument() const
{
    return ExaminationJson(ExaminationFileOf(findings_, knowledgeBase_.identity));
}

bool ExaminationModel::Undo()
{
    const FrameRect frame = knowledgeBase_.diagram.frameRect;
    return Restore(history_.Undo(findings_, knowledgeBase_), frame);
}

bool ExaminationModel::Redo()
{
    const FrameRect frame = knowledgeBase_.diagram.frameRect;
    return Restore(history_.Redo(findings_, knowledgeBase_), frame);
}

bool ExaminationModel::Restore(
    std::optional<ExaminationHistory::Restored> restored, const FrameRect& frame)
{
    if (!restored)
        return false;
    if (restored->knowledgeBaseChanged) {
        // The face may have resized the diagram since this knowledge base was put away.
        if (knowledgeBase_.diagram.frameRect != frame)
            RelayOutDiagram(knowledgeBase_.diagram, frame);
        Notify(ExaminationChange::knowledgeBase);
    }
    TakeFindings(std::move(restored->findings), restored->knowledgeBaseChanged);
    return true;
}

std::optional<std::string> ExaminationModel::Diagnose()
{
    if (auto why = WhyTableCannotBeDiagnosed(knowledgeBase_.table))
        return why;
    results_ = DiagnoseFindings(knowledgeBase_.table, findings_);
    Notify(ExaminationChange::results);
    return std::nullopt;
}

FindingsOverlay ExaminationModel::Overlay() const
{
    FindingsOverlay overlay;
    if (results_ && results_->evidence)
        overlay = results_->evidence->candidate;
    overlay.normal = MuscleNames(findings_.normal);
    overlay.abnormal = MuscleNames(findings_.abnormal);
    for (const auto* list : {&findings_.normal, &findings_.abnormal}) {
        for (const NeedleFinding& finding : *list) {
            if (!finding.grades.IsEmpty())
                overlay.graded.push_back({finding.muscle, finding.grades});
        }
    }
    return overlay;
}

std::size_t ExaminationModel::Subscribe(ExaminationObserver observer)
{
    observers_.emplace_back(nextSubscription_, std::move(observer));
    return nextSubscription_++;
}

void ExaminationModel::Unsubscribe(std::size_t subscription)
{
    std::erase_if(
        observers_, [subscription](const auto& entry) { return entry.first == subscription; });
}

void ExaminationModel::ChangeFindings(Findings changed)
{
    history_.Record(findings_);
    TakeFindings(std::move(changed));
}

void ExaminationModel::TakeFindings(Findings changed, bool knowledgeBaseChanged)
{
    const bool sameStudy = SameStudy(findings_, changed);
    findings_ = std::move(changed);
    Notify(ExaminationChange::findings);
    if (!sameStudy || knowledgeBaseChanged)
        ResultsNoLongerHold();
}

void ExaminationModel::ResultsNoLongerHold()
{
    if (!results_)
        return;
    // The outlined candidate and the evidence belonged to the lists they were found from; the
    // texts stay, out of date, until the next Diagnosis.
    results_->evidence.reset();
    results_->outOfDate = true;
    Notify(ExaminationChange::results);
}

bool ExaminationModel::DropResults()
{
    return std::exchange(results_, std::nullopt).has_value();
}

void ExaminationModel::Notify(ExaminationChange change) const
{
    // A copy, so that an observer may subscribe or unsubscribe while it is told.
    const auto observers = observers_;
    for (const auto& [subscription, observer] : observers)
        observer(change);
}

} // namespace tavrel
