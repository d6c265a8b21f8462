/*
 * Answers purchases from a script, with at most one question held open in holding_. Begin and
 * Answer both end in Deliver, which records a confirmation in the ledger and passes the outcome to
 * the world's store; Finish strikes it off.
 */
#include "platform/headless/ScriptedStore.h"

#include <algorithm>
#include <utility>

#include "platform/World.h"

namespace vo {

void ScriptedStore::Begin(World& w, const PurchaseRequest& request) {
    world = &w;
    asked.push_back(request);
    // The second request is cancelled without using up a script answer.
    if (!holding_.empty()) {
        Deliver(w, request.id, PurchaseOutcome::Cancelled);  // one question at a time
        return;
    }
    const StoreAnswer answer = script.empty() ? StoreAnswer::Hold : script.front();
    if (!script.empty()) script.pop_front();
    if (answer == StoreAnswer::Hold)
        holding_ = request.id;
    else
        Deliver(w, request.id,
                answer == StoreAnswer::Confirm ? PurchaseOutcome::Confirmed
                                               : PurchaseOutcome::Cancelled);
}

bool ScriptedStore::Answer(PurchaseOutcome outcome) {
    if (holding_.empty() || !world) return false;
    // Cleared before delivery, so a purchase begun during it would find no question open.
    const std::string id = std::exchange(holding_, {});
    Deliver(*world, id, outcome);
    return true;
}

void ScriptedStore::Deliver(World& w, const std::string& id, PurchaseOutcome outcome) {
    // Recorded before the game hears of it, so a Finish made during the delivery finds its entry.
    if (outcome == PurchaseOutcome::Confirmed) ledger->unfinished.push_back(id);
    w.store.Deliver({id, outcome});
}

void ScriptedStore::Finish(const std::string& id) {
    auto& u = ledger->unfinished;
    u.erase(std::remove(u.begin(), u.end(), id), u.end());
}

bool ScriptedStore::Asking(const std::string& id) const {
    // An empty holding_ means no question, so an empty id must not match it.
    return !id.empty() && id == holding_;
}

}  // namespace vo
