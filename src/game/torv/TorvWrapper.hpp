#pragma once

#include "game/torv/AnswerWatch.hpp"
#include "game/torv/Torvale.hpp"
#include "game/torv/vo/PlayerData.hpp"
#include "game/torv/vo/RewardCharmVO.hpp"

#include <algorithm>
#include <optional>

namespace game::torv {

/// The partner session: the login, the account's data and charms, and the bet in progress. The hub has one while the
/// partner edition is on, and the edition's screens read its fields.
class TorvWrapper : public Owner {
public:
    using CharmRef = std::shared_ptr<vo::CharmVO>;
    using RewardRef = std::shared_ptr<vo::RewardCharmVO>;

    static constexpr const char* ENV = "mobile_hidden";
    /// In bet steps.
    static constexpr unsigned minBet = 1;
    static constexpr unsigned maxBet = 60;
    /// The coins of a step, and the lines of a spin.
    static constexpr unsigned betMultiplier = 50;
    /// A bet is that many spins of one size.
    static constexpr unsigned spinsPerBet = 3;
    static_assert(maxBet % spinsPerBet == 0);

    /// The steps that a bet of `steps` plays: as many as the spins can share at a whole number of coins a line each, so
    /// `steps` raised to the next multiple of the spins, within the bounds.
    static constexpr unsigned betSteps(unsigned steps) {
        const unsigned shared = (steps + spinsPerBet - 1) / spinsPerBet * spinsPerBet;
        return std::clamp(shared, spinsPerBet, maxBet);
    }
    /// The coins that a bet of `steps` costs: what the bet screen shows and counts down, what the result subtracts
    /// before the winnings, and what the spins bet together.
    static constexpr unsigned betCoins(unsigned steps) { return betSteps(steps) * betMultiplier; }

    /// A silent login that has failed is made again after this long, while the connection is still lost.
    static constexpr double silentRetrySeconds = 5;

    /// The domain in the names of guest accounts.
    static std::string GUEST_DOMAIN();
    /// The golden tickets in hand. They are not stored.
    static inline unsigned& betsAvailable = perGame<unsigned>();

    /// How long the service works on a request before it answers that it has timed out, in seconds.
    static constexpr int requestTimeout = 18;
    /// A login, registration or spin that has heard nothing by then has failed: the service's own time-out answer,
    /// and the way to the device, have had time enough.
    static constexpr double answerSeconds = requestTimeout + 7;

    /// Throws `std::runtime_error` when the partner's extension is not installed.
    explicit TorvWrapper(Root& root);

    Torvale torvale;

    // The login, in TorvWrapper.cpp. The session alone changes its state; the screens read it.

    bool loggedIn() const { return loggedIn_; }
    /// An automatic or a silent login is under way.
    bool autoLoggingIn() const { return autoLoggingIn_; }
    /// An account is known, from the store or from another of the maker's apps.
    bool authInfoStored() const { return authInfoStored_; }
    /// The connection was lost and is not back yet.
    bool disconnected() const { return disconnected_; }
    /// The account of the last attempt. Never log the password.
    std::string loggedInUser;
    std::string loggedInPassword;
    bool playingAsGuest = true;
    std::string guestGender;

    /// Called at most once, with whether the next daily reward has coins.
    Callback<bool> onShowDailyReward;
    unsigned day = 0;
    unsigned dailyWin = 0;

    /// Logs in with the known account. `onFailed` is called when the alert of a failure is up.
    void autoLogin(Callback<> onFailed = {});
    /// Does nothing while logged in.
    void loginUser(const std::string& user, const std::string& password, Callback<> onSuccess = {});
    /// A login to an account of the player's own, as the login form makes it: once it succeeds, the account in use is
    /// no guest's.
    void loginOwnAccount(const std::string& email, const std::string& password, Callback<> onSuccess);
    void registerUser(const std::string& characterName, const std::string& email, const std::string& password,
                      unsigned yearOfBirth, Callback<> onSuccess);
    /// Registers a new guest account of the gender, "male" or "female", and logs in with the account that the service
    /// names. `onSuccess` runs once that login has been sent; a failure has its alert.
    void registerGuest(const std::string& gender, Callback<> onSuccess);
    void logOut();
    /// Online, and neither logged in nor about to be.
    bool canLogIn() const;

