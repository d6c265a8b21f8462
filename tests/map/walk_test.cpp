// The character's walk: straight and curved paths, both directions, the curve's control points
// and timing, and the map's teleport and walk modes.
#include <gtest/gtest.h>

#include <vector>

#include "map/Path.h"
#include "map/SplineCurve.h"
#include "map/WaypointsMover.h"
#include "map_fixture.h"

namespace vo::test {

namespace {

// A path of waypoints and a walker on it, without a map.
struct Walk {
    HeadlessPlatform hp;
    Path* path;
    WaypointsMover* mover;
    std::vector<Vec3> trail;  // the walker's position after every frame
    int arrivals = 0;

    // Builds path and walker directly in the world, then runs one frame before any walk begins;
    // that frame is the 1/60 s which the timing checks add to the walking time.
    Walk(std::vector<Vec3> points, bool curved, float speed = 4) {
        path = hp.world.CreateObject("Path")->AddComponent<Path>();
        path->Waypoints = std::move(points);
        path->IsCurved = curved;
        mover = hp.world.CreateObject("Walker")->AddComponent<WaypointsMover>();
        mover->Path = path;
        mover->Speed = speed;
        hp.Step();
    }
    Vec3 W(int i) const { return path->Waypoints[static_cast<size_t>(i)]; }
    // Move takes positions, not indexes, so both ends are read back from the path. The callback
    // holds this Walk's address, so the Walk must stay in place until the walk ends.
    void Go(int from, int to) {
        mover->Move(W(from), W(to), [this] { ++arrivals; });
    }
    // The condition doubles as the recorder: each check stores the position before asking whether
    // the walk is over, so the trail includes the point of arrival.
    bool Finish(double limit = 20) {
        return hp.RunUntil(
            [&] {
                trail.push_back(mover->transform().position());
                return !mover->isRunning();
            },
            limit);
    }
    // With an empty trail the result stays at 1e9, so a walk that recorded nothing fails the
    // nearness checks.
    float Closest(Vec3 p) const {
        float best = 1e9f;
        for (Vec3 q : trail)
            best = std::min(best, Distance(p, q));
        return best;
    }
};

// An L-shaped walk with a bend in the middle:  0 ── 1
//                                                   │
//                                                   2 ── 3
const std::vector<Vec3> kBend = {{0, 0, 0}, {2, 0, 0}, {2, -3, 0}, {5, -3, 0}};

}  // namespace

TEST(WalkTest, AStraightWalkPassesExactlyThroughEachWaypointAndEndsOnTheLast) {
    Walk w(kBend, false);
    w.Go(0, 3);
    ASSERT_TRUE(w.Finish());
    EXPECT_EQ(w.arrivals, 1);
    for (int i : {1, 2})
        EXPECT_EQ(w.Closest(w.W(i)), 0.f) << "waypoint " << i;
    EXPECT_EQ(w.mover->transform().position(), w.W(3));
    // 8 units at 4 a second, give or take the frame lost at each waypoint.
    EXPECT_NEAR(w.hp.world.time.time, 1.f / 60 + 2.0, 4.0 / 60);

    // Waypoint 2 was already passed on the way out; without clearing, the old trail would satisfy
    // the check for the way back.
    w.trail.clear();
    w.Go(3, 0);  // and back, toward lower indexes
    ASSERT_TRUE(w.Finish());
    EXPECT_EQ(w.arrivals, 2);
    EXPECT_EQ(w.Closest(w.W(2)), 0.f);
    EXPECT_EQ(w.mover->transform().position(), w.W(0));
}

TEST(WalkTest, AWalkToItsOwnWaypointEndsAtOnceAndAWalkDuringAWalkIsDropped) {
    Walk w(kBend, true);
    w.Go(2, 2);
    EXPECT_EQ(w.arrivals, 1) << "inside the call";
    EXPECT_FALSE(w.mover->isRunning());

    bool droppedRan = false;
    w.Go(0, 3);
    // The second request changes neither the target, still index 3, nor the callback: arrivals
    // reaches 2 comes from the walk to itself and the walk from 0 to 3.
    w.mover->Move(w.W(3), w.W(0), [&] { droppedRan = true; });
    EXPECT_EQ(w.mover->_finishInd, 3);
    ASSERT_TRUE(w.Finish());
    EXPECT_EQ(w.arrivals, 2);
    EXPECT_FALSE(droppedRan);

    // The start (9, 9, 0) matches no waypoint, so the request is logged and no walk starts.
    w.mover->Move({9, 9, 0}, w.W(0), [&] { droppedRan = true; });
    EXPECT_FALSE(w.mover->isRunning());
    EXPECT_TRUE(w.hp.world.log.Contains("Can't walk between points that are not on the path."));
}

TEST(WalkTest, TheCurveRunsThroughItsWaypoints) {
    // The parameter runs from the second point at 0 to the third at 1; the outer two points only
    // shape the bend.
    EXPECT_EQ(SplineCurve::GetPoint({0, 0}, {1, 1}, {3, 0}, {4, 2}, 0), Vec2(1, 1));
    EXPECT_EQ(SplineCurve::GetPoint({0, 0}, {1, 1}, {3, 0}, {4, 2}, 1), Vec2(3, 0));
    const Vec2 mid = SplineCurve::GetPoint({0, 0}, {1, 0}, {2, 0}, {3, 0}, 0.5f);
    EXPECT_NEAR(mid.x, 1.5f, 1e-6f);  // evenly spaced points give an even line
    EXPECT_NEAR(mid.y, 0.f, 1e-6f);

    Walk w(kBend, true);
    // Eleven points with both waypoints included, which makes ten steps for the segment from 1 to
    // 2.
    const std::vector<Vec3> drawn = w.path->GetDivededPoints(1);
    ASSERT_EQ(drawn.size(), 11u);
    EXPECT_EQ(drawn.front(), w.W(1));
    EXPECT_EQ(drawn.back(), w.W(2));

    w.Go(0, 3);
    ASSERT_TRUE(w.Finish());
    // Placed on the curve each frame: never further from a waypoint than one frame's walk, and
    // never snapped onto the last one.
    const float step = 4.f / 60 * 1.6f;
    // The bound is 4 / 60 * 1.6, about 0.107 units. A segment is timed by its straight chord, so
    // on a longer curve the walker covers more than speed / 60 in a frame.
    for (int i : {1, 2, 3})
        EXPECT_LT(w.Closest(w.W(i)), step) << "waypoint " << i;
}

TEST(WalkTest, ControlPointsAndSegmentTimesFollowTheDirection) {
    Walk w({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {4, 2, 0}, {4, 3, 0}}, true, 2);
    using Idx = std::array<int, 4>;
    // The four indexes are the one before the start, the start, and the next two in walking
    // direction, each held within 0 to 4. From 4 forward, 3, 4, 5, 6 becomes 3, 4, 4, 4.
    EXPECT_EQ(w.path->GetSplinePointIndexes(2, true), (Idx{1, 2, 3, 4}));
    EXPECT_EQ(w.path->GetSplinePointIndexes(3, false), (Idx{4, 3, 2, 1}));
    EXPECT_EQ(w.path->GetSplinePointIndexes(0, true), (Idx{0, 0, 1, 2}));
    EXPECT_EQ(w.path->GetSplinePointIndexes(4, true), (Idx{3, 4, 4, 4}));
    EXPECT_EQ(w.path->GetSplinePointIndexes(1, false), (Idx{2, 1, 0, 0}));
    // GetLength(i) measures from waypoint i to the next: (1, 2) to (4, 2) is 3. The closing
    // stretch from (4, 3) to (0, 0) is 5, yet the total 1 + 2 + 3 + 1 = 7 leaves it out.
    EXPECT_FLOAT_EQ(w.path->GetLength(2), 3);
    EXPECT_FLOAT_EQ(w.path->GetLength(4), 5) << "the last wraps to the first";
    EXPECT_FLOAT_EQ(w.path->GetLength(), 7);

    // Walking down from 3: the first segment leaves 3 for 2, timed by the chord between them.
    w.Go(3, 0);
    EXPECT_EQ(w.mover->_nextInd, 2);
    EXPECT_FALSE(w.mover->_isForwardDirection);
    EXPECT_FLOAT_EQ(w.mover->_partTime, 3.f / 2);
    // Control points come from indexes 4, 3, 2, 1, so slot 1 holds waypoint 3, where the walk
    // starts, and slot 3 holds waypoint 1.
    EXPECT_EQ(w.mover->_splineCurve->_points[1], Vec2(4, 2));
    EXPECT_EQ(w.mover->_splineCurve->_points[3], Vec2(1, 0));
    ASSERT_TRUE(w.Finish());
    EXPECT_NEAR(w.hp.world.time.time, 1.f / 60 + (3 + 2 + 1) / 2.f, 4.0 / 60);
}

TEST(WalkTest, AWalkerThatCannotMoveStillArrives) {
    for (bool curved : {false, true}) {
        // At speed 0, length divided by speed gives no finite segment time, yet the walk must end
        // within one second and call back once.
        Walk w(kBend, curved, 0);
        w.Go(0, 3);
        EXPECT_TRUE(w.Finish(1)) << (curved ? "curved" : "straight");
        EXPECT_EQ(w.arrivals, 1);
    }
}

TEST(WalkTest, TeleportModePutsTheCharacterOnTheMarkerAndSwitchesScreenWhenAsked) {
    MapDevice d(12, StoredStars("1 1 1"));
    bool mainBuilt = false;
    d.world().RegisterScreen("main", [&](World&) { mainBuilt = true; });
    d.Build();
    d.map->TranslationType = TranslationType::Teleportation;
    std::vector<int> reached;
    LevelsMap::LevelReached.Add([&](Object* sender, const LevelReachedEventArgs& e) {
        EXPECT_EQ(sender, d.map);
        reached.push_back(e.Number);
    });

    // No frame runs between the call and the checks: the event, the character's position and its
    // level must all be updated before GoToLevel returns.
    LevelsMap::GoToLevel(2);
    EXPECT_EQ(reached, std::vector<int>{2});
    EXPECT_EQ(d.Mover()->transform().position(), d.Marker(2)->PathPivot);
    EXPECT_EQ(d.map->CharacterLevel->Number, 2);

    LevelsMap::GoToLevel(6);
    EXPECT_TRUE(d.world().log.Contains("Can't jump to locked level number 6."));
    EXPECT_EQ(d.map->CharacterLevel->Number, 2);
    LevelsMap::GoToLevel(40);
    EXPECT_EQ(d.map->CharacterLevel->Number, 2) << "no such marker";

    d.Marker(1)->ScreenName = "main";
    LevelsMap::GoToLevel(1);
    // The screen is only expected after one more frame. The final list {2, 1} also shows that the
    // refused requests for 6 and 40 raised no event.
    d.hp->Step();
    EXPECT_TRUE(mainBuilt);
    EXPECT_EQ(reached, (std::vector<int>{2, 1}));
}

}  // namespace vo::test
