#pragma once

#include "game/Singleton.hpp"
#include "game/vo/LevelVO.hpp"
#include "runtime/storage/Store.hpp"
#include "runtime/storage/Transaction.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::utils {

/// The player's state between runs. The fields mirror the main store and are there to be read; every operation that
/// changes one has written it to disk when it returns. Changes that belong together go inside one
/// `runtime::storage::Transaction`. Dates are milliseconds since 1970.
class LocalStorage : public Singleton<LocalStorage> {
public:
    static constexpr int avatarCount = 12;
    static constexpr int unlimitedHints = -1;

    /// The main store: the first of the names used over the years that holds anything.
    static std::string storeName();

    /// The main store was empty at the start.
    bool firstRun = false;

    bool soundOn = true;
    bool musicOn = true;
    void cacheSoundSwitch(bool on);
    void cacheMusicSwitch(bool on);

    int numTokens = 0;
    void cacheNumTokens(int count);

    /// Progress while there is one art set. The free-play counters are -1 when none is stored.
    int levelsPlayed = -1;
    int levelsUnlocked = -1;
    int playerMapLevel = 0;
    void saveLevelsPlayed(int count);
    void saveLevelsUnlocked(int count);
    void savePlayerLevel(int level);
    /// The stored campaign; empty when there is none.
    std::vector<vo::LevelVO> mapLevels() const;
    /// Stores the hub's campaign, unless it is stored so already.
    void saveMapLevels();

    int selectedAvatar = 0;
    /// By avatar; true is locked.
    std::vector<bool> avatarsLocks;
    void cacheSelectedAvatar(int avatar);
    void unlockAvatar(int avatar);

    /// Sets up the locks and the hint count, which depend on the configuration. Nothing is locked before.
    void initLocks();
    bool artGalleryLocked = false;
    bool isPlayModeLocked(const std::string& mode) const;
    bool isDifficultyLocked(const std::string& difficulty) const;
    void unlockGameMode(const std::string& mode);
    void unlockDifficulty(const std::string& difficulty);
    void unlockArtGallery();

    int hintsLeft() const { return hintsLeft_; }
    void setHintsLeft(int count);
    /// Unlimited hints stay unlimited.
    void addHints(int count);
    /// When a free hint is due again.
    std::optional<std::int64_t> hintAvailDate;
    void recordHintAvailableDate();

    /// The daily wheel: its spins, when it opens again, and when it was last used up.
    int numSpins = 1;
    int totalSpins = 0;
    std::optional<std::int64_t> lotteryAvailDate;
    std::int64_t lotteryTime = -1;
    bool isLotteryAvailable() const;
    void cacheNumSpins(int count);
    void addSpin();
    void recordLotteryAvailableDate();
    void recordLotteryTime();

    /// The best score of a level of free play, 0 when none is stored, and storing a new one.
    int bestScore(int level) const;
    void saveBestScore(int level, int score);

    /// For the mini-games: each keeps the best score so far in its field, and stores a better one and answers true.
    int oldBestPairsScore = 0;
    int oldBestMatch3Score = 0;
    bool isPairsHighscore(int level, int score, bool arcadeMode);
    bool isMatch3Highscore(int score);

    bool pinchHintSeen = false;
    bool coinsHintSeen = false;
    void turnOffPinchHint();
    void turnOffCoinsHint();
    bool galleryHintSeen() const { return galleryHintSeen_; }
    void setGalleryHintSeen(bool seen);

    /// The partner edition's flags.
    bool torvaleOptIn() const { return torvaleOptIn_; }
    bool optInShown() const { return optInShown_; }
    bool loggedInAsGuest() const { return loggedInAsGuest_; }
    bool alreadyBet() const { return alreadyBet_; }
    bool torvTutorialSeen() const { return torvTutorialSeen_; }
    bool ticketHintSeen() const { return ticketHintSeen_; }
    bool ticketTutorialSeen() const { return ticketTutorialSeen_; }
    void setTorvaleOptIn(bool optedIn);
    void setOptInShown(bool shown);
    void setLoggedInAsGuest(bool guest);
    void setAlreadyBet(bool bet);
    void setTorvTutorialSeen(bool seen);
    void setTicketHintSeen(bool seen);
    void setTicketTutorialSeen(bool seen);
    void resetTorvVars();

    /// The partner account; empty when there is none. The password is in the clear in memory only: never log it.
    std::string torvUsername;
    std::string torvPassword;
    void saveTorvUser(const std::string& user, const std::string& password);
    void clearTorvaleUserDetails();

    /// The developer's reset. Coins and hints become what the next start will find.
    void resetSavedData();

private:
    friend Singleton;

    void init();
    void loadProgress();
    void loadAvatars();
    void loadFlags();
    void loadPartnerAccount();
    void loadHintCount();
    bool beatsBest(const std::string& key, int score, int& oldBest);

    /// None when the key holds nothing or a value of another type; for `loadPositive`, also when it is not above 0.
    template <class T>
    std::optional<T> load(const std::string& key) const;
    template <class T>
    std::optional<T> loadPositive(const std::string& key) const;
    /// A date after 0. Unlike a count, one beyond what is read back is none: it cannot be near.
    std::optional<std::int64_t> loadDate(const std::string& key) const;
    template <class Field, class T>
    void save(const std::string& key, Field& field, const T& value);

    runtime::storage::Store store_{storeName()};
    /// The campaign as it was last stored, and its text.
    std::vector<vo::LevelVO> storedMapLevels_;
    std::string storedMapLevelsText_;
    std::vector<std::string> playModesLocked_;
    std::vector<std::string> difficultyLocked_;
    int hintsLeft_ = unlimitedHints;
    bool galleryHintSeen_ = false;
    bool torvaleOptIn_ = false;
    bool optInShown_ = false;
    bool loggedInAsGuest_ = false;
    bool alreadyBet_ = false;
    bool torvTutorialSeen_ = false;
    bool ticketHintSeen_ = false;
    bool ticketTutorialSeen_ = false;
};

} // namespace game::utils
