/*
 * Keeps the reset functions and shared objects behind `GameScope` and clears up at both ends of a
 * run.
 */
#include "game/PerGame.hpp"

#include <vector>

namespace game {

namespace {

struct Registry {
    std::vector<std::function<void()>> resets;
    std::vector<std::shared_ptr<void>> singletons;
};

// Built on first use, because `perGame` variables in other files register during static
// initialisation.
Registry& registry() {
    static Registry instance;
    return instance;
}

void forgetEverything() {
    auto& [resets, singletons] = registry();
    while (!singletons.empty()) {
        // Taken off the list before it is destroyed, while the `perGame` variables still hold
        // their values.
        const auto newest = std::move(singletons.back());
        singletons.pop_back();
    }
    for (const auto& reset : resets)
        reset();
}

} // namespace

GameScope::GameScope() {
    forgetEverything();
}

GameScope::~GameScope() {
    forgetEverything();
}

void GameScope::addVariable(std::function<void()> reset) {
    registry().resets.push_back(std::move(reset));
}

void GameScope::keep(std::shared_ptr<void> object) {
    registry().singletons.push_back(std::move(object));
}

} // namespace game
