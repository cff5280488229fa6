// The functions the page calls. Requests and answers are UTF-8 texts in the module's memory:
// the page writes a request into a buffer from `tavrel_alloc`, calls an operation with its
// address and length, reads the answer at `tavrel_answer` (its length is what the operation
// returns) and frees the request. Each answer stays until the next operation.

#include "web/module/page_session.h"

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

tavrel::web::PageSession& Session()
{
    static tavrel::web::PageSession session;
    return session;
}

std::string& Answer()
{
    static std::string answer;
    return answer;
}

std::size_t Give(std::string answer)
{
    Answer() = std::move(answer);
    return Answer().size();
}

} // namespace

#define TAVREL_EXPORT(name) extern "C" __attribute__((export_name(#name)))

TAVREL_EXPORT(tavrel_alloc) char* Allocate(std::size_t size)
{
    return static_cast<char*>(std::malloc(size == 0 ? 1 : size));
}

TAVREL_EXPORT(tavrel_free) void Free(char* buffer)
{
    std::free(buffer);
}

TAVREL_EXPORT(tavrel_answer) const char* AnswerText()
{
    return Answer().data();
}

// One export per operation of the session, each taking the request's address and length.
#define TAVREL_OPERATION(name, method)                                                             \
    TAVREL_EXPORT(name) std::size_t method(const char* request, std::size_t size)                  \
    {                                                                                              \
        return Give(Session().method(std::string_view(request, size)));                            \
    }

TAVREL_OPERATION(tavrel_load, Load)
TAVREL_OPERATION(tavrel_set_frame, SetFrame)
TAVREL_OPERATION(tavrel_picture, Picture)
TAVREL_OPERATION(tavrel_labels, Labels)
TAVREL_OPERATION(tavrel_pick, Pick)
TAVREL_OPERATION(tavrel_walk, Walk)
TAVREL_OPERATION(tavrel_add, Add)
TAVREL_OPERATION(tavrel_remove, Remove)
TAVREL_OPERATION(tavrel_set_grades, SetGrades)
TAVREL_OPERATION(tavrel_set_sensory, SetSensory)
TAVREL_OPERATION(tavrel_clear_sensory, ClearSensory)
TAVREL_OPERATION(tavrel_set_details, SetDetails)
TAVREL_OPERATION(tavrel_clear, Clear)
TAVREL_OPERATION(tavrel_undo, Undo)
TAVREL_OPERATION(tavrel_redo, Redo)
TAVREL_OPERATION(tavrel_diagnose, Diagnose)
TAVREL_OPERATION(tavrel_diagnosis_json, DiagnosisDocument)
TAVREL_OPERATION(tavrel_explain_json, ExplainDocument)
TAVREL_OPERATION(tavrel_report, Report)
TAVREL_OPERATION(tavrel_open_findings, OpenFindings)
TAVREL_OPERATION(tavrel_save_findings, SaveFindings)
TAVREL_OPERATION(tavrel_state, State)
