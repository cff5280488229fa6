#pragma once

#include "examination/examination_model.h"

#include <string>
#include <string_view>

namespace tavrel::web {

/// The examination behind the browser's page, driven by JSON requests and answering in JSON
/// (an SVG picture answers as SVG). The page draws and routes events only: every rule, text
/// and picture comes from the model here, as in the window and tavrel-cli.
///
/// Each operation takes one JSON object and gives one document; a request that is not JSON or
/// lacks a member gets {"error": "..."}. Operations that change the examination answer with
/// `State`, so the page refreshes from one place.
class PageSession {
public:
    /// {"bytes", "fileName", "width", "height"}: loads a knowledge base from its bytes (base64),
    /// all or nothing.
    std::string Load(std::string_view request);
    /// {"width", "height"}: lays the diagram out again in that frame.
    std::string SetFrame(std::string_view request);
    /// {"overlay": bool}: the diagram as an SVG document in its frame, with the findings and
    /// the outlined candidate when `overlay` is true.
    std::string Picture(std::string_view request);
    /// Every muscle label's name, label box, cell and centre, in node order, for the keyboard's
    /// walk, the screen reader's names and the mark of a chosen muscle.
    std::string Labels(std::string_view request) const;
    /// {"x", "y"}: the muscle a double-click there picks, and the tooltip of the label there.
    std::string Pick(std::string_view request) const;
    /// {"from", "direction"}: the muscle label an arrow key moves to.
    std::string Walk(std::string_view request) const;
    /// {"list": "normal"|"abnormal", "muscle"}: adds the muscle once (`AddOnce`).
    std::string Add(std::string_view request);
    /// {"list", "index"}: removes that entry.
    std::string Remove(std::string_view request);
    /// {"list", "index", "grades"}: gives that entry the grades, written as the examination
    /// file writes them (an empty object clears them); one undo step.
    std::string SetGrades(std::string_view request);
    /// {"response", "result", "amplitudeMicrovolts"?}: records a sensory response, its members
    /// as an examination file's sensory entry; one undo step.
    std::string SetSensory(std::string_view request);
    /// {"response"}: forgets what was recorded of the response.
    std::string ClearSensory(std::string_view request);
    /// {"examination"}: replaces the examination's details, written as the examination file's
    /// "examination" object; one undo step.
    std::string SetDetails(std::string_view request);
    std::string Clear(std::string_view request);
    std::string Undo(std::string_view request);
    std::string Redo(std::string_view request);
    /// Runs the Diagnosis; the state then holds the texts and the evidence.
    std::string Diagnose(std::string_view request);
    /// The last Diagnosis as `tavrel-cli diagnose --json` and `explain --json` print it.
    std::string DiagnosisDocument(std::string_view request) const;
    std::string ExplainDocument(std::string_view request) const;
    /// {"date"}: the report as one HTML document with the diagram embedded, as the window's
    /// report is written (the diagram carries the overlay).
    std::string Report(std::string_view request);
    /// {"bytes", "fileName"}: replaces the lists with an examination file's (its bytes in
    /// base64), each muscle once.
    std::string OpenFindings(std::string_view request);
    /// The examination file's text for the lists, as {"text"}.
    std::string SaveFindings(std::string_view request) const;
    /// The lists with their grades, the sensory responses, the details, undo, the results and
    /// the evidence, as the page shows them.
    std::string State(std::string_view request) const;

private:
    std::string StepAnswer(const std::string& fingerprintBefore) const;
    ExaminationModel model_;
};

} // namespace tavrel::web
