/*
 * Scales the reels to fit a rectangle, and builds the symbol triples that a won or a lost bet
 * shows.
 */
#include "game/ui/slotmachine/SlotMachine.hpp"

#include "game/utils/ArrayUtils.hpp"

namespace game::ui::slotmachine {

SlotMachine::SlotMachine(const Rect& contRect, Callback<> spinFinishedCallback, double machineHeight)
    : Wheels(symbols, std::move(spinFinishedCallback), machineHeight) {
    // The smaller ratio fits both ways: a machine of 636 by 416 in a space of 1272 by 416 keeps a
    // scale of 1.
    setScale(std::min(contRect.height / height(), contRect.width / width()));
    setPosition(contRect.centre());
}

SlotMachine::Result SlotMachine::winResult(int symbolIndex) {
    Result result;
    result.fill(symbols[symbolIndex]);
    return result;
}

SlotMachine::Result SlotMachine::loseResult() {
    std::vector<std::string> bag;
    // With two of each symbol in the bag, the three drawn may hold a pair but never a triple.
    for (const char* symbol : symbols)
        bag.insert(bag.end(), 2, symbol);
    bag = utils::ArrayUtils::randomize(std::move(bag));
    return {bag[0], bag[1], bag[2]};
}

} // namespace game::ui::slotmachine
