#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace game {

/// One run of the game, held by `Engine`. A process may see many, so nothing may outlive one: when it ends, what was
/// given to `keepForGame` is destroyed, the newest first, and every `perGame` variable has its first value again.
class GameScope {
public:
    GameScope();
    GameScope(const GameScope&) = delete;
    GameScope& operator=(const GameScope&) = delete;
    ~GameScope();

    static void addVariable(std::function<void()> reset);
    static void keep(std::shared_ptr<void> object);
};

/// Storage for a mutable static, which starts every run of the game with the given value:
///
///     static inline std::string& lastUserAction = perGame<std::string>("cancel");
template <class T, class... Args>
T& perGame(Args... initial) {
    const auto variable = std::make_shared<T>(initial...);
    GameScope::addVariable([variable, initial...] { *variable = T(initial...); });
    return *variable;
}

/// Takes over a singleton until the game ends: `inst = keepForGame(new Config)`.
template <class T>
T* keepForGame(T* singleton) {
    GameScope::keep(std::shared_ptr<T>(singleton));
    return singleton;
}

} // namespace game
