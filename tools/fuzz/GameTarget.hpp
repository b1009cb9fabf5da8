#pragma once

#include "tests/support/AppFolder.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/fuzz/Target.hpp"
#include "tools/monkey/Dice.hpp"

namespace tools::fuzz {

/// Starts the whole game in an empty home for each input, and lets the monkey loose in a place that the input decides.
class GameTarget : public Target {
public:
    /// Takes a game that has just started somewhere.
    using Place = void (*)(drive::Driver&, monkey::Dice&);

    GameTarget(Format format, std::vector<Place> places);

    void run(const std::string& input) final;

private:
    void goOnOuting(drive::Driver& game, monkey::Dice& dice);

    support::TemporaryFolder folder_;
    std::vector<Place> places_;

protected:
    /// False when the input is not worth a start.
    virtual bool install(const std::string& input) = 0;
    virtual void beforeLaunch() {}

    const support::AppFolder app;
    runtime::host::Options options;
    /// An uncaught error that begins so is how this kind of input is refused.
    std::string expectedError;
};

} // namespace tools::fuzz
