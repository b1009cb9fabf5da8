#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Node.hpp"

#include <optional>
#include <vector>

namespace game::ui::slotmachine {

/// One reel. It draws nothing: it moves the symbols that it is given through the window, whose middle row is y = 0.
class Wheel : public Object {
public:
    /// How far a reel runs past its symbol before it settles.
    static constexpr double OVERSHOOT_PIXELS = 30;

    /// With a direction of 1 the symbols travel up, with -1 down.
    Wheel(double vSpacing, int currentLayerIndex, int spinDirection = 1)
        : _vSpacing(vSpacing), _currentLayerIndex(currentLayerIndex), _spinDirection(spinDirection) {}

    /// A larger one is slower.
    double speedFactor = 1;

    void push(Node* item, std::string itemName);
    /// -1 for a symbol that the reel does not have.
    int getIndexFor(const std::string& name) const;

    /// Is ignored while the reel moves.
    void moveTo(int index, bool jump = false, int extraRounds = 0, Callback<> callback = {});
    /// Waits for the motion in progress, and ends an idle spin. It replaces a move that is waiting.
    void queueMoveTo(int index, bool jump = false, int extraRounds = 0, Callback<> callback = {});
    /// Turns on and on.
    void spinIdle();
    /// Lets the turn in progress run out, and drops a move that is waiting.
    void stopSpin();
    bool isMoving() const { return _isMoving || _task; }

private:
    struct Task {
        int index;
        bool jump;
        int extraRounds;
        Callback<> callback;
    };

    int itemCount() const { return static_cast<int>(_items.size()); }
    void setOffset(double value);
    void endMove();
    void startNextMove();

    double _vSpacing;
    /// Of the symbol in the middle row, or the one that is on its way there.
    int _currentLayerIndex;
    int _spinDirection;
    std::vector<Ref<Node>> _items;
    std::vector<std::string> _itemNames;

    /// How far the move in progress has come.
    double offset = 0;
    bool _isMoving = false;
    bool _spinningIdle = false;
    Callback<> _onComplete;
    std::optional<Task> _task;
};

} // namespace game::ui::slotmachine
