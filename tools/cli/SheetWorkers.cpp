// What the workers of both systems share: when work waits for a place or is done here,
// and the reports in the order the work was started.
#include "SheetWorkers.h"

void SheetWorkers::Run(const std::function<Report()>& make)
{
    if (m_jobs == 1) {
        Add(make());
        return;
    }
    while (m_running >= m_jobs)
        DeliverOldest();
    Start(make);
}

void SheetWorkers::Add(Report report)
{
    m_pending.push_back(Pending{nullptr, std::move(report)});
    // Nothing runs ahead of it: it is delivered now.
    while (!m_pending.empty() && !m_pending.front().worker)
        DeliverOldest();
}

void SheetWorkers::WaitFor(std::size_t index)
{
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
    if (oldest.worker) {
        oldest.report = Receive(*oldest.worker);
        --m_running;
    }
    m_deliver(m_delivered++, oldest.report);
}
