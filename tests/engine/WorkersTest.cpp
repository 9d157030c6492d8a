/*
 * Checks on which thread a task runs: a worker's if the pool has one, otherwise the caller's.
 * Results and exceptions come back through futures, while ended() counts the finished tasks and
 * awaitMoreThan() blocks until that count is exceeded.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/Workers.h"

namespace tansyfold {
namespace {

TEST(Workers, RunTasksBesideTheCallerOrWithoutAnyInItsPlace) {
    for (const unsigned most : {0u, 3u}) {
        Workers workers(most);
        const std::thread::id caller = std::this_thread::get_id();
        std::future<std::thread::id> where = workers.run([] { return std::this_thread::get_id(); });
        std::future<int> failing = workers.run([]() -> int { throw std::runtime_error("damaged"); });
        // Compared with count() and not with the number asked for, since a pool may have no
        // workers even when 3 are allowed.
        EXPECT_EQ(where.get() == caller, workers.count() == 0) << most;
        EXPECT_THROW(failing.get(), std::runtime_error);
        // A task is counted only after its future is ready, so get() alone does not prove that
        // both are counted.
        workers.awaitMoreThan(1);
        EXPECT_EQ(workers.ended(), 2u);
    }
}

/// While it lives, the system refuses to start a thread, as when it has no room for another's stack.
class NoNewThreads {
public:
    NoNewThreads() {
        // Saved before the change, because the default is shared by the whole process and the
        // destructor must put it back.
        pthread_getattr_default_np(&usual_);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        // A stack of 2^50 bytes cannot be mapped, so starting a thread with the default attributes
        // fails.
        pthread_attr_setstacksize(&huge, std::size_t{1} << 50);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~NoNewThreads() {
        pthread_setattr_default_np(&usual_);
        pthread_attr_destroy(&usual_);
    }
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;

private:
    pthread_attr_t usual_;
};

TEST(Workers, WithoutAThreadFromTheSystemRunTasksWhereTheyAreGiven) {
    Workers workers(3);
    std::future<std::thread::id> where;
    {
        const NoNewThreads refused;
        where = workers.run([] { return std::this_thread::get_id(); });
    }
    EXPECT_EQ(where.get(), std::this_thread::get_id());
    // The refusal lasts: the pool stays without workers, and later tasks run on the caller
    // although threads could start again.
    EXPECT_EQ(workers.count(), 0u);
    EXPECT_EQ(workers.run([] { return std::this_thread::get_id(); }).get(), std::this_thread::get_id());
    EXPECT_EQ(workers.ended(), 2u);
}

TEST(Workers, AWaiterWakesWhenATaskEnds) {
    Workers workers(2);
    // Without a worker the task below would run right here and wait forever, as the thread that
    // releases it is not yet started.
    if (workers.count() == 0) GTEST_SKIP() << "a machine of one core has no workers";
    std::atomic<bool> released = false;
    std::future<void> held = workers.run([&released] { released.wait(false); });
    EXPECT_EQ(workers.ended(), 0u);
    // The pause gives the waiter time to block before the task may end. The jthread joins before
    // the flag it refers to is destroyed.
    std::jthread releaser([&released] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        released = true;
        released.notify_all();
    });
    workers.awaitMoreThan(0);
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

}  // namespace
}  // namespace tansyfold
