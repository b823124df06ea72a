#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// What a job's work sees of its job: whether it should stop, and a way to say how far it got.
class JobControl
{
public:
    // True once the job was cancelled or stopped, or its owner is going away: the work should
    // return soon, with whatever it has. A cancelled job's result is dropped; a stopped one's
    // comes back.
    bool isCancelled() const
    {
        return m_cancelled->load(std::memory_order_relaxed) ||
               (m_stopped && m_stopped->load(std::memory_order_relaxed));
    }
    // Reports progress; the job's progress function hears of it on the context's thread.
    void report(int done, int total) const
    {
        if (m_progress)
            m_progress(done, total);
    }

private:
    template <typename> friend class BackgroundJob;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    std::shared_ptr<std::atomic_bool> m_stopped;
    std::function<void(int, int)> m_progress;
};

// Work off the interface thread, the one way the program does it: start() runs the work on a
// thread of its own with a JobControl it checks to stop early; the result comes back by a
// queued call on the context object's thread, and never after the job was cancelled, started
// again or destroyed. The destructor cancels before it waits, so closing the window during a
// job ends as soon as the work next looks at its flag.
//
// The job belongs to its context object (a member of it, or a child): the context must outlive
// it, which also makes sure that no queued call reaches a context already gone.
template <typename Result> class BackgroundJob
{
public:
    using Work = std::function<Result(const JobControl &)>;
    using Done = std::function<void(Result)>;
    using Progress = std::function<void(int done, int total)>;

    explicit BackgroundJob(QObject *context) : m_context(context) {}
    ~BackgroundJob()
    {
        cancel();
        join();
    }
    BackgroundJob(const BackgroundJob &) = delete;
    BackgroundJob &operator=(const BackgroundJob &) = delete;

    // Starts the work unless a run is under way (then false: nothing started). done, and
    // progress when given, are called on the context's thread.
    [[nodiscard]] bool start(Work work, Done done, Progress progress = {})
    {
        if (isRunning())
            return false;
        retireThread();
        m_cancelled = std::make_shared<std::atomic_bool>(false);
        m_stopped = std::make_shared<std::atomic_bool>(false);
        m_running = std::make_shared<std::atomic_bool>(true);
        m_finished = std::make_shared<std::atomic_bool>(false);
        JobControl control;
        control.m_cancelled = m_cancelled;
        control.m_stopped = m_stopped;
        if (progress) {
            control.m_progress = [context = m_context, cancelled = m_cancelled,
                                  progress](int done, int total) {
                QMetaObject::invokeMethod(
                    context,
                    [cancelled, progress, done, total] {
                        if (!cancelled->load())
                            progress(done, total);
                    },
                    Qt::QueuedConnection);
            };
        }
        m_thread = std::thread([context = m_context, cancelled = m_cancelled, running = m_running,
                                finished = m_finished, work = std::move(work),
                                done = std::move(done), control = std::move(control)] {
            auto result = std::make_shared<std::optional<Result>>(work(control));
            // The flag drops on the context's thread, with the result: until then the job
            // counts as running, so a second start() cannot overtake a result on its way.
            QMetaObject::invokeMethod(
                context,
                [cancelled, running, done, result] {
                    running->store(false);
                    if (!cancelled->load())
                        done(std::move(**result));
                },
                Qt::QueuedConnection);
            finished->store(true);
        });
        return true;
    }

    // The running work is asked to stop and its result will be dropped.
    void cancel()
    {
        if (m_cancelled)
            m_cancelled->store(true);
        if (m_running)
            m_running->store(false);
    }

    // The running work is asked to stop at its next look at the flag; what it did comes back as
    // its result, as when it ends by itself (a user's Cancel of work whose done part stays).
    void stop()
    {
        if (m_stopped)
            m_stopped->store(true);
    }

    // True from start() until the result reached the context's thread (or the job was
    // cancelled).
    bool isRunning() const { return m_running && m_running->load(); }

    // Waits for every thread the job has started to end: the destructor, and tests. The
    // interface never needs it otherwise.
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
        for (Retired &retired : m_retired)
            retired.thread.join();
        m_retired.clear();
    }

private:
    // A new run must not wait for a cancelled one that has not yet looked at its flag: its
    // thread is kept aside, and joined once it has ended or when the job goes.
    void retireThread()
    {
        if (m_thread.joinable())
            m_retired.push_back({std::move(m_thread), m_finished});
        std::erase_if(m_retired, [](Retired &retired) {
            if (!retired.finished->load())
                return false;
            retired.thread.join();
            return true;
        });
    }

    struct Retired
    {
        std::thread thread;
        std::shared_ptr<std::atomic_bool> finished;
    };

    QObject *m_context;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    std::shared_ptr<std::atomic_bool> m_stopped;
    std::shared_ptr<std::atomic_bool> m_running;
    std::shared_ptr<std::atomic_bool> m_finished;
    std::thread m_thread;
    std::vector<Retired> m_retired;
};
