/*
 * Passes the game's store calls to whichever back end is set, with a fallback for a device that
 * has none. Answers come back the other way: the back end hands them to Deliver, and they wait in
 * order in one queue until TakeResults empties it.
 */
#include "platform/Store.h"

#include <cstdio>

#include "platform/World.h"

namespace vo {

std::string StoreBackend::PlainPrice(float price) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(price));
    return buf;
}

std::string StoreService::PriceText(float price) const {
    return backend ? backend->PriceText(price) : StoreBackend::PlainPrice(price);
}

bool StoreService::Begin(const PurchaseRequest& request) {
    if (!backend || !world) {
        if (world) world->log.Write("There is no store on this device; nothing is bought");
        return false;
    }
    backend->Begin(*world, request);
    return true;
}

void StoreService::Deliver(PurchaseResult result) {
    results_.push_back(std::move(result));
}

std::vector<PurchaseResult> StoreService::TakeResults() {
    std::vector<PurchaseResult> out;
    // The swap empties the queue before the caller handles a single answer, so one delivered
    // meanwhile waits for the next call.
    out.swap(results_);
    return out;
}

std::vector<std::string> StoreService::Unfinished() const {
    return backend ? backend->Unfinished() : std::vector<std::string>{};
}

void StoreService::Finish(const std::string& id) {
    if (backend) backend->Finish(id);
}

bool StoreService::Asking(const std::string& id) const {
    return backend && backend->Asking(id);
}

}  // namespace vo
