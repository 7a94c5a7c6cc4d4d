// The next of a test's scripted answers: answers are taken in order, and an empty queue
// answers as a cancelled dialog does (nullopt).
#pragma once

#include <deque>
#include <optional>

namespace orved::testing {

template <typename T>
std::optional<T> takeAnswer(std::deque<T>& answers)
{
    if (answers.empty())
        return std::nullopt;
    T a = answers.front();
    answers.pop_front();
    return a;
}

// Answers that may themselves be a cancel.
template <typename T>
std::optional<T> takeAnswer(std::deque<std::optional<T>>& answers)
{
    if (answers.empty())
        return std::nullopt;
    const std::optional<T> a = answers.front();
    answers.pop_front();
    return a;
}

}  // namespace orved::testing
