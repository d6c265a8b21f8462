/*
 * Carries a coin purchase from request to credit through one record in the preference store. Begin
 * writes the record and then asks the device's store; Update collects the answers, and Settle
 * compares them with the record before it adds coins through InitScript or drops the record. Start
 * runs Recover, which settles what an earlier run left open. The state between these steps lives
 * in the record, not in a member, so it outlasts a restart.
 */
#include "profile/CoinPurchases.h"

#include <charconv>

#include "platform/World.h"
#include "profile/InitScript.h"

namespace vo {

void CoinPurchases::Awake() {
    if (Instance && Instance != this) {
        duplicate_ = true;
        SetEnabled(false);
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

void CoinPurchases::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving instance.
    if (Instance == this) Instance = nullptr;
}

void CoinPurchases::Start() {
    if (!duplicate_) Recover();
}

void CoinPurchases::Update() {
    SettleAnswers();
}

void CoinPurchases::OnApplicationQuit() {
    // An answer given in the last frame is still honoured before the game goes.
    if (!duplicate_) SettleAnswers();
}

// Only a complete record counts: "7 500" is id 7 with 500 coins, while "7", "7 500x" and "7 0"
// give nothing.
std::optional<CoinPurchases::Record> CoinPurchases::Stored() const {
    const std::string text = world().prefs.GetString(kPendingKey, "");
    const size_t space = text.find(' ');
    if (text.empty() || space == std::string::npos || space == 0) return std::nullopt;
    Record r;
    r.id = text.substr(0, space);
    const char* begin = text.data() + space + 1;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(begin, end, r.coins);
    if (ec != std::errc() || stop != end || r.coins <= 0) return std::nullopt;
    return r;
}

// Tests for text, not for a readable record, so a damaged one also blocks Begin until Recover
// deletes it.
bool CoinPurchases::Pending() const {
    return !world().prefs.GetString(kPendingKey, "").empty();
}

bool CoinPurchases::Begin(int coins, const std::string& price) {
    World& w = world();
    if (Pending()) {
        w.log.Write("A coin purchase is already waiting for the store; nothing more is bought");
        return false;
    }
    if (coins <= 0) {
        w.log.Write("A coin pack without coins cannot be bought");
        return false;
    }
    PreferenceStore& p = w.prefs;
    // The serial stays advanced even when the store refuses, so a later purchase never reuses this
    // id.
    const int serial = p.GetInt(kSerialKey) + 1;
    const std::string id = std::to_string(serial);
    p.SetInt(kSerialKey, serial);
    p.SetString(kPendingKey, id + " " + std::to_string(coins));
    p.Save();  // written down before the player is asked
    if (!w.store.Begin({id, coins, price})) {
        p.DeleteKey(kPendingKey);
        p.Save();
        return false;
    }
    return true;
}

void CoinPurchases::SettleAnswers() {
    for (const PurchaseResult& r : world().store.TakeResults())
        Settle(r);
}

void CoinPurchases::Settle(const PurchaseResult& result) {
    World& w = world();
    PreferenceStore& p = w.prefs;
    const bool confirmed = result.outcome == PurchaseOutcome::Confirmed;
    const std::optional<Record> record = Stored();
    if (!record || record->id != result.id) {
        // Already credited, or never asked by this game: the store can forget it.
        w.log.Write("Purchase " + result.id + " is not waiting; nothing credited");
        if (confirmed) w.store.Finish(result.id);
        return;
    }
    if (!confirmed) {
        p.DeleteKey(kPendingKey);
        p.Save();
        InitScript::waitedPurchaseGems = 0;
        w.log.Write("Coin purchase " + result.id + " cancelled; nothing bought");
        return;
    }
    InitScript* profile = InitScript::Instance;
    if (!profile) return;  // kept, and credited once the profile is there
    InitScript::waitedPurchaseGems = record->coins;
    // Deleted before the call because AddCoins saves inside it; with a separate later save, a stop
    // between the two could credit the coins again.
    p.DeleteKey(kPendingKey);
    profile->PurchaseSucceded();  // its save also removes the record
    // Comes after the credit: if the game stops in between, the next Recover finds no record and
    // finishes the purchase without adding coins.
    w.store.Finish(result.id);
    w.log.Write("Coin purchase " + result.id + " credited " + std::to_string(record->coins) +
                " coins");
}

void CoinPurchases::Recover() {
    World& w = world();
    // Without the profile nothing can be credited; the record and the store wait for a run with it.
    if (!InitScript::Instance) return;
    // Must run before the record is dropped below, or a paid purchase would lose its coins.
    for (const std::string& id : w.store.Unfinished())
        Settle({id, PurchaseOutcome::Confirmed});
    SettleAnswers();
    if (const std::optional<Record> r = Stored(); r && !w.store.Asking(r->id)) {
        w.prefs.DeleteKey(kPendingKey);
        w.prefs.Save();
        w.log.Write("Coin purchase " + r->id + " was never confirmed; nothing bought");
    } else if (!r && Pending()) {
        w.prefs.DeleteKey(kPendingKey);  // an unreadable record buys nothing
        w.prefs.Save();
    }
}

}  // namespace vo
