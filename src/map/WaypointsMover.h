// Walks the character along the map's path from one waypoint to another, one waypoint at a
// time, in straight lines or along the path's curve, and runs an action on arrival. The mover's
// own position is the character's position.
//
//   mover->Move(from.PathPivot, to.PathPivot, [] { /* arrived */ });
#pragma once

#include <functional>
#include <memory>

#include "map/Path.h"
#include "map/SplineCurve.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

class WaypointsMover : public Component {
  public:
    int _nextInd = 0;
    int _finishInd = 0;
    std::function<void()> _finishedAction;
    std::unique_ptr<SplineCurve> _splineCurve;
    float _splineT = 0;
    float _partTime = 0;
    Vec3 _precisePosition;
    bool _isRunning = false;
    bool _isForwardDirection = false;
    Ref<vo::Path> Path;
    float Speed = 3;  // world units per second

    void Start() override;
    void Update() override;

    // Ignored while a walk is under way (its action never runs). Positions that are not
    // waypoints of the path are refused with a log line.
    void Move(Vec3 from, Vec3 to, std::function<void()> finishedAction);
    bool isRunning() const { return _isRunning; }

  private:
    void TakeNextWaypoint();
    void PrepareCurve();
    void StraightStep(float dt);
    void CurvedStep(float dt);
    bool curved() const;
    void Finish();
};

}  // namespace vo
