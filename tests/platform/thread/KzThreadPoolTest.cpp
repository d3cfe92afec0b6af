#include "platform/thread/KzThreadPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace kz_thread_pool_test {

// Work items that wait until `count` of them run at the same time, so a pool
// that ran them one after another never lets them go.
struct Rendezvous {
    std::mutex mutex;
    std::condition_variable arrived;
    int count = 0, present = 0, finished = 0;
    char name[16] = {};
};

long meet(void* argument) {
    auto& r = *static_cast<Rendezvous*>(argument);
    std::unique_lock<std::mutex> lock(r.mutex);
    pthread_getname_np(pthread_self(), r.name, sizeof r.name);
    ++r.present;
    r.arrived.notify_all();
    r.arrived.wait_for(lock, std::chrono::seconds(10), [&] { return r.present >= r.count; });
    if (r.present >= r.count) ++r.finished;
    return 0;
}

TEST(KzThreadPoolTest, RunsItsItemsAtOnceAndWaitsForEachOfThem) {
    Rendezvous r;
    r.count = 3;
    KzThreadPool pool;
    ASSERT_EQ(pool.initThreadPool("ClusterPhysicalNode", 60000, 1, 4, 0), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(pool.doWork(meet, &r), 0);
    EXPECT_EQ(pool.waitForAllThreads(true, true, true, -1), 0);
    std::lock_guard<std::mutex> lock(r.mutex);
    EXPECT_EQ(r.finished, 3) << "all three met: they ran side by side";
    EXPECT_STREQ(r.name, "ClusterPhysical") << "the pool's name, cut to the system's size";
}

TEST(KzThreadPoolTest, AFullQueueAndAStoppedPoolRefuseWork) {
    KzThreadPool unstarted;
    EXPECT_EQ(unstarted.doWork(meet, nullptr), -1);

    // Each item waits for the gate, so the queue is full whatever the machine's load.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        int runs = 0;
    } gate;
    auto count = [](void* argument) -> long {
        auto& g = *static_cast<Gate*>(argument);
        std::unique_lock<std::mutex> lock(g.mutex);
        g.opened.wait(lock, [&] { return g.open; });
        ++g.runs;
        return 0;
    };
    KzThreadPool pool;
    ASSERT_EQ(pool.initThreadPool("limited", 0, 1, 1, 2), 0);
    EXPECT_EQ(pool.initThreadPool("again", 0, 1, 1, 2), -1);
    int accepted = 0;
    for (int i = 0; i < 6; ++i) accepted += pool.doWork(count, &gate) == 0;
    EXPECT_LT(accepted, 6) << "the queue holds two";
    {
        std::lock_guard<std::mutex> lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
    EXPECT_EQ(pool.waitForAllThreads(true, true, true, -1), 0);
    EXPECT_EQ(gate.runs, accepted) << "every accepted item ran";
    EXPECT_EQ(pool.doWork(count, &gate), -1) << "stopped";
}

TEST(KzThreadPoolTest, AWaitWithATimeOutReturnsWhenTheTimeRunsOut) {
    Rendezvous r;
    r.count = 2;  // one item alone waits for a partner that never comes
    KzThreadPool pool;
    ASSERT_EQ(pool.initThreadPool("timed", 100, 0, 2, 0), 0);
    ASSERT_EQ(pool.doWork(meet, &r), 0);
    EXPECT_EQ(pool.waitForAllThreads(true, false, false, 50), 1);
    ASSERT_EQ(pool.doWork(meet, &r), 0);
    EXPECT_EQ(pool.waitForAllThreads(true, true, true, -1), 0);
    EXPECT_EQ(r.finished, 2);
}

// Threads that retire idle are joined as the pool goes on: each burst after
// an idle spell starts threads anew, and the pool still stops cleanly.
TEST(KzThreadPoolTest, ThreadsRetireAndNewOnesTakeTheirPlace) {
    KzThreadPool pool;
    ASSERT_EQ(pool.initThreadPool("retiring", 1, 0, 2, 0), 0);
    int runs = 0;
    auto count = [](void* argument) -> long { return ++*static_cast<int*>(argument); };
    for (int burst = 0; burst < 20; ++burst) {
        ASSERT_EQ(pool.doWork(count, &runs), 0);
        EXPECT_EQ(pool.waitForAllThreads(true, false, false, -1), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // an idle spell: the thread may retire
    }
    EXPECT_EQ(pool.waitForAllThreads(true, true, true, -1), 0);
    EXPECT_EQ(runs, 20);
}

}  // namespace kz_thread_pool_test
