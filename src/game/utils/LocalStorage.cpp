/*
 * Loads the player's saved state into fields at the start and writes it back as it changes. init
 * fills the fields from the main store, and initLocks later adds the locks and the hint count, for
 * which it needs Config::inst. Single values mostly go through save, which updates field and store
 * together, while lists, best scores and the campaign text are written to the store directly. The
 * partner password is kept apart in ProtectedStorage.
 */
#include "game/utils/LocalStorage.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/utils/StoredValues.hpp"
#include "runtime/core/Capabilities.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/storage/ProtectedStorage.hpp"

#include <algorithm>

namespace game::utils {
namespace {

using runtime::storage::ProtectedStorage;
using runtime::storage::Transaction;

constexpr const char* newStoreName = "zr_deduzovaroda";
constexpr const char* levelTypeAlias = "com.kelvo.lumeno.vo.LevelVO";
/// In the protected storage; earlier versions kept the password in the clear under the same key of the main store.
constexpr const char* passwordKey = "torvPassword";

constexpr std::int64_t freeHintWaitMs = 1'800'000;
// 24 hours, counted from the moment it is recorded and not to the next midnight.
constexpr std::int64_t lotteryWaitMs = 86'400'000;

std::int64_t now() {
    return Clock::current().date();
}

std::string bestScoreKey(int level) {
    return "level" + std::to_string(level);
}

} // namespace

template <class T>
std::optional<T> LocalStorage::load(const std::string& key) const {
    return storedAs<T>(store_.get(key));
}

// A stored 0 or negative number counts as no value, so callers choose their own default with
// value_or.
template <class T>
std::optional<T> LocalStorage::loadPositive(const std::string& key) const {
    const std::optional<T> value = load<T>(key);
    return value.value_or(0) > 0 ? value : std::nullopt;
}

std::optional<std::int64_t> LocalStorage::loadDate(const std::string& key) const {
    const nlohmann::json stored = store_.get(key);
    // The check is made on the raw number as a double, before it is read as an integer. A date
    // that is too large becomes none, which for the wheel means open now rather than shut for
    // ever.
    const bool beyond = stored.is_number() && stored.get<double>() > static_cast<double>(largestStored<std::int64_t>());
    return beyond ? std::nullopt : loadPositive<std::int64_t>(key);
}

template <class Field, class T>
void LocalStorage::save(const std::string& key, Field& field, const T& value) {
    // bool is an integral type too, so it is excluded by name. For other integers the result of
    // storable goes into both the field and the store, which keeps the two equal.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const T kept = storable<T>(value);
        field = kept;
        store_.set(key, kept);
    } else {
        field = value;
        store_.set(key, value);
    }
}

std::string LocalStorage::storeName() {
    const std::string applicationStore = "air." + Capabilities::current().applicationId;
    for (const char* name : {"brackenfold", "zr_deduzovarodaX", applicationStore.c_str()})
        if (!runtime::storage::Store(name).empty())
            return name;
    return newStoreName;
}

void LocalStorage::init() {
    // Must come before the loading: loadProgress writes numSpins through cacheNumSpins, and after
    // that the store is no longer empty.
    firstRun = store_.empty();
    Config::getInstance();
    loadProgress();
    loadAvatars();
    loadFlags();
    loadPartnerAccount();
}

void LocalStorage::loadProgress() {
    numTokens = std::max(load<int>("numTokens").value_or(0), 0);
    levelsPlayed = loadPositive<int>("levelsPlayed").value_or(-1);
    levelsUnlocked = loadPositive<int>("levelsUnlocked").value_or(-1);
    playerMapLevel = loadPositive<int>("playerLevel").value_or(0);
    hintAvailDate = loadDate("hintAvailDate");
    lotteryAvailDate = loadDate("loterryAvailDate");
    lotteryTime = loadDate("loterryTime").value_or(-1);
    totalSpins = loadPositive<int>("totalSpins").value_or(0);
    // Goes through the setter, so the count is written back at once. A stored 0 is not positive
    // and becomes 1, which gives a player without spins one at the next start.
    cacheNumSpins(loadPositive<int>("numSpins").value_or(1));
}

