/*
 * Runs sheet-making functions in threads and passes their reports to one callback in the order the
 * work was handed in. New entries join the back of a queue, and DeliverOldest takes them from the
 * front, joining the entry's thread first if it has one. The queue and its counters are touched
 * only on the calling side; a worker hands its result back through a future.
 */
#include "SheetWorkers.h"

#include "gdi/FaceCache.h"

#include <algorithm>
#include <exception>
#include <system_error>

SheetWorkers::SheetWorkers(std::size_t jobs, int failed, Deliver deliver)
    : m_jobs(std::clamp<std::size_t>(jobs, 1, kMaxWorkers)), m_failed(failed),
      m_deliver(std::move(deliver))
{
}

SheetWorkers::~SheetWorkers()
{
    Finish();
}

void SheetWorkers::Run(const std::function<Report()>& make)
{
    if (m_jobs == 1) {
        Add(make());
        return;
    }
    // m_running drops only when a worker is collected, so a finished one keeps its place until its
    // turn. Delivering a report that had no thread frees no place, hence the loop.
    while (m_running >= m_jobs)
        DeliverOldest();
    Start(make);
}

void SheetWorkers::Add(Report report)
{
    m_pending.push_back(Pending{{}, {}, std::move(report)});
    // Nothing runs ahead of it: it is delivered now.
    while (!m_pending.empty() && !m_pending.front().worker.joinable())
        DeliverOldest();
}

void SheetWorkers::WaitFor(std::size_t index)
{
    // With nothing delivered yet, index 2 delivers 0, 1 and 2, then stops.
    while (m_delivered <= index && !m_pending.empty())
        DeliverOldest();
}

void SheetWorkers::Finish()
{
    while (!m_pending.empty())
        DeliverOldest();
}

void SheetWorkers::DeliverOldest()
{
    Pending oldest = std::move(m_pending.front());
    m_pending.pop_front();
    if (oldest.worker.joinable()) {
        oldest.report = Receive(oldest);
        --m_running;
    }
    m_deliver(m_delivered++, oldest.report);
}

void SheetWorkers::Start(const std::function<Report()>& make)
{
    // The task holds its own copy of make and of everything make holds.
    std::packaged_task<Report()> task(make);
    // The future has to be taken before the task is moved into the thread.
    Pending pending{{}, task.get_future(), {}};
    try {
        pending.worker = std::thread([task = std::move(task)]() mutable {
            const gdi::FaceCache::ThreadStore store;
            task();
        });
    } catch (const std::system_error&) {
        // No thread can be started: the sheet is made here, in its turn.
        Add(make());
        return;
    }
    m_pending.push_back(std::move(pending));
    ++m_running;
}

SheetWorkers::Report SheetWorkers::Receive(Pending& pending) const
{
    pending.worker.join();
    try {
        // An exception thrown by make was stored by the packaged task and is rethrown here.
        return pending.result.get();
    } catch (const std::exception& error) {
        Report lost;
        lost.outcome = m_failed;
        lost.err = std::string("letterkiln-cli: making this sheet failed: ") + error.what() + ".\n";
        return lost;
    } catch (...) {
        return Report{"", "letterkiln-cli: making this sheet failed.\n", m_failed};
    }
}
