// The store of headless runs: each purchase takes the next answer of a script (confirm, cancel,
// or hold the question open until the test answers it). Its ledger of confirmed purchases the
// game has not finished outlives the platform, like a real store's, so a test can stop the game
// between a confirmation and its credit and start it again.
//
//   hp.store.script = {StoreAnswer::Hold};
//   ... the player buys a pack ...
//   hp.store.Answer(PurchaseOutcome::Confirmed);
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace vo {

enum class StoreAnswer { Confirm, Cancel, Hold };

class ScriptedStore : public StoreBackend {
  public:
    struct Ledger {
        std::vector<std::string> unfinished;
    };

    std::deque<StoreAnswer> script;  // empty: every purchase is held
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    std::vector<PurchaseRequest> asked;  // every request, in order
    World* world = nullptr;
    // How this store writes its prices: a store of euros puts its sign after the number.
    std::string currency = "€";

    void Begin(World& world, const PurchaseRequest& request) override;
    std::vector<std::string> Unfinished() const override { return ledger->unfinished; }
    void Finish(const std::string& id) override;
    bool Asking(const std::string& id) const override;
    std::string PriceText(float price) const override { return PlainPrice(price) + " " + currency; }

    // Answers the held question; false when none is open.
    bool Answer(PurchaseOutcome outcome);

  private:
    void Deliver(World& world, const std::string& id, PurchaseOutcome outcome);
    std::string holding_;
};

}  // namespace vo
