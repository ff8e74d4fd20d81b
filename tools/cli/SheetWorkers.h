#pragma once
// Makes the sheets of one run in worker processes, up to a number at once, and hands
// their reports back in the order they were started. A worker is forked once the parent
// has chosen the font: it starts with everything the run has loaded (settings, palette,
// fontconfig, the measured font), draws and writes its sheet, sends its report back
// through a pipe and ends. Sheets are independent files, so nothing else is shared.

#include <sys/types.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

class SheetWorkers {
public:
    // What the making of one sheet printed, and how it ended (the caller's own code).
    struct Report {
        std::string out;
        std::string err;
        int outcome = 0;
    };
    using Deliver = std::function<void(const Report&)>;

    // jobs: how many workers may run at once; 1 makes every sheet in this process.
    // failed: the outcome of a worker that ended without a report.
    SheetWorkers(std::size_t jobs, int failed, Deliver deliver);
    ~SheetWorkers();
    SheetWorkers(const SheetWorkers&) = delete;
    SheetWorkers& operator=(const SheetWorkers&) = delete;

    // Runs make in a worker, or here when jobs is 1 or no worker can be started.
    void Run(const std::function<Report()>& make);
    // A report made without a worker, delivered in its turn.
    void Add(Report report);
    // Waits for every worker and delivers every report not yet delivered.
    void Finish();

private:
    struct Pending {
        pid_t pid = -1;  // -1: made here, report holds it
        int fd = -1;     // the read end of the worker's pipe
        Report report;
    };
    void DeliverOldest();
    Report Receive(const Pending& worker) const;

    std::size_t m_jobs;
    int m_failed;
    Deliver m_deliver;
    std::deque<Pending> m_pending;
    std::size_t m_running = 0;
};