void LocalStorage::loadAvatars() {
    const int avatar = loadPositive<int>("selectedAvatar").value_or(0);
    selectedAvatar = avatar < avatarCount ? avatar : 0;
    avatarsLocks = storedListOf<bool>(store_.get("avatarsLocks_arr")).value_or(std::vector<bool>());
    if (avatarsLocks.empty())
        avatarsLocks.push_back(false);
    // Brings any stored list to avatarCount entries, with the added ones locked. An empty list
    // first got one unlocked entry, so it ends with avatar 0 open and the other 11 locked; a list
    // of 5 gains 7 locked ones.
    avatarsLocks.resize(avatarCount, true);
}

void LocalStorage::loadFlags() {
    soundOn = load<bool>("soundOn").value_or(true);
    musicOn = load<bool>("musicOn").value_or(true);
    pinchHintSeen = load<bool>("pinchHintSeen").value_or(false);
    coinsHintSeen = load<bool>("coinsHintSeen").value_or(false);
    galleryHintSeen_ = load<bool>("galleryHintSeen").value_or(false);
    torvaleOptIn_ = load<bool>("torvaleOptIn").value_or(false);
    optInShown_ = load<bool>("optInShown").value_or(false);
    loggedInAsGuest_ = load<bool>("loggedInAsGuest").value_or(false);
    alreadyBet_ = load<bool>("alreadyBet").value_or(false);
    torvTutorialSeen_ = load<bool>("torvTutorialSeen").value_or(false);
    ticketHintSeen_ = load<bool>("ticketHintSeen").value_or(false);
    ticketTutorialSeen_ = load<bool>("ticketTutorialSeen").value_or(false);
}

void LocalStorage::loadPartnerAccount() {
    torvUsername = load<std::string>("torvUsername").value_or("");
    torvPassword = load<std::string>(passwordKey).value_or("");
    if (torvPassword.empty()) {
        torvPassword = ProtectedStorage().get(passwordKey).value_or("");
        return;
    }
    const Transaction migration;
    // The copy in the main store goes only once the protected one is stored. If set fails, it
    // stays and the move is tried again at the next start.
    if (ProtectedStorage().set(passwordKey, torvPassword))
        store_.scrub(passwordKey);
}

void LocalStorage::cacheSoundSwitch(bool on) {
    save("soundOn", soundOn, on);
}

void LocalStorage::cacheMusicSwitch(bool on) {
    save("musicOn", musicOn, on);
}

void LocalStorage::cacheNumTokens(int count) {
    save("numTokens", numTokens, count);
}

void LocalStorage::saveLevelsPlayed(int count) {
    save("levelsPlayed", levelsPlayed, count);
}

void LocalStorage::saveLevelsUnlocked(int count) {
    save("levelsUnlocked", levelsUnlocked, count);
}

void LocalStorage::savePlayerLevel(int level) {
    save("playerLevel", playerMapLevel, level);
}

std::vector<vo::LevelVO> LocalStorage::mapLevels() const {
    return vo::LevelVO::listFrom(store_.get("mapLevels_arr"));
}

void LocalStorage::saveMapLevels() {
    const std::vector<vo::LevelVO>& records = Root::inst->mapLevels;
    // All three tests are needed: the text must be non-empty, so that an empty campaign does not
    // match the fields' initial state, and the store must still hold it, because resetSavedData
    // clears the store but not these two fields.
    if (records == storedMapLevels_ && !storedMapLevelsText_.empty() &&
        store_.text("mapLevels_arr") == storedMapLevelsText_)
        return;
    storedMapLevels_ = records;
    storedMapLevelsText_ = vo::LevelVO::listText(records, levelTypeAlias);
    store_.setText("mapLevels_arr", storedMapLevelsText_);
}

