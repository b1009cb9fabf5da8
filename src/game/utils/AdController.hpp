#pragma once

#include <string>

namespace game::utils {

/// Counts the moments at which an interstitial may come, and shows one when the configured pacing says so.
class AdController {
public:
    static constexpr int AD_MENU = 1;
    static constexpr int AD_AFTER_LEVEL = 2;
    static constexpr int AD_AFTER_MATCH3 = 3;
    static constexpr int AD_AFTER_PAIRS = 4;
    /// Of so many interstitials, the first goes to the second network.
    static constexpr unsigned TAP_DAQ_FREQUENCY = 5;

    /// Whether an interstitial was due. `extraData` only goes into the log.
    static bool show(int type, const std::string& extraData = "");
};

} // namespace game::utils
