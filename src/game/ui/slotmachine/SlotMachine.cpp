#include "game/ui/slotmachine/SlotMachine.hpp"

#include "game/utils/ArrayUtils.hpp"

namespace game::ui::slotmachine {

SlotMachine::SlotMachine(const Rect& a_contRect, Callback<> a_spinFinishedCallback, double a_height)
    : Wheels(symbols, std::move(a_spinFinishedCallback), a_height) {
    setScale(std::min(a_contRect.height / height(), a_contRect.width / width()));
    setPosition(a_contRect.centre());
}

SlotMachine::Result SlotMachine::winResult(int a_symbolIndex) {
    Result result;
    result.fill(symbols[a_symbolIndex]);
    return result;
}

SlotMachine::Result SlotMachine::loseResult() {
    std::vector<std::string> bag;
    for (const char* symbol : symbols)
        bag.insert(bag.end(), 2, symbol);
    bag = utils::ArrayUtils::randomize(std::move(bag));
    return {bag[0], bag[1], bag[2]};
}

} // namespace game::ui::slotmachine
