/*
 * Lays out the level map from the number of level files. Sections are stacked upwards, markers
 * follow a sine wave through them, stones fill the path between markers and plants take the ground
 * the path leaves free. The steps depend on each other: markers need their section as parent, and
 * each one adds a waypoint that the stones and plants then read the curve from. The root stays
 * inactive until the character, camera and pager are linked, and only then are the map's state,
 * character and view brought up to date. Nothing here draws on shared random numbers, so equal
 * input gives an equal map.
 */
#include "screens/MapLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/MapArt.h"
#include "map/LevelFiles.h"
#include "map/LevelsMap.h"
#include "map/MapCamera.h"
#include "map/MapLevel.h"
#include "map/MapLevelNumber.h"
#include "map/MapSectionView.h"
#include "map/MapTargetIcon.h"
#include "map/Path.h"
#include "map/WaypointsMover.h"
#include "platform/Camera.h"
#include "platform/Graphics.h"
#include "platform/Physics.h"
#include "platform/World.h"
#include "screens/MapLayoutParts.h"

namespace vo::screens {

namespace {

constexpr float kFirstRise = 2.0f;  // the first level of a section stands this high in it
// The step across a section's seam is kSectionHeight - (kLevelsPerSection - 1) * kRise, not kRise
// itself. Change these together or the path gets an uneven step at each seam.
constexpr float kRise = 1.45f;      // from one level to the next
constexpr float kSwing = 1.8f;      // how far the path winds to either side
constexpr float kMarkerScale = 0.86f;
constexpr float kStoneGap = 0.19f;  // between the stepping stones of the path

// Placement of decorations: a fixed sequence, so the map looks the same on every start and the
// game's own random draws are left alone.
class Scatter {
  public:
    // The multiplication wraps modulo 2^32 and drives neighbouring seeds such as 7 and 8 far
    // apart. The state must not start at 0, since the shifts in Range would keep it there; from
    // another start they never reach 0.
    explicit Scatter(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    // Each call advances the state, so an added or removed draw changes all the draws after it in
    // that sequence.
    float Range(float a, float b) {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // The low 24 bits over 2^24 give a fraction from 0 up to just below 1, and 24 bits fit a
        // float exactly.
        return a + (b - a) * static_cast<float>(s_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }

  private:
    uint32_t s_;
};

// `at` is relative to the parent. The orders in use on the map are ground 0, stones 1, plants 2,
// marker parts 10 to 13 and the character 20; a new picture has to fit between these.
GameObject* AddPicture(World& world, GameObject* parent, std::string name, std::string_view sprite,
                       Vec3 at, int order) {
    GameObject* obj = world.CreateObject(std::move(name), parent);
    obj->transform.localPosition = at;
    obj->sortingOrder = order;
    obj->AddComponent<SpriteRenderer>()->sprite = world.sprites.Find(sprite);
    return obj;
}

// ---- templates ----

GameObject* MakeMarker(World& world, GameObject* parent) {
    GameObject* m = world.CreateObject("Level", parent);
    m->SetActive(false);  // the layout names it and sets its number before it wakes
    m->sortingOrder = 10;
    // The scale reaches the children too: the stars' drop of 0.56 becomes about 0.48 on the map.
    m->transform.localScale = {kMarkerScale, kMarkerScale, 1};
    m->AddComponent<SpriteRenderer>()->sprite = world.sprites.Find("map_marker_open");
    m->AddComponent<Collider2D>()->radius = 0.5f;
    auto* level = m->AddComponent<MapLevel>();

    level->Current = AddPicture(world, m, "Current", "map_marker_current", {}, 10);
    level->Current->SetActive(false);
    // An empty node that groups shade and padlock, so one SetActive switches both.
    GameObject* lock = world.CreateObject("Lock", m);
    AddPicture(world, lock, "Shade", "map_marker_shade", {}, 11);
    AddPicture(world, lock, "Padlock", "map_lock", {0, -0.56f, 0}, 13);
    lock->SetActive(false);
    level->Lock = lock;

    GameObject* holder = world.CreateObject("NumberHolder", m);
    GameObject* number = world.CreateObject("Number", holder);
    number->transform.localPosition = {0, 0.02f, 0};
    // Order 12 lies between the shade at 11 and the padlock at 13, so the number stays readable on
    // a locked marker.
    number->AddComponent<MapLevelNumber>()->sortingOrder = 12;

    GameObject* target = AddPicture(world, m, "Target", "map_goal_score", {0.4f, 0.38f, 0}, 13);
    // The list starts with the picture the badge was created with, so entry 0 and the initial look
    // agree.
    auto* icon = target->AddComponent<MapTargetIcon>();
    for (const char* name : {"map_goal_score", "map_goal_collect", "map_goal_ingredient",
                             "map_goal_blocks", "map_goal_time"})
        icon->targetSprite.push_back(world.sprites.Find(name));

    // Stars hang in a small arc under the button.
    GameObject* stars = world.CreateObject("StarsHoster", m);
    stars->transform.localPosition = {0, -0.56f, 0};
    level->StarsHoster = stars;
    // The outer stars sit 0.1 higher than the middle one and tilt 14 in opposite directions, which
    // makes the arc.
    level->Star1 = AddPicture(world, stars, "Star1", "map_star", {-0.3f, 0.06f, 0}, 13);
    level->Star2 = AddPicture(world, stars, "Star2", "map_star", {0, -0.04f, 0}, 13);
    level->Star3 = AddPicture(world, stars, "Star3", "map_star", {0.3f, 0.06f, 0}, 13);
    level->Star1->transform.localRotation = 14;
    level->Star3->transform.localRotation = -14;

    // The other way to show stars: one finished picture for each count from 0 to 3 instead of
    // three single stars. UpdateStarsType is told which set the map uses.
    GameObject* solid = world.CreateObject("SolidStarsHoster", m);
    solid->transform.localPosition = {0, -0.56f, 0};
    level->SolidStarsHoster = solid;
    level->SolidStars0 = AddPicture(world, solid, "SolidStars0", "map_stars_0", {}, 13);
    level->SolidStars1 = AddPicture(world, solid, "SolidStars1", "map_stars_1", {}, 13);
    level->SolidStars2 = AddPicture(world, solid, "SolidStars2", "map_stars_2", {}, 13);
    level->SolidStars3 = AddPicture(world, solid, "SolidStars3", "map_stars_3", {}, 13);
    // Comes after all the star fields are filled, so the template starts out with no stars.
    level->UpdateStars(0);
    return m;
}

GameObject* MakeCharacter(World& world, GameObject* parent) {
    GameObject* c = world.CreateObject("Character", parent);
    // The mover is on the outer object, which travels along the path itself; the offset belongs to
    // the picture below it.
    c->AddComponent<WaypointsMover>()->Speed = 3.2f;
    // The figure stands beside the marker, not on it: the marker's number, stars and goal badge
    // stay readable, and so does the next marker up the path.
    AddPicture(world, c, "Figure", "map_character", {-0.98f, 0.3f, -0.5f}, 20);
    return c;
}

// ---- the map ----

void LayPath(World& world, const Path& path, const std::vector<GameObject*>& sections) {
    const std::vector<Vec3>& points = path.Waypoints;
    // Stretch i joins waypoints i and i + 1, so n waypoints give n - 1 stretches, and none or one
    // gives no stones at all.
    for (int i = 0; i + 1 < path.count(); ++i) {
        // A stretch belongs to the section of its lower marker, even when it crosses the seam into
        // the next one.
        GameObject* section = sections[static_cast<size_t>(i / kLevelsPerSection)];
        // The curve is in map coordinates while the stones are children of the section, hence the
        // subtraction of this origin below.
        const Vec3 origin = section->transform.position();
        GameObject* stones = world.CreateObject("Path" + std::to_string(i + 1), section);
        const std::vector<Vec3> curve = path.GetDivededPoints(i);
        // Distance from the start of the current segment to the next stone. It stays at 0 or
        // above, so a segment of zero length lays no stone and is never divided by.
        float carry = kStoneGap / 2;
        for (size_t k = 1; k < curve.size(); ++k) {
            const Vec3 a = curve[k - 1], b = curve[k];
            const float length = Distance(a.xy(), b.xy());
            // A distance along the segment, carried over to the next one: not a count.
            for (float s = carry; s < length; s += kStoneGap) {  // NOLINT(cert-flp30-c)
                const Vec3 p = Lerp(a, b, s / length);
                const float nearMarker = std::min(Distance(p.xy(), points[size_t(i)].xy()),
                                                  Distance(p.xy(), points[size_t(i) + 1].xy()));
                // A skipped stone still uses up its place, so the spacing of the others does not
                // shift.
                if (nearMarker < 0.52f) continue;  // the markers cover the path's ends
                AddPicture(world, stones, "Stone", "map_path_stone", p - origin, 1);
            }
            // Moves the leftover distance into the next segment. With carry 0.095 and length 0.5,
            // stones fall at 0.095, 0.285 and 0.475, and the next is due at 0.665, which is 0.165
            // into the next segment. Here fmod(-0.405, 0.19) gives -0.025, and adding one gap
            // gives that 0.165. Without this the stones would bunch up or spread at each joint of
            // the curve.
            carry = std::fmod(carry - length, kStoneGap);
            if (carry < 0) carry += kStoneGap;
        }
    }
}

// What grows in each section: three trees and two small plants, drawn at random from the
// section's list (the first tree twice as often). The orchard changes as the player climbs, in
// step with the section names and grounds.
struct Planting {
    std::array<const char*, 3> trees;
    std::array<const char*, 2> small;
};

// The row is picked by the same modulus as the ground picture, so row k goes with "map_section_k".
// Repeating a name raises its odds: in the second row the apple tree holds three of the six slots.
// A row too many does not compile, but a row too few would leave null names.
constexpr std::array<Planting, art::kMapGroundKinds> kPlantings = {{
    {{"map_tree_apple", "map_tree_pear", "map_tree_cherry"}, {"map_bush", "map_flowers"}},
    {{"map_tree_apple", "map_tree_apple", "map_tree_pear"}, {"map_bush", "map_flowers"}},
    {{"map_tree_pear", "map_tree_pear", "map_tree_apple"}, {"map_bush", "map_flowers_white"}},
    {{"map_tree_cherry", "map_tree_cherry", "map_tree_apple"}, {"map_flowers", "map_flowers"}},
    {{"map_tree_plum", "map_tree_plum", "map_tree_pear"}, {"map_bush", "map_flowers_blue"}},
    {{"map_tree_lemon", "map_tree_pear", "map_tree_apple"}, {"map_bush", "map_flowers_white"}},
    {{"map_tree_plum", "map_tree_apple", "map_tree_cherry"}, {"map_bush", "map_flowers_blue"}},
    {{"map_tree_apple", "map_tree_cherry", "map_tree_lemon"}, {"map_flowers_fire", "map_bush"}},
    {{"map_tree_lemon", "map_tree_apple", "map_tree_autumn"}, {"map_flowers_fire", "map_bush"}},
    {{"map_tree_lemon", "map_tree_lemon", "map_tree_pear"}, {"map_flowers_white", "map_bush"}},
    {{"map_tree_cherry", "map_tree_plum", "map_tree_apple"}, {"map_bush", "map_bush"}},
    {{"map_tree_autumn", "map_tree_autumn", "map_tree_pear"}, {"map_bush", "map_flowers_fire"}},
    {{"map_tree_autumn", "map_tree_apple", "map_tree_pear"}, {"map_bush", "map_flowers_white"}},
    {{"map_tree_plum", "map_tree_cherry", "map_tree_plum"}, {"map_flowers_blue", "map_bush"}},
    {{"map_tree_autumn", "map_tree_autumn", "map_tree_apple"}, {"map_flowers_fire", "map_bush"}},
    {{"map_tree_plum", "map_tree_plum", "map_tree_autumn"}, {"map_flowers_blue", "map_flowers"}},
    {{"map_tree_cherry", "map_tree_pear", "map_tree_apple"},
     {"map_flowers_white", "map_flowers_white"}},
    {{"map_tree_lemon", "map_tree_pear", "map_tree_pear"}, {"map_bush", "map_flowers_white"}},
    {{"map_tree_lemon", "map_tree_autumn", "map_tree_apple"}, {"map_flowers_fire", "map_flowers"}},
    {{"map_tree_lemon", "map_tree_cherry", "map_tree_autumn"}, {"map_flowers_fire", "map_flowers"}},
}};

void Decorate(World& world, GameObject* section, int index, const Path& path) {
    const Planting& plants = kPlantings[static_cast<size_t>(index % art::kMapGroundKinds)];
    const std::array<const char*, 6> kKinds = {plants.trees[0], plants.trees[1], plants.trees[2],
                                               plants.small[0], plants.small[1], plants.trees[0]};
    // Everything near the path is kept clear: the curve, sampled.
    std::vector<Vec2> clear;
    // Takes one stretch more on either side of the section, because the path runs across the seams
    // and plants near an edge must keep clear of it there too. The max and min hold the range
    // within the path's waypoints.
    const int first = index * kLevelsPerSection;
    for (int i = std::max(0, first - 1); i < std::min(path.count(), first + kLevelsPerSection + 1);
         ++i)
        for (const Vec3& p : path.GetDivededPoints(i))
            clear.push_back(p.xy());

    GameObject* decor = world.CreateObject("Decor", section);
    const Vec3 origin = section->transform.position();
    // Each section has its own sequence, 7 for section 0, 8 for section 1 and so on, so its draws
    // do not depend on how many its neighbours used.
    Scatter scatter(static_cast<uint32_t>(index) + 7);
    std::vector<Vec2> placed;
    // Stops at 16 plants or after 90 tries, whichever comes first. A crowded section simply ends
    // up with fewer plants instead of looping on.
    for (int attempt = 0; attempt < 90 && placed.size() < 16; ++attempt) {
        // The braces matter: they fix the order of evaluation, so x is drawn before y. In a plain
        // function call the order would be open and the map could differ between compilers.
        const Vec2 local{scatter.Range(-3.3f, 3.3f), scatter.Range(0.5f, kSectionHeight - 0.3f)};
        // Distances are measured in map coordinates like the sampled curve, while the picture is
        // placed with `local`.
        const Vec2 p = local + origin.xy();
        // The upper end stays under 6 so that the cast gives an index from 0 to 5, even if
        // rounding returns the end itself.
        const auto kind = static_cast<size_t>(scatter.Range(0, 5.999f));
        const bool small = kind >= 3;
        const float room = small ? 0.75f : 1.05f;
        bool ok = true;
        for (Vec2 c : clear)
            ok = ok && Distance(c, p) > room;
        for (Vec2 q : placed)
            ok = ok && Distance(q, p) > 0.95f;
        // A rejected try has already used its three draws, so the sequence moves on and the next
        // try lands elsewhere.
        if (!ok) continue;
        placed.push_back(p);
        // Lower pictures stand in front of higher ones.
        AddPicture(world, decor, "Decor", kKinds[kind], {local.x, local.y, local.y * 0.01f}, 2);
    }
}

}  // namespace

// Position in the map root's space for a level number counted from 1; lower numbers are treated as
// 1. The wave runs on the overall index and not the row, so it continues unbroken across seams,
// with one full swing about every 8 levels. Level 1 stands at x = 1.8 * sin(0.4), about 0.70, and
// y = 2.0; level 2 at about 1.66 and, if in the same section, 3.45.
Vec3 MapLevelPosition(int number) {
    const int g = std::max(0, number - 1);
    const int section = g / kLevelsPerSection, row = g % kLevelsPerSection;
    return {
        kSwing * std::sin(static_cast<float>(g) * 0.78f + 0.4f),
        static_cast<float>(section) * kSectionHeight + kFirstRise + static_cast<float>(row) * kRise,
        0};
}

// Rounds up, so one level beyond a full section opens another. No levels, or a negative count,
// give 0.
int MapSectionCount(int levels) {
    return levels <= 0 ? 0 : (levels + kLevelsPerSection - 1) / kLevelsPerSection;
}

std::string MapSectionName(int section) {
    static constexpr std::array<const char*, 20> kNames = {
        "Blossom Meadow", "Apple Lane", "Pear Grove",     "Cherry Hill",    "Plum Brook",
        "Quince Rise",    "Fig Hollow", "Peach Terrace",  "Apricot Ridge",  "Lemon Glade",
        "Berry Dell",     "Walnut Way", "Hazel Copse",    "Mulberry Marsh", "Chestnut Green",
        "Damson Dale",    "Elder Bank", "Lime Tree Walk", "Honey Orchard",  "Golden Crown"};
    const int n = static_cast<int>(kNames.size());
    const int s = std::max(0, section);
    std::string name = kNames[static_cast<size_t>(s % n)];
    // The names repeat with a number once they run out: section 20 is "Blossom Meadow 2" and
    // section 41 is "Apple Lane 3". A negative section counts as 0.
    if (s >= n) name.append(1, ' ').append(std::to_string(s / n + 1));
    return name;
}

// Has to run before the prefabs are instantiated, which is why BuildLevelsMap starts with it.
void RegisterMapTemplates(World& world) {
    world.resources.RegisterTemplate("Prefabs/MapLevel", &MakeMarker);
    world.resources.RegisterTemplate("Prefabs/MapCharacter", &MakeCharacter);
}

LevelsMap* BuildLevelsMap(World& world, GameObject* parent) {
    RegisterMapTemplates(world);
    GameObject* root = world.CreateObject("LevelsMap", parent);
    root->SetActive(false);  // wakes once it is laid out
    auto* map = root->AddComponent<LevelsMap>();
    auto* path = root->AddComponent<Path>();
    path->IsCurved = true;
    map->Count = CountLevelFiles(world.resources);
    map->TranslationType = TranslationType::Walk;
    map->StarsType = StarsType::Separated;

    // Sections, bottom to top, one picture each.
    const int sectionCount = MapSectionCount(map->Count);
    GameObject* sectionsRoot = world.CreateObject("Sections", root);
    std::vector<GameObject*> sections;
    std::vector<Ref<GameObject>> sectionRefs;
    auto* view = root->AddComponent<MapSectionView>();
    for (int k = 0; k < sectionCount; ++k) {
        GameObject* s = world.CreateObject("Section" + std::to_string(k), sectionsRoot);
        s->transform.localPosition = {0, static_cast<float>(k) * kSectionHeight, 0};
        // The section's origin is its bottom edge and the picture is placed by its centre, hence
        // half the height. Depth 1 keeps it behind the rest.
        AddPicture(world, s, "Ground", "map_section_" + std::to_string(k % art::kMapGroundKinds),
                   {0, kSectionHeight / 2, 1}, 0);
        // `sections`, `sectionRefs` and the view's boxes grow together, so index k means the same
        // section in all three. The pager is given the last two.
        sections.push_back(s);
        sectionRefs.emplace_back(s);
        const Vec2 lo = s->transform.position().xy() - Vec2(kMapWidth / 2, 0);
        // The last section reaches above its picture: the bar along the top of the screen
        // covers that much, and the last levels scroll out from under it. A mirrored copy of
        // the ground fills the view there without a seam.
        const bool last = k + 1 == sectionCount;
        if (last)
            AddPicture(world, s, "GroundAbove",
                       "map_section_" + std::to_string(k % art::kMapGroundKinds),
                       {0, kSectionHeight * 1.5f, 1}, 0)
                ->GetComponent<SpriteRenderer>()
                ->flipY = true;
        view->sectionBoxes.push_back(MapBounds::FromMinMax(
            lo, lo + Vec2(kMapWidth, kSectionHeight + (last ? kTopRoom : 0))));
    }

    // Markers, the path through their pivots, then what grows beside it.
    for (int n = 1; n <= map->Count; ++n) {
        GameObject* section = sections[static_cast<size_t>((n - 1) / kLevelsPerSection)];
        GameObject* m = world.Instantiate(map->MapLevelPrefab, section);
        // If there is no marker to be had, the path ends here. The stones and plants go by the
        // waypoints actually added, not by map->Count.
        if (!m) break;
        m->name = "Level" + std::to_string(n);
        // MapLevelPosition counts from the map's root, so the section's own offset is taken off:
        // the first level of section 1 is at kSectionHeight + 2.0 there and at 2.0 within its
        // section.
        m->transform.localPosition = MapLevelPosition(n) - section->transform.localPosition;
        auto* level = m->GetComponent<MapLevel>();
        // The marker came out of its template inactive. Number, pivot and star style are set
        // before SetActive(true), so it wakes with its final values.
        level->Number = n;
        level->PathPivot = section->transform.position() + m->transform.localPosition;
        level->UpdateStarsType(map->StarsType);
        // Level n becomes waypoint n - 1; LayPath counts on this when it derives the section from
        // the index.
        path->Waypoints.push_back(level->PathPivot);
        m->SetActive(true);
    }
    // Waits for the last marker, since a stretch needs both of its ends.
    LayPath(world, *path, sections);
    for (int k = 0; k < sectionCount; ++k)
        Decorate(world, sections[size_t(k)], k, *path);

    // The character and the camera that follows the player's finger.
    GameObject* character = world.Instantiate(map->CharacterPrefab, root);
    if (character) {
        map->WaypointsMover = character->GetComponent<WaypointsMover>();
        map->WaypointsMover->Path = path;
    }
    GameObject* cameraObj = world.CreateObject("MapCamera", root);
    auto* camera = cameraObj->AddComponent<MapCamera>();
    // The whole picture until the scroller chooses the sections to show.
    camera->Bounds = MapBounds::FromMinMax(
        {-kMapWidth / 2, 0},
        {kMapWidth / 2, std::max(1, sectionCount) * kSectionHeight + kTopRoom});
    map->MapCamera = camera;
    view->mapCamera = camera;

    // Comes after the boxes are filled and the camera is set in both map and view, as the pager
    // receives all of them.
    BuildMapPager(world, *map, sectionRefs, *view);

    // From here the order counts: the map wakes, the markers are refreshed, the character goes to
    // the last unlocked level, and the camera then moves to where the character stands.
    root->SetActive(true);
    LevelsMap::UpdateMapLevels();
    LevelsMap::PlaceCharacterToLastUnlockedLevel();
    map->IsGenerated = true;
    LevelsMap::SetCameraToCharacter();
    return map;
}

}  // namespace vo::screens
