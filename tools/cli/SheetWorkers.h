#pragma once
// Makes the sheets of one run in worker threads, up to a number at once, and hands their
// reports back in the order they were started. Sheets are independent files, so nothing
// else is shared: a worker is handed its own copy of what the `make` function given to
// Run() holds, and draws with FreeType objects of its own (a face cache of its own, with
// its own FreeType library and font matcher).
//
// A run that is ended (SIGINT, SIGTERM or SIGHUP; Ctrl+C or the console closed on
// Windows) ends with all of its workers at once. The clean-up of base/TemporaryCleanup
// removes every temporary file first, and a sheet reaches its own name only when it is
// whole, so an ended run leaves no temporary and no part of a file, and nothing of it
// changes a file afterwards.

#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <string>
#include <thread>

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
    // on the calling thread. failed: the outcome of work that ended without a report.
    SheetWorkers(std::size_t jobs, int failed, Deliver deliver);
    // Waits for every worker and delivers what is left.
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
    struct Pending {
        std::thread worker;          // not joinable: made here, report holds it
        std::future<Report> result;  // the worker's report
        Report report;
    };
    void DeliverOldest();
    // Starts make in a worker, a place being free, or makes it here when no thread can be
    // started.
    void Start(const std::function<Report()>& make);
    // Waits for the worker to end and takes its report.
    Report Receive(Pending& pending) const;

    std::size_t m_jobs;
    int m_failed;
    Deliver m_deliver;
    std::deque<Pending> m_pending;
    std::size_t m_delivered = 0;  // how many reports were delivered
    std::size_t m_running = 0;
};
