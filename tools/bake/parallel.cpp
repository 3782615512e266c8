/*
 * Spreads numbered jobs over threads that each draw the next index from one atomic counter, so a
 * slow job holds up only its own thread.
 */
#include "bake/parallel.h"

#include "bake/files.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace scurrabel {

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                // Each index is handed out once, so no two threads write the same string and no
                // lock is needed.
                failures[index] = error.what();
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works too, hence the one less. A reported concurrency of 0 starts no
    // threads and leaves it all the jobs.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    failOnProblems(failures);
}

} // namespace scurrabel
