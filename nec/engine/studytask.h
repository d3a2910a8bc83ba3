#pragma once

#include "nec/decks/deckwriter.h"
#include "nec/output/outputreader.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace kelvane::nec {

// Lets a study be written as plain code that waits for engine runs, instead of
// a state machine: a search nested in a search reads as the loops it is.
//
// The study's coroutines share one EngineChannel. Awaiting channel.run(deck)
// parks the deck there and suspends the whole chain; the study's nextRun()
// hands the deck out, takeRun() leaves the answer, and the next nextRun()
// resumes the chain where it waited.
class EngineChannel {
public:
    struct RunAwaiter {
        EngineChannel* channel;
        Deck deck;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) noexcept
        {
            channel->m_waiting = waiting;
            channel->m_request = std::move(deck);
        }
        QList<FeedPoint> await_resume() { return std::exchange(channel->m_answer, {}); }
    };

    RunAwaiter run(Deck deck) { return RunAwaiter{this, std::move(deck)}; }

    // Resumes the chain until it waits for a run (returned) or ends (nothing).
    std::optional<Deck> next()
    {
        if (m_waiting) {
            auto waiting = std::exchange(m_waiting, {});
            waiting.resume();
        }
        return std::exchange(m_request, std::nullopt);
    }
    void answer(QList<FeedPoint> points) { m_answer = std::move(points); }
    void start(std::coroutine_handle<> top) { m_waiting = top; }

private:
    std::coroutine_handle<> m_waiting;
    std::optional<Deck> m_request;
    QList<FeedPoint> m_answer;
};

// A coroutine that returns a T to the coroutine that awaits it. It starts when
// awaited and hands control back to its awaiter when it ends.
template <class T>
class [[nodiscard]] StudyTask {
public:
    struct promise_type {
        std::optional<T> value;
        std::coroutine_handle<> continuation;

        StudyTask get_return_object() { return StudyTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct Transfer {
                bool await_ready() const noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept
                {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() const noexcept {}
            };
            return Transfer{};
        }
        void return_value(T v) { value = std::move(v); }
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    StudyTask(StudyTask&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    StudyTask& operator=(StudyTask&& other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    StudyTask(const StudyTask&) = delete;
    StudyTask& operator=(const StudyTask&) = delete;
    ~StudyTask()
    {
        if (m_handle)
            m_handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        m_handle.promise().continuation = awaiting;
        return m_handle;
    }
    T await_resume() { return std::move(*m_handle.promise().value); }

    // The outermost task: nobody awaits it; the channel starts it.
    std::coroutine_handle<> handle() const { return m_handle; }
    bool done() const { return !m_handle || m_handle.done(); }

private:
    explicit StudyTask(Handle h) : m_handle(h) {}
    Handle m_handle;
};

} // namespace kelvane::nec
