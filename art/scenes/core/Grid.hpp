#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace art::scenes {

/// How many threads share a picture's rows. The bake leaves it at one and renders scenes side by side instead.
void setRowThreads(int count);
void forEachRow(int rows, const std::function<void(int)>& work);

/// A rectangle of cells. Reading outside it gives the nearest cell.
template <class Cell>
struct Grid {
    int width = 0, height = 0;
    std::vector<Cell> cells;

    Grid() = default;
    Grid(int columns, int rows) : width(columns), height(rows), cells(std::size_t(columns) * rows) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Cell& operator()(int x, int y) { return cells[index(x, y)]; }
    const Cell& operator()(int x, int y) const { return cells[index(x, y)]; }

    /// Calls `visit(x, y, cell)` for every cell, possibly from several threads.
    void each(auto visit) {
        forEachRow(height, [&](int y) {
            for (int x = 0; x < width; ++x)
                visit(x, y, cells[y * width + x]);
        });
    }

private:
    int index(int x, int y) const { return std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1); }
};

} // namespace art::scenes
