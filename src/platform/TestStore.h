// The store of desktop builds: no money changes hands. Its prices are in dollars, as a store
// gives them ("$0.99"). Each purchase shows a card over the game, "Buy 100 coins for $0.99? This
// is a test store.", with Buy and Cancel (the back key cancels too). The card survives screen
// changes, answers once however often it is pressed, and a confirmed purchase stays unfinished
// until the game finishes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Store.h"

namespace vo {

class GameObject;

class TestStore : public StoreBackend {
  public:
    static constexpr const char* kCardName = "StoreCard";

    void Begin(World& world, const PurchaseRequest& request) override;
    std::vector<std::string> Unfinished() const override { return unfinished_; }
    void Finish(const std::string& id) override;
    bool Asking(const std::string& id) const override;
    std::string PriceText(float price) const override { return "$" + PlainPrice(price); }

    // The player's answer to the open card (what its buttons call).
    void Answer(World& world, const std::string& id, PurchaseOutcome outcome);

  private:
    std::string asking_;  // the id on the open card, empty when none
    Ref<GameObject> card_;
    std::vector<std::string> unfinished_;
    std::shared_ptr<TestStore*> self_ = std::make_shared<TestStore*>(this);  // for the buttons
};

}  // namespace vo
