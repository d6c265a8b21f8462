/*
 * Tells the world's resource store how to build each piece of the board, by a path such as
 * "Prefabs/Square". Registering builds nothing: the store keeps a function per path, and the
 * object is made with the world and parent passed to that function. The functions share one helper
 * for a named picture with a sorting order, and add the components the piece needs. Registration
 * has to come before GenerateLevel, which asks for squares, layers and obstacles by these same
 * paths.
 */
#include "board/BoardTemplates.h"

#include <string>
#include <string_view>

#include "art/Animations.h"
#include "board/BoardTypes.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace vo {

namespace {

// An object with a picture; copies are named like their template with "(Clone)".
GameObject* Picture(World& w, GameObject* parent, std::string name, std::string_view sprite,
                    int order) {
    GameObject* obj = w.CreateObject(std::move(name), parent);
    obj->AddComponent<SpriteRenderer>()->sprite = w.sprites.Find(sprite);
    // Only a starting value: the board builder overwrites it for belts, second cover layers and
    // the obstacles whose kind names an order of its own.
    obj->sortingOrder = order;
    return obj;
}

GameObject* MakeItem(World& w, GameObject* parent) {
    GameObject* obj = Picture(w, parent, "Item(Clone)", "item_0", board_order::kItem);
    // The pointer hit test: one square of the board (1.2 units) at the item's scale of 0.6.
    auto* hit = obj->AddComponent<Collider2D>();
    hit->shape = Collider2D::Shape::Box;
    // At that scale the box measures 1.9 * 0.6 = 1.14 units, just under the 1.2 of a square, so
    // the boxes of resting neighbours do not overlap.
    hit->size = {1.9f, 1.9f};
    auto* anim = obj->AddComponent<Animator>();
    anim->controller = art::ItemAnimator();  // pop-in ending in SetAppeared, idle, destroy, tip
    auto* item = obj->AddComponent<Item>();
    const SpriteStore& s = w.sprites;
    // The three lists grow together, so one index means the same colour in each: index 2 holds
    // item_2, the pair item_2_h and item_2_v, and item_2_package.
    for (int c = 0; c < kItemColorCount; ++c) {
        const std::string n = "item_" + std::to_string(c);
        item->items.push_back(s.Find(n));
        item->stripedItems.push_back({s.Find(n + "_h"), s.Find(n + "_v")});
        item->packageItems.push_back(s.Find(n + "_package"));
    }
    // Bombs and ingredients have no picture per colour, so these lists are not indexed by colour.
    item->bombItems = {s.Find("item_bomb")};
    item->ingredientItems = {s.Find("ingredient_1"), s.Find("ingredient_2")};
    // Picture added this renderer, so the lookup finds it on the same object.
    item->sprRenderer = obj->GetComponent<SpriteRenderer>();
    item->anim = anim;
    return obj;
}

// Cages and blocks: thrown off the board as debris when destroyed, so they can be pushed and
// animated.
GameObject* MakeObstacle(World& w, GameObject* parent, std::string name, std::string_view sprite) {
    GameObject* obj = Picture(w, parent, std::move(name), sprite, board_order::kObstacle);
    obj->AddComponent<Animator>()->controller = art::DebrisAnimator();  // "BrickRotate"
    obj->AddComponent<Rigidbody2D>();
    return obj;
}

}  // namespace

void RegisterBoardTemplates(World& world) {
    ResourceStore& r = world.resources;
    r.RegisterTemplate("Prefabs/Square", [](World& w, GameObject* parent) {
        GameObject* obj = Picture(w, parent, "Square(Clone)", "square_light", board_order::kSquare);
        // CreateSquare destroys an object without this component and leaves its cell unfilled. The
        // light picture is a default that it replaces by the chessboard colour.
        obj->AddComponent<Square>();
        return obj;
    });
    r.RegisterTemplate("Prefabs/Item", MakeItem);
    r.RegisterTemplate("Prefabs/Layer", [](World& w, GameObject* parent) {
        return Picture(w, parent, "Block(Clone)", "layer_1", board_order::kSquare);
    });
    // The store passes only a world and a parent, so each obstacle kind fixes its name and picture
    // in a lambda. The paths from here to the crate are those KindOf returns; change both
    // together.
    r.RegisterTemplate("Prefabs/Cage", [](World& w, GameObject* parent) {
        return MakeObstacle(w, parent, "Cage(Clone)", "cage");
    });
    r.RegisterTemplate("Prefabs/SolidBlock", [](World& w, GameObject* parent) {
        return MakeObstacle(w, parent, "SolidBlock(Clone)", "solid_block");
    });
    r.RegisterTemplate("Prefabs/Undestroyable", [](World& w, GameObject* parent) {
        return MakeObstacle(w, parent, "Undestroyable(Clone)", "undestroyable_block");
    });
    r.RegisterTemplate("Prefabs/Thriving", [](World& w, GameObject* parent) {
        return MakeObstacle(w, parent, "Thriving(Clone)", "thriving_block");
    });
    r.RegisterTemplate("Prefabs/Crate", [](World& w, GameObject* parent) {
        // The hits a crate has left are counted on its square, in crateHits, not on this object.
        return MakeObstacle(w, parent, "Crate(Clone)", "crate_3");
    });
    r.RegisterTemplate("Prefabs/Jam", [](World& w, GameObject* parent) {
        // Over the first cover layer, under the second and the item.
        GameObject* obj = Picture(w, parent, "Jam(Clone)", "jam", board_order::kSquare);
        obj->AddComponent<Animator>()->controller = art::JamAnimator();  // "JamGrow", "JamSquelch"
        return obj;
    });
    // Portal rings: tinted per pair by the board builder; the swirl of an item passing through.
    r.RegisterTemplate("Prefabs/PortalEntry", [](World& w, GameObject* parent) {
        // The builder sets only position and tint on a ring, so it keeps this sorting order.
        return Picture(w, parent, "PortalEntry(Clone)", "portal_entry", board_order::kObstacle);
    });
    r.RegisterTemplate("Prefabs/PortalExit", [](World& w, GameObject* parent) {
        return Picture(w, parent, "PortalExit(Clone)", "portal_exit", board_order::kObstacle);
    });
    r.RegisterTemplate("Prefabs/PortalSwirl", [](World& w, GameObject* parent) {
        GameObject* obj = Picture(w, parent, "PortalSwirl", "portal_swirl", board_order::kObstacle);
        obj->AddComponent<Animator>()->controller = art::SwirlAnimator();  // "swirl", then gone
        return obj;
    });
    r.RegisterTemplate("Prefabs/Belt", [](World& w, GameObject* parent) {
        // CreateBelt swaps in a turn where the track bends and rotates the piece, taking it as
        // drawn running right: a belt going up is turned by 90.
        return Picture(w, parent, "Belt(Clone)", "belt_straight", board_order::kSquare);
    });
    r.RegisterTemplate("Prefabs/arrow_ingredients", [](World& w, GameObject* parent) {
        return Picture(w, parent, "arrow_ingredients(Clone)", "arrow_ingredient",
                       board_order::kOutline);
    });
    r.RegisterTemplate("Prefabs/5sec", [](World& w, GameObject* parent) {
        GameObject* obj = Picture(w, parent, "5sec", "bonus_5sec", board_order::kObstacle);
        obj->AddComponent<Animator>()->controller = art::BonusAnimator();  // "5secfly"
        return obj;
    });
}

}  // namespace vo