void LocalStorage::cacheSelectedAvatar(int avatar) {
    save("selectedAvatar", selectedAvatar, avatar);
}

void LocalStorage::unlockAvatar(int avatar) {
    avatarsLocks.at(avatar) = false;
    store_.set("avatarsLocks_arr", avatarsLocks);
}

void LocalStorage::initLocks() {
    using Ids = std::vector<std::string>;
    const auto lockedIds = [this](bool setting, const char* key, const Ids& atFirst) {
        // Locks apply only in the free game and with their setting on. Then a stored list wins,
        // and atFirst serves until an unlock has stored one.
        return Engine::isFreeGame && setting ? storedListOf<std::string>(store_.get(key)).value_or(atFirst) : Ids();
    };
    const Config& config = *Config::inst;
    playModesLocked_ = lockedIds(config.lock_playModes, "playModesLocked", {"random", "silhouette", "text"});
    difficultyLocked_ = lockedIds(config.lock_difficulty, "difficultyLocked", {"normal", "hard"});
    // No stored value means locked, so unlockArtGallery has to store false for the gallery to stay
    // open.
    artGalleryLocked = Engine::isFreeGame && config.lock_artGallery && load<bool>("artGalleryLocked").value_or(true);
    loadHintCount();
}

void LocalStorage::loadHintCount() {
    const Config& config = *Config::inst;
    const int count = load<int>("hintsLeft").value_or(config.num_free_hints);
    // -1 is the mark for unlimited, so it is tested before the count is raised to at least 0. In a
    // free game with lock_hints on, a stored 4 stays 4, -1 stays unlimited and -3 becomes 0.
    hintsLeft_ =
        !Engine::isFreeGame || !config.lock_hints || count == unlimitedHints ? unlimitedHints : std::max(count, 0);
}

bool LocalStorage::isPlayModeLocked(const std::string& mode) const {
    return std::ranges::count(playModesLocked_, mode) > 0;
}

bool LocalStorage::isDifficultyLocked(const std::string& difficulty) const {
    return std::ranges::count(difficultyLocked_, difficulty) > 0;
}

void LocalStorage::unlockGameMode(const std::string& mode) {
    std::erase(playModesLocked_, mode);
    store_.set("playModesLocked", playModesLocked_);
}

void LocalStorage::unlockDifficulty(const std::string& difficulty) {
    std::erase(difficultyLocked_, difficulty);
    store_.set("difficultyLocked", difficultyLocked_);
}

void LocalStorage::unlockArtGallery() {
    save("artGalleryLocked", artGalleryLocked, false);
}

void LocalStorage::setHintsLeft(int count) {
    save("hintsLeft", hintsLeft_, count);
}

void LocalStorage::addHints(int count) {
    // Without this test, adding 5 to -1 would leave 4 hints in place of an unlimited supply.
    if (hintsLeft_ != unlimitedHints)
        setHintsLeft(hintsLeft_ + count);
}

void LocalStorage::recordHintAvailableDate() {
    save("hintAvailDate", hintAvailDate, now() + freeHintWaitMs);
}

bool LocalStorage::isLotteryAvailable() const {
    // No date means open. The test is strict, so the wheel is still shut at the exact millisecond
    // stored.
    return !lotteryAvailDate || now() > *lotteryAvailDate;
}

void LocalStorage::cacheNumSpins(int count) {
    save("numSpins", numSpins, count);
}

void LocalStorage::addSpin() {
    save("totalSpins", totalSpins, totalSpins + 1);
}

void LocalStorage::recordLotteryAvailableDate() {
    save("loterryAvailDate", lotteryAvailDate, now() + lotteryWaitMs);
}

void LocalStorage::recordLotteryTime() {
    save("loterryTime", lotteryTime, now());
}

int LocalStorage::bestScore(int level) const {
    return load<int>(bestScoreKey(level)).value_or(0);
}

void LocalStorage::saveBestScore(int level, int score) {
    // Overwrites whatever is stored, even a higher score; the comparison is the caller's task.
    store_.set(bestScoreKey(level), storable<int>(score));
}

