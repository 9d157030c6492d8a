#include "engine/core/Workers.h"

#include <algorithm>
#include <system_error>

namespace tansyfold {

Workers::Workers(unsigned most) {
    // One core stays with the frame, which waits for the tasks but has work of its own meanwhile.
    const unsigned cores = std::thread::hardware_concurrency();
    count_ = std::min(most, cores > 1 ? cores - 1 : 0);
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    woken_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::give(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    if (tasks_.size() >= idle_ && threads_.size() < count_) {
        try {
            threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // The system has no room for another: those that run are all that it can spare.
            count_ = static_cast<unsigned>(threads_.size());
        }
    }
    if (count_ == 0) {
        lock.unlock();
        task();
        lock.lock();
        ++ended_;
        return;
    }
    tasks_.push_back(std::move(task));
    lock.unlock();
    woken_.notify_one();
}

void Workers::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        woken_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        --idle_;
        if (stopping_) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
        ++ended_;
        taskEnded_.notify_all();
    }
}

std::uint64_t Workers::ended() {
    const std::scoped_lock lock(mutex_);
    return ended_;
}

void Workers::awaitMoreThan(std::uint64_t count) {
    std::unique_lock lock(mutex_);
    taskEnded_.wait(lock, [&] { return ended_ > count; });
}

}  // namespace tansyfold
