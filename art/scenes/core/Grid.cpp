/*
 * Runs work for each row of a picture, with an atomic counter that gives the next row to whichever
 * thread is free.
 */
#include "art/scenes/core/Grid.hpp"

#include <atomic>
#include <thread>

namespace art::scenes {
namespace {

constexpr int fewestRowsWorthSharing = 300;
int rowThreads = 1;

} // namespace

void setRowThreads(int count) {
    rowThreads = count;
}

void forEachRow(int rows, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto takeRows = [&] {
        for (int row = next++; row < rows; row = next++)
            work(row);
    };
    // The calling thread takes rows as well, so the loop starts at 1. Destroying the vector joins
    // the others before the function returns.
    std::vector<std::jthread> others;
    for (int i = 1; i < rowThreads && rows >= fewestRowsWorthSharing; ++i)
        others.emplace_back(takeRows);
    takeRows();
}

} // namespace art::scenes