    // The account and its bets, in TorvWrapperBets.cpp.

    std::optional<vo::PlayerData> playerData;
    /// Zeros until the service has sent the player's data.
    vo::PlayerData player() const { return playerData.value_or(vo::PlayerData{}); }

    std::vector<CharmRef> charmList;
    std::map<unsigned, CharmRef> charmsById;

    unsigned spinBetWinning = 0;
    /// The bank less the bet. The screens add the winnings to it as they show them.
    unsigned coinTotalBeforeCharmsWon = 0;
    /// None before the first bet, and once the header has shown them.
    std::optional<std::vector<RewardRef>> rewardCharms;
    std::map<unsigned, RewardRef> rewardCharmsById;

    unsigned levelUpCoinsEarned = 0;
    /// A level-up waits to be shown after the next result.
    bool showLevelUp = false;

    void refreshCharmsInfo(Callback<> onDone = {});
    /// Plays three spins that share the `betSteps` of `amount`, and then calls one of the two: `onError` after its
    /// alert, when a spin fails, is answered with what cannot be read or is not answered in time. Without `onSuccess`
    /// it goes on with the bet in progress.
    void placeBet(unsigned amount, Callback<> onSuccess = {}, Callback<> onError = {});
    /// What is left in the bank after paying that much; never less than nothing.
    unsigned bankAfter(unsigned cost) const;

    // Ways to the edition's screens, in TorvWrapperScreens.cpp. The overlays go on top of everything.

    void downloadApp();
    void loadMainMenu();
    void loadRegister();
    void loadTicketFound();
    void loadOutOfCharms();
    void loadLevelUp();
    void loadSpendWinnings();
    void loadGameOver();

private:
    void findAccount();
    void startClient();
    /// A handler that only writes the reply to the log.
    Torvale::Reply logAs(const std::string& name);
    /// Alerts the player if the reply is a time-out.
    bool checkTimeout(const std::string& reply, const std::string& kindWord);

    void sendLogin(Torvale::Reply onSuccess, Torvale::Reply onError);
    void setConnected(bool connected);
    void saveAccount();
    void onLoginSuccess();
    void onLoginError(const std::string& reply);
    void failLogin(const std::string& reply);
    void alertLoginError(const std::string& reply);
    void onRegistered(const std::string& email, const std::string& password, const Callback<>& onSuccess);
    void onRegisterError(const std::string& reply);
    void failRegistration(const std::string& reply);
    void onGuestRegistered(const std::string& reply, const Callback<>& onSuccess);
    void onGuestRefused(const std::string& reply);
    void failGuestRegistration(const std::string& reply);
    void onDailyReward(const std::string& reply);
    void onNoDailyReward();

    void onDisconnected();
    void onActivated();
    void silentLogin();
    void retrySilentLogin();
    void onSilentLoginFailed();
    void onSilentLoginSuccess();

    void requestCharms();
    void onCharms(const std::string& reply);
    void onSpinSuccess(const std::string& reply);
    void onSpinError(const std::string& reply);
    /// Ends the bet in progress, whose spins will not be answered or not be read.
    void onSpinUnconfirmed();
    void failBet();
    void onCharmReward(const std::string& reply);
    void onLevelUpClaimed(const std::string& reply);

    Root& root_;
    bool loggedIn_ = false;
    bool autoLoggingIn_ = false;
    bool authInfoStored_ = false;
    bool disconnected_ = false;
    bool credentialsCached_ = false;
    bool sharedLoginStored_ = false;
    /// The login behind the spinner.
    AnswerWatch login_{"login", answerSeconds};
    AnswerWatch registration_{"registration", answerSeconds};
    AnswerWatch guestRegistration_{"guest registration", answerSeconds};
    Callback<> onLoggedIn_;
    Callback<> onAutoLoginFailed_;
    Handle retry_;
    /// The silent login, which gives up when it has no answer and tries again.
    AnswerWatch silentAnswer_{"silent login", answerSeconds};

    Callback<> onCharmsRefreshed_;
    unsigned betAmount_ = 0;
    unsigned spinsDone_ = 0;
    AnswerWatch spinAnswer_{"spin", answerSeconds};
    Callback<> onBetSuccess_;
    Callback<> onBetError_;
};

} // namespace game::torv
