// How a step above the engines fails: it gives its value, or the message
// for the user that says why there is none. The commands print the message
// after their name; the widget shows it in a box. A step that gives nothing
// but can fail is a TOutcome<>.
#pragma once

#include <QString>

#include <optional>
#include <utility>

template <typename T = void> class TOutcome {
public:
    TOutcome(T value) : Value(std::move(value)) {}
    static TOutcome Fail(QString message) {
        TOutcome outcome;
        outcome.Message = std::move(message);
        return outcome;
    }

    explicit operator bool() const { return Value.has_value(); }
    const T& operator*() const { return *Value; }
    const T* operator->() const { return &*Value; }
    // The message; empty while there is a value.
    const QString& Error() const { return Message; }

private:
    TOutcome() = default;
    std::optional<T> Value;
    QString Message;
};

template <> class TOutcome<void> {
public:
    TOutcome() = default;
    static TOutcome Fail(QString message) {
        TOutcome outcome;
        outcome.Failed = true;
        outcome.Message = std::move(message);
        return outcome;
    }

    explicit operator bool() const { return !Failed; }
    const QString& Error() const { return Message; }

private:
    bool Failed = false;
    QString Message;
};
