#pragma once
// How code here says that something failed. One rule for every layer:
//
// - Input and output (reading or writing a file, a pipe, a device) return Result<T> or
//   Status: a value or success, or a Failure with the step that failed and the reason.
//   The reason is the system's (errno and its description) where the system refused,
//   else a short text of our own. Callers turn a failure into the message the user sees
//   and may add the reason.
// - A check of the user's choice (a font, a size, a path, a setting) that refuses it
//   returns std::optional<Refusal>: nothing when the choice is fit, else the message that
//   says why, in the words the user sees.
// - What our own code guarantees is asserted, not reported.

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

// Which step of a file operation failed.
enum class FileStep {
    Open,     // the file could not be opened or created
    Read,     // reading failed, or the file holds too little or is not what was expected
    Write,    // writing the data failed
    Replace,  // closing, flushing or renaming the finished file over its target failed
};

struct Failure {
    FileStep step = FileStep::Open;
    int errorNumber = 0;  // errno; 0 when the failure is not the system's
    std::string reason;   // e.g. "No space left on device"

    // The failure of step with errno err and the system's description of it.
    static Failure FromErrno(FileStep step, int err);
    // A failure the system did not report, described in our own words.
    static Failure Because(FileStep step, std::string reason);
};

// Why a choice of the user's cannot be used, as the user is told it.
struct Refusal {
    explicit Refusal(std::string text) : message(std::move(text)) {}
    std::string message;
};

// Success, or a Failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : m_failure(std::move(failure)) {}

    bool Ok() const { return !m_failure; }
    explicit operator bool() const { return Ok(); }
    const Failure& Error() const
    {
        assert(m_failure);
        return *m_failure;
    }
    // The reason of a failure; empty on success.
    std::string Reason() const { return m_failure ? m_failure->reason : std::string(); }

private:
    std::optional<Failure> m_failure;
};

// A value, or a Failure.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_value(std::move(failure)) {}

    bool Ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value()
    {
        assert(Ok());
        return std::get<0>(m_value);
    }
    const T& Value() const
    {
        assert(Ok());
        return std::get<0>(m_value);
    }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }

    const Failure& Error() const
    {
        assert(!Ok());
        return std::get<1>(m_value);
    }
    // The reason of a failure; empty on success.
    std::string Reason() const { return Ok() ? std::string() : Error().reason; }
    // The failure as a Status (success when there is a value).
    Status AsStatus() const { return Ok() ? Status() : Status(Error()); }

private:
    std::variant<T, Failure> m_value;
};
