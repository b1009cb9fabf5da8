#pragma once

#include "game/ui/slotmachine/Wheels.hpp"

namespace game::ui::slotmachine {

/// The machine on which a bet is played out. It decides nothing: it stops on the symbols that it is given.
class SlotMachine : public Wheels {
public:
    /// The textures, and below them their indices.
    static constexpr const char* symbols[] = {"first", "second", "third", "fourth"};
    static constexpr int BAR = 0;
    static constexpr int BANANA = 1;
    static constexpr int ORANGE = 2;
    static constexpr int CHERRY = 3;

    /// Fits itself into the middle of the rectangle.
    SlotMachine(const Rect& contRect, Callback<> spinFinishedCallback, double machineHeight = 2);

    void spin(const Result& result) { startWheels(result); }

    static Result winResult(int symbolIndex);
    /// Never three alike.
    static Result loseResult();
};

} // namespace game::ui::slotmachine
