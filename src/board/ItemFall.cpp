// The animated fall of an item to the square it already belongs to: it speeds up as it goes, and
// lands with its stop trigger and a drop sound. Gravity (match/Gravity.cpp) moves items on the
// board at once; this lets the picture catch up.
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SoundCues.h"
#include "platform/Time.h"

namespace vo {

void Item::StartFalling() {
    if (falling) return;
    FallingCor(square, true);
}

Task Item::FallingCor(Ref<Square> _square, bool animate) {
    // A newer fall of this item (a second diagonal step, say) replaces this one's target.
    const int generation = ++fallGeneration;
    falling = true;
    const float startTime = Time::time();
    const Vec3 startPos = transform().position();
    float speed = 10;
    Square* dest = _square.Get();
    if (!dest) {
        falling = false;
        co_return;
    }
    const float distance = Distance(startPos, dest->ItemRestPosition());
    float fracJourney = 0;
    if (distance > 0.5f) {
        while (fracJourney < 1) {
            co_await WaitForFixedUpdate{};
            if (generation != fallGeneration) co_return;
            dest = _square.Get();
            if (!dest) {
                falling = false;
                co_return;
            }
            speed += 0.2f;
            const float distCovered = (Time::time() - startTime) * speed;
            fracJourney = distCovered / distance;
            transform().SetPosition(Lerp(startPos, dest->ItemRestPosition(), fracJourney));
        }
    }
    transform().SetPosition(dest->ItemRestPosition());
    if (distance > 0.5f && animate) {
        if (Animator* a = anim.Get()) a->SetTrigger("stop");
        SoundCues::PlayVariant("drop");
    }
    falling = false;
    justCreatedItem = false;
    transform().SetPosition(dest->ItemRestPosition());
}

}  // namespace vo
