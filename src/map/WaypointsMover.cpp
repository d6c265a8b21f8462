/*
 * Moves its own transform through the waypoints between two positions, stepping _nextInd by one
 * until it equals _finishInd. Move sets up the walk, Update advances it by frame time, and a step
 * that completes its segment calls TakeNextWaypoint to aim at the next or end the walk. On a
 * curved path PrepareCurve must follow each change of _nextInd, since it derives the curve and its
 * duration from it.
 */
#include "map/WaypointsMover.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace vo {

namespace {

// The remainder of a negative number is negative in C++, so n is added: for n = 5, -1 gives 4.
int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

}  // namespace

bool WaypointsMover::curved() const {
    return Path && Path->IsCurved;
}

void WaypointsMover::Start() {
    if (curved()) {
        _splineCurve = std::make_unique<SplineCurve>();
        PrepareCurve();
    }
}

void WaypointsMover::Move(Vec3 from, Vec3 to, std::function<void()> finishedAction) {
    if (_isRunning) return;
    vo::Path* path = Path.Get();
    const int fromInd = path ? path->IndexOf(from) : -1;
    const int toInd = path ? path->IndexOf(to) : -1;
    if (fromInd < 0 || toInd < 0) {
        Debug::Log("Can't walk between points that are not on the path.");
        return;
    }
    _finishedAction = std::move(finishedAction);
    _nextInd = fromInd;
    _finishInd = toInd;
    _isForwardDirection = _finishInd > _nextInd;
    transform().SetPosition(path->Waypoints[static_cast<size_t>(fromInd)]);
    // Set before TakeNextWaypoint, which clears it again at once when both ends are the same
    // waypoint; the action then runs inside this call.
    _isRunning = true;
    if (curved() && !_splineCurve) _splineCurve = std::make_unique<SplineCurve>();
    TakeNextWaypoint();
}

void WaypointsMover::TakeNextWaypoint() {
    if (_nextInd == _finishInd) {
        // Cleared before the action runs, because Move ignores calls while a walk is under way.
        _isRunning = false;
        if (curved()) PrepareCurve();
        Finish();
        return;
    }
    _nextInd += _isForwardDirection ? 1 : -1;
    if (curved()) PrepareCurve();
}

void WaypointsMover::Finish() {
    // The action may start the next walk, so it is taken out first.
    auto action = std::move(_finishedAction);
    _finishedAction = nullptr;
    if (action) action();
}

void WaypointsMover::PrepareCurve() {
    vo::Path* path = Path.Get();
    if (!path || !_splineCurve) return;
    const int n = path->count();
    if (n == 0) return;
    const int base = _isForwardDirection ? Wrap(_nextInd - 1, n) : Wrap(_nextInd + 1, n);
    const auto idx = path->GetSplinePointIndexes(base, _isForwardDirection);
    auto at = [&](int i) { return path->Waypoints[static_cast<size_t>(i)].xy(); };
    _splineCurve->ApplyPoints(at(idx[0]), at(idx[1]), at(idx[2]), at(idx[3]));
    // GetLength measures from an index to the one after it. Forward from 2 to 3 it needs index 2;
    // backward from 3 to 2 it also needs 2, which is _nextInd itself.
    const int s = _isForwardDirection ? Wrap(_nextInd - 1, n) : Wrap(_nextInd, n);
    // A standing mover or a zero-length segment has no duration: the segment is done at once.
    _partTime = Speed > 0 ? path->GetLength(s) / Speed : 0;
}

void WaypointsMover::Update() {
    if (!_isRunning) return;
    const float dt = Time::deltaTime();
    if (curved())
        CurvedStep(dt);
    else
        StraightStep(dt);
}

void WaypointsMover::StraightStep(float dt) {
    vo::Path* path = Path.Get();
    if (!path || _nextInd < 0 || _nextInd >= path->count()) {
        _isRunning = false;
        return;
    }
    const Vec3 target = path->Waypoints[static_cast<size_t>(_nextInd)];
    const Vec3 position = transform().position();
    const Vec3 toTarget = target - position;
    const float distance = toTarget.Length();
    const Vec3 direction = distance > 0 ? toTarget / distance : Vec3::Zero();
    const Vec3 candidate = position + direction * (Speed * dt);
    // A step that would reach or pass the waypoint lands on it instead, and the unused part of the
    // step is dropped.
    if (Speed > 0 && distance > Distance(position, candidate)) {
        transform().SetPosition(candidate);
    } else {
        transform().SetPosition(target);
        TakeNextWaypoint();
    }
}

void WaypointsMover::CurvedStep(float dt) {
    if (!_splineCurve) return;
    // _splineT is progress along the segment from 0 to 1: with a duration of 2 s, a frame of 0.1 s
    // adds 0.05.
    if (_partTime > 0 && std::isfinite(_partTime))
        _splineT += dt / _partTime;
    else
        _splineT = 2;  // nothing to walk on this segment
    if (_splineT > 1) {
        _splineT = 0;
        TakeNextWaypoint();
        return;
    }
    const Vec2 p = _splineCurve->GetPoint(_splineT);
    transform().SetPosition({p.x, p.y, 0});
}

}  // namespace vo
