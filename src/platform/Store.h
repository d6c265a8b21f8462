// The device's store for purchases made with real money. The game asks it to sell something; the
// store asks the player and answers later, on the frame thread. A confirmed purchase stays
// "unfinished" at the store until the game has credited it and says so with Finish, so a game
// that stops between the two learns of the purchase again at its next start (Unfinished) instead
// of losing it. The back end decides how the player is asked: a test card on the desktop, a
// script in tests, the platform's billing library on a phone.
//
//   world.store.Begin({.id = "7", .coins = 100, .price = world.store.PriceText(0.99f)});
//   for (const PurchaseResult& r : world.store.TakeResults()) { ...; world.store.Finish(r.id); }
#pragma once

#include <string>
#include <vector>

namespace vo {

class World;

struct PurchaseRequest {
    std::string id;     // chosen by the game, unique per purchase
    int coins = 0;      // what the player gets, for the store's question
    std::string price;  // the money price as shown to the player, with its currency ("$0.99")
};

enum class PurchaseOutcome { Confirmed, Cancelled };

struct PurchaseResult {
    std::string id;
    PurchaseOutcome outcome = PurchaseOutcome::Cancelled;
};

// Implemented by each kind of store.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;
    // Asks the player; the answer comes through StoreService::Deliver.
    virtual void Begin(World& world, const PurchaseRequest& request) = 0;
    // Purchases confirmed but not yet finished by the game.
    virtual std::vector<std::string> Unfinished() const = 0;
    virtual void Finish(const std::string& id) = 0;
    // The player is being asked about this purchase right now.
    virtual bool Asking(const std::string& id) const = 0;
    // A money price written as this store shows prices to the player, with its currency.
    virtual std::string PriceText(float price) const { return PlainPrice(price); }

    // A money price in plain decimal with its cents, no currency: 0.99, 14.99, 3.00.
    static std::string PlainPrice(float price);
};

class StoreService {
  public:
    explicit StoreService(World* owner) : world(owner) {}
    StoreBackend* backend = nullptr;
    World* world;

    // False (with a log line) when the device has no store.
    bool Begin(const PurchaseRequest& request);
    // The back end's answer; kept until the game takes it.
    void Deliver(PurchaseResult result);
    [[nodiscard]] std::vector<PurchaseResult> TakeResults();
    std::vector<std::string> Unfinished() const;
    void Finish(const std::string& id);
    bool Asking(const std::string& id) const;
    // A money price as the store shows it, with its currency; with no store, the bare number.
    std::string PriceText(float price) const;

  private:
    std::vector<PurchaseResult> results_;
};

}  // namespace vo
