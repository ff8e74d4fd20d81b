#pragma once
// Makes the sheets of one run in workers, up to a number at once, and hands their reports
// back in the order they were started. Sheets are independent files, so nothing else is
// shared.
//
// On Windows (SheetWorkersWin32.cpp) a worker is a thread that draws with FreeType
// objects of its own (each thread has its own face cache) and is handed its own copy of
// what the `make` function given to Run() uses; Ctrl+C ends the process, and each temporary file is removed by the
// console clean-up (base/TemporaryCleanup). What follows is Linux (SheetWorkersFork.cpp).
//
// A worker is forked once the parent has chosen the font: it starts with everything the
// run has loaded (settings, palette, fontconfig, the measured font), draws and writes its
// sheet, sends its report back through a pipe and ends.
//
// No worker outlives its run. While workers may run, a SIGINT, SIGTERM or SIGHUP that
// would end the parent is first passed on to every worker, the parent waits for them to
// end (each removes its own temporary file) and then ends by the same signal. A worker
// whose parent ends any other way, SIGKILL included, is sent SIGTERM by the system, and a
// worker whose parent is already gone when it starts ends at once; either way it writes
// nothing more.
//
// What forking needs of the caller:
// - one thread: the worker is a copy of the thread that forks, and the system's notice of
//   the parent's end is tied to that thread;
// - no temporary file registered for clean-up (base/TemporaryCleanup), so that a worker
//   can never remove one of the parent's (asserted);
// - the faces the sheets use opened before, so that the workers share the parent's open
//   files instead of each finding and opening the font again.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class SheetWorkers {
public:
    // What the making of one sheet printed, and how it ended (the caller's own code).
    struct Report {
        std::string out;
        std::string err;
        int outcome = 0;
    };
    // index: the place of the work in the run, counting Run and Add together from 0.
    using Deliver = std::function<void(std::size_t index, const Report&)>;

    // The most workers that run at once.
    static constexpr std::size_t kMaxWorkers = 64;

    // jobs: how many workers may run at once (at most kMaxWorkers); 1 makes every sheet
    // in this process. failed: the outcome of a worker that ended without a report.
    SheetWorkers(std::size_t jobs, int failed, Deliver deliver);
    ~SheetWorkers();
    SheetWorkers(const SheetWorkers&) = delete;
    SheetWorkers& operator=(const SheetWorkers&) = delete;

    // Runs make in a worker, or here when jobs is 1 or no worker can be started.
    void Run(const std::function<Report()>& make);
    // A report made without a worker, delivered in its turn.
    void Add(Report report);
    // Waits until the work at index, and every one before it, is delivered.
    void WaitFor(std::size_t index);
    // Waits for every worker and delivers every report not yet delivered.
    void Finish();

private:
    // A running worker, defined by each system's file.
    struct Worker;
    struct Pending {
        std::shared_ptr<Worker> worker;  // null: made here, report holds it
        Report report;
    };
    void DeliverOldest();
    // Starts make in a worker, a place being free, or makes it here when no worker can be
    // started (each system's file).
    void Start(const std::function<Report()>& make);
    // Waits for the worker to end and takes its report.
    Report Receive(const Worker& worker) const;

    std::size_t m_jobs;
    int m_failed;
    Deliver m_deliver;
    std::deque<Pending> m_pending;
    std::size_t m_delivered = 0;  // how many reports were delivered
    std::size_t m_running = 0;
};
