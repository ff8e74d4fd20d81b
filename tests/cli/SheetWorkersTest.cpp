#include "SheetWorkers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFailed = 9;

} // namespace

// Reports come back in the order the work was started, each with its place, whichever
// worker ends first, and each worker's is its own; a report made here waits for the
// workers before it.
TEST(SheetWorkers, DeliversInTheOrderStarted)
{
    for (std::size_t jobs : {1u, 2u, 4u}) {
        SCOPED_TRACE(jobs);
        const pid_t parent = ::getpid();
        std::vector<std::string> delivered;
        std::vector<bool> ranHere;
        std::vector<std::size_t> places;
        {
            SheetWorkers workers(jobs, kFailed, [&](std::size_t index, const SheetWorkers::Report& r) {
                places.push_back(index);
                delivered.push_back(r.out + "|" + r.err);
                ranHere.push_back(r.outcome == 1);
            });
            for (int i = 0; i < 5; ++i) {
                if (i == 3) {
                    workers.Add({"added", "", 0});
                    continue;
                }
                workers.Run([i, parent] {
                    // The earlier ones take longest.
                    ::usleep(useconds_t((5 - i) * 8000));
                    return SheetWorkers::Report{"out" + std::to_string(i), "err" + std::to_string(i),
                                                ::getpid() == parent ? 1 : 2};
                });
            }
        }  // the destructor waits for the rest
        EXPECT_EQ(delivered, (std::vector<std::string>{"out0|err0", "out1|err1", "out2|err2", "added|",
                                                       "out4|err4"}));
        EXPECT_EQ(places, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
        for (std::size_t i : {0u, 1u, 2u, 4u})
            EXPECT_EQ(ranHere[i], jobs == 1) << i;
    }
}

// Waiting for one piece of work delivers it and those before it, and no later one.
TEST(SheetWorkers, WaitsForOnePieceOfWork)
{
    std::vector<std::string> delivered;
    SheetWorkers workers(3, kFailed, [&](std::size_t, const SheetWorkers::Report& r) { delivered.push_back(r.out); });
    for (const char* name : {"first", "second", "third"})
        workers.Run([name] { return SheetWorkers::Report{name, "", 0}; });
    workers.WaitFor(1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"first", "second"}));
    workers.WaitFor(0);
    EXPECT_EQ(delivered.size(), 2u);
    workers.Finish();
    EXPECT_EQ(delivered, (std::vector<std::string>{"first", "second", "third"}));
}

// A worker that dies without a report is a failure in its turn, and names the signal.
TEST(SheetWorkers, AWorkerThatDiesIsAFailure)
{
    std::vector<SheetWorkers::Report> delivered;
    SheetWorkers workers(2, kFailed, [&](std::size_t, const SheetWorkers::Report& r) { delivered.push_back(r); });
    workers.Run([] {
        ::raise(SIGKILL);
        return SheetWorkers::Report{"never", "", 0};
    });
    workers.Run([] { return SheetWorkers::Report{"second", "", 0}; });
    workers.Finish();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].outcome, kFailed);
    EXPECT_EQ(delivered[0].out, "");
    EXPECT_EQ(delivered[0].err, "letterkiln-cli: the process making this sheet was ended by signal 9.\n");
    EXPECT_EQ(delivered[1].out, "second");
    EXPECT_EQ(delivered[1].outcome, 0);
}
