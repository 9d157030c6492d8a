#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace tansyfold {

/// A few threads for work that would otherwise be done in turn, such as decoding the pictures that one
/// frame needs first. Tasks begin in the order given. What they touch must be safe to touch from any thread.
class Workers {
public:
    /// As many as the machine can spare, up to `most`. Each is started when it is first needed, and one that
    /// the system refuses to start leaves those that it did. With none, `run` does the task itself.
    explicit Workers(unsigned most);
    /// Waits for the tasks already begun, and drops those that were not.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// What the task gives, or throws, comes through the future.
    template <class Task>
    std::future<std::invoke_result_t<Task>> run(Task task) {
        auto packaged = std::make_shared<std::packaged_task<std::invoke_result_t<Task>()>>(std::move(task));
        std::future<std::invoke_result_t<Task>> result = packaged->get_future();
        give([packaged] { (*packaged)(); });
        return result;
    }

    unsigned count() const { return count_; }
    /// How many tasks have ended so far.
    std::uint64_t ended();
    /// Waits until more than `count` have ended.
    void awaitMoreThan(std::uint64_t count);

private:
    void give(std::function<void()> task);
    void work();

    unsigned count_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::condition_variable taskEnded_;
    std::deque<std::function<void()>> tasks_;
    std::uint64_t ended_ = 0;
    unsigned idle_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tansyfold
