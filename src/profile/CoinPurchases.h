// Buys coin packs for real money through the device's store and credits each purchase exactly
// once. Before the store asks the player, the purchase is written down in the preference store
// ("PendingPurchase": its id and coins) and saved; an answer is honoured only for the purchase
// written down, and crediting it removes the record in the same save that adds the coins. So a
// second press while the store asks buys nothing, a repeated or late answer credits nothing, and
// a game stopped between the store's confirmation and the credit is paid at its next start (the
// store still holds the purchase as unfinished). One instance for the run; it survives screen
// changes.
//
//   CoinPurchases::Instance->Begin(500, "3.99");
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Store.h"

namespace vo {

class CoinPurchases : public Component {
    struct ClassState {
        CoinPurchases* Instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::Instance> Instance{};
    static constexpr std::string_view kPendingKey = "PendingPurchase";  // string "<id> <coins>"
    static constexpr std::string_view kSerialKey = "PurchaseSerial";    // int, the last id used

    // Starts buying `coins` for the money `price`; false (and nothing asked) while another
    // purchase waits for its answer.
    bool Begin(int coins, const std::string& price);
    bool Pending() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    struct Record {
        std::string id;
        int coins = 0;
    };
    std::optional<Record> Stored() const;
    void Settle(const PurchaseResult& result);
    void SettleAnswers();
    void Recover();

    bool duplicate_ = false;
};

}  // namespace vo