bool LocalStorage::isPairsHighscore(int level, int score, bool arcadeMode) {
    const std::string mode = arcadeMode ? "arcade" : "classic";
    return beatsBest("pairs_" + mode + "_level" + std::to_string(level), score, oldBestPairsScore);
}

bool LocalStorage::isMatch3Highscore(int score) {
    return beatsBest("bestMatch3Score", score, oldBestMatch3Score);
}

// oldBest is set in either case, to the best before this call. With 120 stored, a score of 150 is
// written, oldBest becomes 120 and the answer is true. A second 150 sets oldBest to 150 and
// answers false, as a tie is no new best.
bool LocalStorage::beatsBest(const std::string& key, int score, int& oldBest) {
    score = storable<int>(score);
    oldBest = load<int>(key).value_or(0);
    if (score > oldBest)
        store_.set(key, score);
    return score > oldBest;
}

void LocalStorage::turnOffPinchHint() {
    save("pinchHintSeen", pinchHintSeen, true);
}

void LocalStorage::turnOffCoinsHint() {
    save("coinsHintSeen", coinsHintSeen, true);
}

void LocalStorage::setGalleryHintSeen(bool seen) {
    save("galleryHintSeen", galleryHintSeen_, seen);
}

void LocalStorage::setTorvaleOptIn(bool optedIn) {
    save("torvaleOptIn", torvaleOptIn_, optedIn);
}

void LocalStorage::setOptInShown(bool shown) {
    save("optInShown", optInShown_, shown);
}

void LocalStorage::setLoggedInAsGuest(bool guest) {
    save("loggedInAsGuest", loggedInAsGuest_, guest);
}

void LocalStorage::setAlreadyBet(bool bet) {
    save("alreadyBet", alreadyBet_, bet);
}

void LocalStorage::setTorvTutorialSeen(bool seen) {
    save("torvTutorialSeen", torvTutorialSeen_, seen);
}

void LocalStorage::setTicketHintSeen(bool seen) {
    save("ticketHintSeen", ticketHintSeen_, seen);
}

void LocalStorage::setTicketTutorialSeen(bool seen) {
    save("ticketTutorialSeen", ticketTutorialSeen_, seen);
}

void LocalStorage::resetTorvVars() {
    const Transaction together;
    setTicketHintSeen(false);
    setTorvTutorialSeen(false);
    setOptInShown(false);
}

void LocalStorage::saveTorvUser(const std::string& user, const std::string& password) {
    const Transaction together;
    save("torvUsername", torvUsername, user);
    // Set directly and not through save, which would write the password to the main store.
    torvPassword = password;
    ProtectedStorage().set(passwordKey, password);
    // loadPartnerAccount prefers the main store, so an entry left there would replace the new
    // password at the next start.
    store_.remove(passwordKey);
}

void LocalStorage::clearTorvaleUserDetails() {
    const Transaction together;
    setLoggedInAsGuest(false);
    torvUsername.clear();
    torvPassword.clear();
    store_.remove("torvUsername");
    // Both places are cleared, as loadPartnerAccount looks in each.
    store_.remove(passwordKey);
    ProtectedStorage().remove(passwordKey);
}

void LocalStorage::resetSavedData() {
    const Transaction together;
    store_.clear();
    ProtectedStorage().remove(passwordKey);

    // With the store empty, loading gives the first values. The spin that it grants is not to be stored yet.
    loadProgress();
    store_.remove("numSpins");
    loadHintCount();
    // The fields from here to ticketTutorialSeen_ change in memory only: their keys went with the
    // clear, and loadAvatars and loadFlags give the same values for missing keys.
    selectedAvatar = 0;
    soundOn = musicOn = true;
    pinchHintSeen = coinsHintSeen = ticketHintSeen_ = ticketTutorialSeen_ = false;
    setGalleryHintSeen(false);
    setTorvTutorialSeen(false);
}

} // namespace game::utils
