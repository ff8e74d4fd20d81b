#pragma once
// The desktop of tests. It records every request and answers each from a queue of
// scripted answers, in order. A modal dialog is run by creating its window, running
// OnInitDialog, showing it and calling the scripted action, which acts in the dialog and
// must end it. A request that finds no answer of its kind, a dialog the action leaves
// open, and answers still queued when the desktop goes are reported to the failure
// handler (by default: printed, then the process aborts), so a script that goes wrong
// never hangs.
//
// While it exists it is the installed desktop; the one before comes back afterwards.

#include "ui/Desktop.h"

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace ui {

class ScriptedDesktop : public Desktop {
public:
    using FailureHandler = std::function<void(const std::string& message)>;
    using ModalAction = std::function<void(CDialog& dialog)>;

    enum class RequestKind { MessageBox, OpenFile, ChooseFont, Modal, Help };

    struct Request {
        RequestKind kind = RequestKind::MessageBox;
        MessageBoxRequest messageBox;  // MessageBox
        OpenFileRequest openFile;      // OpenFile
        FontRequest font;              // ChooseFont
        int templateId = 0;            // Modal: the dialog's template
        std::string path;              // Help
    };

    explicit ScriptedDesktop(FailureHandler onFailure = {});
    ~ScriptedDesktop() override;
    ScriptedDesktop(const ScriptedDesktop&) = delete;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

    // Queue answers, in the order the requests will come.
    void AnswerMessageBox(int result);
    void AnswerOpenFile(std::optional<std::string> path);
    void AnswerChooseFont(std::optional<FontChoice> choice);
    void AnswerModal(ModalAction action);
    void AnswerHelp(bool opened);

    const std::vector<Request>& Requests() const { return m_requests; }
    std::size_t PendingAnswers() const { return m_answers.size(); }

    int MessageBox(CWnd* owner, const MessageBoxRequest& request) override;
    std::optional<std::string> GetOpenFileName(CWnd* owner, const OpenFileRequest& request) override;
    std::optional<FontChoice> ChooseFont(CWnd* owner, const FontRequest& request) override;
    int RunModal(CDialog& dialog) override;
    bool OpenHelp(const std::string& path, std::function<void()> failedLater) override;
    // Runs what the last help request asked to run should its viewer fail later.
    void FailHelpLater();

private:
    struct HelpAnswer {
        bool opened;
    };
    using Answer = std::variant<int, std::optional<std::string>, std::optional<FontChoice>,
                                ModalAction, HelpAnswer>;

    template <class T>
    std::optional<T> Take(const char* what);
    void Fail(const std::string& message);

    FailureHandler m_onFailure;
    std::function<void()> m_helpFailedLater;
    Desktop* m_previous;
    std::deque<Answer> m_answers;
    std::vector<Request> m_requests;
};

} // namespace ui
