#pragma once

#include "game/PerGame.hpp"

#include <stdexcept>

namespace game {

/// Base of a class of which a game has one instance, made on first use and destroyed with the game.
/// A `T::init` runs when the instance can already be found, so it may use whatever asks for the instance in turn.
template <class T>
class Singleton {
public:
    /// Null until the first `getInstance`.
    static inline T* inst = nullptr;

    static T* getInstance() {
        if (!inst) {
            creating_ = true;
            inst = keepForGame(new T);
            inst->init();
        }
        return inst;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (!std::exchange(creating_, false))
            throw std::logic_error("use getInstance");
    }
    ~Singleton() { inst = nullptr; }

    void init() {}

private:
    static inline bool creating_ = false;
};

} // namespace game
