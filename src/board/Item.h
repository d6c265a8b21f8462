// A playing piece on the board: a plain fruit of one colour, a striped fruit, a package, a colour
// bomb or an ingredient. Its square is the logical truth; its position catches up through tasks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class Square;

struct StripedItem {
    Sprite horizontal;
    Sprite vertical;
};

class Item : public Component {
  public:
    std::vector<Sprite> items;  // plain picture per colour, indexed by COLOR
    std::vector<StripedItem> stripedItems;
    std::vector<Sprite> packageItems;
    std::vector<Sprite> bombItems;
    std::vector<Sprite> ingredientItems;
    Ref<SpriteRenderer> sprRenderer;
    Ref<Square> square;
    bool dragThis = false;
    Vec3 mousePos;
    Vec3 deltaPos;
    Vec3 switchDirection;
    Ref<Square> neighborSquare;
    Ref<Item> switchItem;
    bool falling = false;
    ItemsTypes nextType = ItemsTypes::NONE;
    ItemsTypes currentType = ItemsTypes::NONE;
    ItemsTypes debugType = ItemsTypes::NONE;
    int COLOR = 0;
    Ref<Animator> anim;
    bool destroying = false;
    bool appeared = false;
    bool animationFinished = false;
    bool justCreatedItem = false;
    float xScale = 0, yScale = 0;  // resting scale; 0 until the creator or start-up sets it
    bool boost = false;
    Vec2 moveDirection;
    // Bumped by every fall that starts; an older fall that sees a newer one gives way to it.
    int fallGeneration = 0;

    // Start-up and appearance.
    void Start() override;
    void Update() override;
    bool OnMessage(std::string_view name) override;
    void SetAppeared();
    Task AnimIdleStart();
    void GenColor(int exceptColor = -1, bool onlyNONEType = false);
    void SetColor(int col);
    // Shows the picture that belongs to currentType and COLOR.
    void RefreshPicture();
    // False until the item's colour is drawn or set; an item that has none yet is no neighbour
    // to avoid.
    bool HasColour() const { return coloured_; }

    // Gravity.
    void CheckNeedToFall(Square* target);
    void StartFalling();
    Task FallingCor(Ref<Square> _square, bool animate);
    bool GetNearEmptySquares();

    // Swipe and swap.
    Vec3 GetMousePosition() const;
    // Follows the pointer while the item is dragged (part of the per-frame step).
    void DragStep();
    void SwitchDirection(Vec3 delta);
    Task Switching();
    void ResetDrag();
    void SetStrippedExtra(Vec3 dir);

    // Destruction and special effects.
    void DestroyItem(bool showScore = false, std::string_view anim_name = "",
                     bool explEffect = false);
    Task DestroyCor(bool showScore, bool explEffect);
    void DestroyHorizontal();
    void DestroyVertical();
    void DestroyPackage();
    void DestroyColor(int p);
    void CheckChocoBomb(Item* item1, Item* item2);
    void CheckPackageAndStripped(Item* item1, Item* item2);
    void CheckPackageAndPackage(Item* item1, Item* item2);
    void ChangeType();
    Task ChangeTypeCor();
    void PlayDestroyAnimation(std::string_view anim_name);
    // Sets animationFinished; a plain item waiting for it finishes its destruction in this call.
    void SetAnimationDestroyingFinished();
    Task SmoothDestroyCor();

    bool IsSpecial() const {
        return currentType != ItemsTypes::NONE && currentType != ItemsTypes::INGREDIENT;
    }
    bool IsStriped() const {
        return currentType == ItemsTypes::VERTICAL_STRIPPED ||
               currentType == ItemsTypes::HORIZONTAL_STRIPPED;
    }

  private:
    // Sends the item to its square: its first fall during start-up, otherwise StartFalling.
    void StartFallIntoSquare();
    bool inStartUp_ = false;
    bool coloured_ = false;
    Task idleTask_;
    // What follows the destroy animation: the square's hit, the item's own effect, the special it
    // leaves behind, the removal of its object. Runs once per destruction.
    void FinishDestroy();
    bool awaitingDestroyEnd_ = false;  // a plain item's destruction waits for its animation
};

}  // namespace vo
