// One step of the conveyor belts on a settled board: every item on a belt goes to the square the
// belt points at, all at once. The track is closed loops (the loader refuses any other), so each
// belt square takes exactly the item of the belt that feeds it and no item is lost or doubled.
// Nothing is drawn at random: a board with belts plays the same for the same seed.
#include <vector>

#include "board/Belts.h"
#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "platform/SoundCues.h"

namespace vo {

bool Cascade::ShiftBelts() {
    struct Ride {
        Ref<Item> item;
        Ref<Square> to;
    };
    std::vector<Ride> rides;
    std::vector<Square*> belts;
    for (const Ref<Square>& ref : board.squaresArray) {
        Square* s = ref.Get();
        if (!s || s->belt == BeltDir::None || s->IsNone()) continue;
        const BeltStep d = BeltOffset(s->belt);
        Square* to = board.GetSquare(s->col + d.dcol, s->row + d.drow, false);
        if (!to || to->belt == BeltDir::None) continue;  // never on a track that loaded
        belts.push_back(s);
        Item* it = s->item.Get();
        if (it && !it->destroying) rides.push_back({it, to});
    }
    if (rides.empty()) return false;
    // Empty every belt first, then set each item down: a loop's last item lands on its first
    // square, which has already given its own item away.
    for (Square* s : belts)
        if (Item* it = s->item.Get(); it && !it->destroying) s->item = nullptr;
    for (const Ride& r : rides) {
        Item* it = r.item.Get();
        Square* to = r.to.Get();
        if (!it || !to) continue;
        to->item = it;
        it->square = to;
        it->FallingCor(to, false);  // a slide: no landing bounce, no drop sound
    }
    SoundCues::Play("belt");
    return true;
}

}  // namespace vo
