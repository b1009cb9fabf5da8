/*
 * Turns a reel by tweening `offset` and shifting the symbols by each change. `moveTo` starts a
 * motion, `endMove` closes it and runs its callback, and `startNextMove` then picks the waiting
 * task or, failing that, another idle turn. While a motion runs, `queueMoveTo` and `spinIdle` only
 * leave their wish behind. The symbols must be pushed before the first move, because steps are
 * counted modulo their number.
 */
#include "game/ui/slotmachine/Wheel.hpp"

#include "runtime/motion/Tween.hpp"

#include <algorithm>
#include <stdexcept>

namespace game::ui::slotmachine {
namespace {

constexpr double secondsPerSymbol = 0.1;
constexpr double settleSeconds = 0.08;
constexpr int idleRounds = 2;

} // namespace

void Wheel::push(Node* item, std::string itemName) {
    _items.emplace_back(item);
    _itemNames.push_back(std::move(itemName));
}

int Wheel::getIndexFor(const std::string& name) const {
    const auto found = std::ranges::find(_itemNames, name);
    return found == _itemNames.end() ? -1 : static_cast<int>(found - _itemNames.begin());
}

void Wheel::moveTo(int index, bool jump, int extraRounds, Callback<> callback) {
    if (_isMoving)
        return;
    if (_spinDirection == 0)
        throw std::invalid_argument("direction can't be 0");

    // Steps in the direction of travel; adding the count keeps the remainder from going negative.
    // With four symbols, going from 2 to 1 takes (-1 + 4) % 4 = 3 steps in direction 1, and 1 step
    // in direction -1.
    const int toTarget = ((index - _currentLayerIndex) * _spinDirection + itemCount()) % itemCount();
    const int steps = (jump ? 0 : itemCount() * extraRounds) + toTarget;
    const double distance = steps * _vSpacing * _spinDirection;
    // Idle turns follow one another without overshoot, or the reel would bounce between them.
    const double overshoot = _spinningIdle ? 0 : OVERSHOOT_PIXELS * _spinDirection;
    _isMoving = true;
    _currentLayerIndex = index;
    _onComplete = std::move(callback);
    // Assigned directly, since `setOffset(0)` would shift the symbols back by the whole previous
    // move.
    offset = 0;

    const auto travel = [this](double to, double seconds) {
        return tweenTo(this, seconds * speedFactor).value(offset, to, {this, &Wheel::setOffset}).survivesStopAll();
    };
    const auto settle = [this, travel, distance, overshoot] {
        if (overshoot == 0)
            return endMove();
        travel(distance, settleSeconds).ease(Ease::CubicInOut).onComplete({this, &Wheel::endMove});
    };
    travel(distance + overshoot, jump ? 0 : steps * secondsPerSymbol).ease(Ease::Linear).onComplete({this, settle});
}

void Wheel::queueMoveTo(int index, bool jump, int extraRounds, Callback<> callback) {
    _task = Task{index, jump, extraRounds, std::move(callback)};
    startNextMove();
}

void Wheel::spinIdle() {
    _spinningIdle = true;
    startNextMove();
}

void Wheel::stopSpin() {
    _spinningIdle = false;
    _task.reset();
}

void Wheel::setOffset(double value) {
    const double change = value - std::exchange(offset, value);
    // The remainder lies within half the reel's length either side of 0, so a symbol that leaves
    // at one end comes in at the other: with four at 200, -410 becomes 390.
    for (Node* item : _items)
        item->setY(std::remainder(item->y() - change, itemCount() * _vSpacing));
}

void Wheel::endMove() {
    _isMoving = false;
    // The callback is taken out before it runs, so that a move it queues can store its own.
    std::exchange(_onComplete, nullptr)();
    startNextMove();
}

void Wheel::startNextMove() {
    if (_isMoving)
        return;
    if (const auto task = std::exchange(_task, std::nullopt)) {
        // Cleared before `moveTo` reads it, so that a move that ends an idle spin overshoots and
        // settles.
        _spinningIdle = false;
        moveTo(task->index, task->jump, task->extraRounds, task->callback);
    } else if (_spinningIdle) {
        // The target is the current symbol, so the turn is two whole rounds and `endMove` leads
        // back here for the next.
        moveTo(_currentLayerIndex, false, idleRounds);
    }
}

} // namespace game::ui::slotmachine
