/*
 * Answers the program's requests to the user from a queue. Each request is recorded in m_requests
 * first, then Take matches it against the front of m_answers only, so answers must be queued
 * beforehand and in the order of the requests. When none fits, Fail reports it and, if the handler
 * returns, the request ends with a fallback result.
 */
#include "support/ScriptedDesktop.h"

#include "ui/CDialog.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

// Desktops can nest, but must go in reverse order, since each puts back the one it replaced.
ScriptedDesktop::ScriptedDesktop(FailureHandler onFailure)
    : m_onFailure(std::move(onFailure)), m_previous(Desktop::Install(this))
{
}

ScriptedDesktop::~ScriptedDesktop()
{
    Desktop::Install(m_previous);
    if (!m_answers.empty())
        Fail(std::to_string(m_answers.size()) + " scripted answer(s) were never asked for");
}

// Returns only when a handler is set, so callers must carry on with a usable result afterwards.
void ScriptedDesktop::Fail(const std::string& message)
{
    if (m_onFailure) {
        m_onFailure(message);
        return;
    }
    std::fprintf(stderr, "ScriptedDesktop: %s\n", message.c_str());
    std::abort();
}

void ScriptedDesktop::AnswerMessageBox(int result) { m_answers.emplace_back(result); }
void ScriptedDesktop::AnswerOpenFile(std::optional<std::string> path)
{
    m_answers.emplace_back(std::move(path));
}
void ScriptedDesktop::AnswerChooseFont(std::optional<FontChoice> choice)
{
    m_answers.emplace_back(std::move(choice));
}
void ScriptedDesktop::AnswerModal(ModalAction action) { m_answers.emplace_back(std::move(action)); }
// Wrapped in a type of its own, so that a message box, which takes an int, can't use it up.
void ScriptedDesktop::AnswerHelp(bool opened) { m_answers.emplace_back(HelpAnswer{opened}); }

// An answer of another kind stays at the front, where it blocks later requests of other kinds and
// is counted by the destructor if never taken.
template <class T>
std::optional<T> ScriptedDesktop::Take(const char* what)
{
    if (m_answers.empty()) {
        Fail(std::string("unexpected ") + what + ": no scripted answer left");
        return std::nullopt;
    }
    T* answer = std::get_if<T>(&m_answers.front());
    if (!answer) {
        Fail(std::string("unexpected ") + what + ": the next scripted answer is for another request");
        return std::nullopt;
    }
    T value = std::move(*answer);
    m_answers.pop_front();
    return value;
}

int ScriptedDesktop::MessageBox(CWnd*, const MessageBoxRequest& request)
{
    Request r;
    r.kind = RequestKind::MessageBox;
    r.messageBox = request;
    m_requests.push_back(r);
    const std::optional<int> answer = Take<int>(("message box \"" + request.text + "\"").c_str());
    if (answer)
        return *answer;
    return request.buttons == Buttons::YesNo ? IDNO : IDOK;
}

std::optional<std::string> ScriptedDesktop::GetOpenFileName(CWnd*, const OpenFileRequest& request)
{
    Request r;
    r.kind = RequestKind::OpenFile;
    r.openFile = request;
    m_requests.push_back(r);
    auto answer = Take<std::optional<std::string>>("open-file dialog");
    // The outer optional is empty when the script failed, the inner one when it answers with a
    // cancel; both return nullopt.
    return answer ? *answer : std::nullopt;
}

std::optional<Desktop::FontChoice> ScriptedDesktop::ChooseFont(CWnd*, const FontRequest& request)
{
    Request r;
    r.kind = RequestKind::ChooseFont;
    r.font = request;
    m_requests.push_back(r);
    auto answer = Take<std::optional<FontChoice>>("font chooser");
    return answer ? *answer : std::nullopt;
}

int ScriptedDesktop::RunModal(CDialog& dialog)
{
    Request r;
    r.kind = RequestKind::Modal;
    r.templateId = dialog.GetTemplateId();
    // Recorded before the action runs, so requests made from inside the dialog follow it in
    // m_requests.
    m_requests.push_back(r);
    std::optional<ModalAction> action =
        Take<ModalAction>(("modal dialog " + std::to_string(r.templateId)).c_str());
    if (!action)
        return IDCANCEL;
    if (!dialog.BeginModal()) {
        Fail("modal dialog " + std::to_string(r.templateId) + " could not be created");
        return -1;
    }
    dialog.ShowModal();
    // The dialog may have ended itself while opening; the action is then skipped, though its
    // answer is used up.
    if (!dialog.IsEnded() && *action)
        (*action)(dialog);
    if (!dialog.IsEnded()) {
        Fail("the scripted action left modal dialog " + std::to_string(r.templateId) + " open");
        dialog.EndDialog(IDCANCEL);
    }
    return dialog.GetModalResult();
}

void ScriptedDesktop::FailHelpLater()
{
    if (!m_helpFailedLater) {
        Fail("no help request asked to hear of a later failure");
        return;
    }
    m_helpFailedLater();
}

bool ScriptedDesktop::OpenHelp(const std::string& path, std::function<void()> failedLater)
{
    // Kept whatever the answer is, and replaces the callback of an earlier help request.
    m_helpFailedLater = std::move(failedLater);
    Request r;
    r.kind = RequestKind::Help;
    r.path = path;
    m_requests.push_back(r);
    const std::optional<HelpAnswer> answer = Take<HelpAnswer>("help request");
    return answer && answer->opened;
}

} // namespace ui
