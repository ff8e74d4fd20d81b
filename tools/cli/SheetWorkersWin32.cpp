// Windows: a worker is a thread. Whatever it draws with comes from a face cache of its
// own (its own FreeType library and font mapper), so workers share no FreeType object;
// make is copied into the thread with what it owns.
#include "SheetWorkers.h"

#include "gdi/FaceCache.h"

#include <algorithm>
#include <exception>
#include <future>
#include <system_error>
#include <thread>

struct SheetWorkers::Worker {
    mutable std::future<Report> report;
    mutable std::thread thread;
};

SheetWorkers::SheetWorkers(std::size_t jobs, int failed, Deliver deliver)
    : m_jobs(std::clamp<std::size_t>(jobs, 1, kMaxWorkers)), m_failed(failed),
      m_deliver(std::move(deliver))
{
}

SheetWorkers::~SheetWorkers()
{
    Finish();
}

void SheetWorkers::Start(const std::function<Report()>& make)
{
    auto worker = std::make_shared<Worker>();
    std::packaged_task<Report()> task(make);
    worker->report = task.get_future();
    try {
        worker->thread = std::thread([task = std::move(task)]() mutable {
            const gdi::FaceCache::ThreadStore store;
            task();
        });
    } catch (const std::system_error&) {
        // No thread can be started: the sheet is made here, in its turn.
        Add(make());
        return;
    }
    m_pending.push_back(Pending{std::move(worker), {}});
    ++m_running;
}

SheetWorkers::Report SheetWorkers::Receive(const Worker& worker) const
{
    worker.thread.join();
    try {
        return worker.report.get();
    } catch (const std::exception& error) {
        Report lost;
        lost.outcome = m_failed;
        lost.err = std::string("letterkiln-cli: making this sheet failed: ") + error.what() + ".\n";
        return lost;
    }
}
