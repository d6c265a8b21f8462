// Portal pairs: an item that would fall out of the bottom of an entry comes in at the top of its
// exit, so the exit's column is fed from the entry's instead of from new items. Gravity moves the
// items (match/Gravity.cpp); this holds the pairing and the questions the rules ask about it.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Log.h"

namespace vo {

Color Board::PortalTint(int pair) {
    static constexpr uint32_t kTints[] = {0x38d8ff, 0xff6ad5, 0xffd23a,
                                          0x7cff5a, 0xff8a3a, 0xb48cff};
    if (pair < 0) return Color::Rgb(0x9aa0aa);
    return Color::Rgb(kTints[static_cast<size_t>(pair) % std::size(kTints)]);
}

Square* Board::TopOfColumn(int col) const {
    for (int r = 0; r < maxRows; ++r)
        if (Square* s = GetSquare(col, r, false); s && !s->IsNone()) return s;
    return nullptr;
}

Square* Board::BottomOfColumn(int col) const {
    for (int r = maxRows - 1; r >= 0; --r)
        if (Square* s = GetSquare(col, r, false); s && !s->IsNone()) return s;
    return nullptr;
}

Square* Board::FeedingEntry(int col) const {
    if (!hasPortals) return nullptr;
    Square* top = TopOfColumn(col);
    return top && top->portal == PortalEnd::EXIT ? top->portalPartner.Get() : nullptr;
}

bool Board::PortalWaiting() const {
    if (!hasPortals) return false;
    for (const Ref<Square>& ref : squaresArray) {
        const Square* s = ref.Get();
        if (!s || s->portal != PortalEnd::ENTRY || !s->item || s->item->destroying) continue;
        const Square* exit = s->portalPartner.Get();
        if (exit && exit->CanGoInto() && !exit->item) return true;
    }
    return false;
}

bool Board::MaySlideOutOf(const Square& from, const Square& to) const {
    // A column under an exit is fed only through its entry, so an item that slides out of it is
    // made up from there. When the entry's own column is fed by slides in turn (it lies under a
    // block), slides into squares the refill reaches anyway would walk from the entry's foot
    // across the board up to the exit on every pass, and the items would go round for ever.
    return !FeedingEntry(from.col) || to.IsHaveSolidAbove();
}

void Board::LinkPortals() {
    hasPortals = false;
    std::vector<Square*> entries, exits;
    for (const Ref<Square>& ref : squaresArray) {
        Square* s = ref.Get();
        if (!s) continue;
        s->portalPartner = nullptr;
        s->portalPair = -1;
        if (s->IsNone()) continue;
        if (s->portal == PortalEnd::ENTRY) entries.push_back(s);
        if (s->portal == PortalEnd::EXIT) exits.push_back(s);
    }
    if (entries.empty() && exits.empty()) return;
    if (entries.size() != exits.size())
        Debug::Log("Portals: " + std::to_string(entries.size()) + " entries for " +
                   std::to_string(exits.size()) + " exits; the ones left over do nothing");
    const size_t pairs = std::min(entries.size(), exits.size());
    for (size_t k = 0; k < pairs; ++k) {
        Square* in = entries[k];
        Square* out = exits[k];
        if (BottomOfColumn(in->col) != in || TopOfColumn(out->col) != out) {
            Debug::Log("Portals: pair " + std::to_string(k + 1) +
                       " is not at the bottom and the top of its columns; it does nothing");
            continue;
        }
        in->portalPartner = out;
        out->portalPartner = in;
        in->portalPair = out->portalPair = static_cast<int>(k);
        hasPortals = true;
    }
    // A chain that leads back to a column it left would pass its items round for ever.
    for (Square* in : entries) {
        std::vector<Square*> chain;
        Square* at = in;
        while (at && at->portal == PortalEnd::ENTRY && at->portalPartner &&
               chain.size() <= entries.size()) {
            chain.push_back(at);
            at = BottomOfColumn(at->portalPartner->col);
            if (at == in) break;
        }
        if (at != in) continue;
        Debug::Log("Portals: the chain through column " + std::to_string(in->col) +
                   " comes back to itself; its pairs do nothing");
        for (Square* s : chain) {
            if (Square* out = s->portalPartner.Get()) out->portalPartner = nullptr;
            s->portalPartner = nullptr;
        }
    }
    hasPortals = false;
    for (const Ref<Square>& ref : squaresArray)
        if (const Square* s = ref.Get(); s && s->portalPartner) hasPortals = true;
}

}  // namespace vo
