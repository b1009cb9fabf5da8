/*
 * Carries one event of a platform container as a plain value: `type` holds one of the constant
 * texts below and the other fields travel beside it. `PlatformWrapper` declares a signal that
 * passes it by const reference, so a listener that needs it after its handler returns must keep a
 * copy.
 */
#pragma once

#include <string>

namespace game::platform {

/// The vocabulary of the events that a platform container may raise on the gateway.
struct PlatformEvent {
    static constexpr const char* CONTAINER_READY = "vmkContainerReady";
    static constexpr const char* GAME_PAUSING = "vmkGamePausing";
    static constexpr const char* GAME_RESUMED = "vmkGameResumed";
    static constexpr const char* GAME_QUITTING = "vmkGameQuitting";
    static constexpr const char* MORE_GAMES_SHOWING = "vmkMoreGamesShowing";
    static constexpr const char* MORE_GAMES_DISMISSED = "vmkMoreGamesDismissed";
    static constexpr const char* SETTING_PLATFORM = "vmkSetPlatform";
    static constexpr const char* USER_PRESSED_BACK_BUTTON = "zrUserPressedBackButton";
    static constexpr const char* PROFILE_CHANGED = "zrProfileChanged";
    static constexpr const char* SCORE_SUBMIT_SUCCESS = "zrScoreSubmitSuccess";
    static constexpr const char* SCORE_SUBMIT_FAILED = "zrScoreSubmitFailed";
    static constexpr const char* REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
    static constexpr const char* REWARD_VIDEO_FAIL = "rewardVideoFail";
    static constexpr const char* REWARD_VIDEO_DISMISSED = "rewardVideoDismissed";
    static constexpr const char* INTERSTITIAL_AD_DISMISSED = "interstitialDismissed";
    static constexpr const char* INTERSTITIAL_AD_FAILED = "interstitialFailed";

    // A string rather than a pointer, so `type == GAME_PAUSING` compares the text; two `const
    // char*` put side by side would compare addresses.
    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    std::string platform;
};

} // namespace game::platform
