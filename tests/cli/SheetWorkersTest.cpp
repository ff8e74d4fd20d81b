#include "SheetWorkers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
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
        const std::thread::id parent = std::this_thread::get_id();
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
                    std::this_thread::sleep_for(std::chrono::milliseconds((5 - i) * 8));
                    return SheetWorkers::Report{"out" + std::to_string(i), "err" + std::to_string(i),
                                                std::this_thread::get_id() == parent ? 1 : 2};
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

// Work that throws is a failure in its turn, and says why; the next one goes on.
TEST(SheetWorkers, AWorkerThatThrowsIsAFailure)
{
    std::vector<SheetWorkers::Report> delivered;
    SheetWorkers workers(2, kFailed, [&](std::size_t, const SheetWorkers::Report& r) { delivered.push_back(r); });
    workers.Run([]() -> SheetWorkers::Report { throw std::runtime_error("no memory left"); });
    workers.Run([]() -> SheetWorkers::Report { throw 7; });
    workers.Run([] { return SheetWorkers::Report{"third", "", 0}; });
    workers.Finish();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].outcome, kFailed);
    EXPECT_EQ(delivered[0].out, "");
    EXPECT_EQ(delivered[0].err, "letterkiln-cli: making this sheet failed: no memory left.\n");
    EXPECT_EQ(delivered[1].outcome, kFailed);
    EXPECT_EQ(delivered[1].err, "letterkiln-cli: making this sheet failed.\n");
    EXPECT_EQ(delivered[2].out, "third");
    EXPECT_EQ(delivered[2].outcome, 0);
}
