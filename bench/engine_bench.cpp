// Cost of the engine's frame: a world of 500 updating objects and 100 waiting tasks, the start and
// resumption of a task, and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace vo;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += Time::deltaTime() * 90;
        transform().localRotation = angle;
    }
};

struct Waiter : Component {
    int wakes = 0;
    Task Loop(float seconds) {
        for (;;) {
            co_await WaitForSeconds{seconds};
            ++wakes;
        }
    }
    Task Once() { co_await NextFrame{}; }
    Task Nothing() { co_return; }
};

void BuildWorld(HeadlessPlatform& hp) {
    for (int i = 0; i < 500; ++i)
        hp.world.CreateObject("spinner")->AddComponent<Spinner>();
    auto* w = hp.world.CreateObject("waiters")->AddComponent<Waiter>();
    for (int i = 0; i < 100; ++i)
        w->Loop(0.1f + 0.01f * static_cast<float>(i));
    for (int i = 0; i < 120; ++i)
        hp.Step();  // warm up: every list has its capacity
}

void BM_Frame500Objects100Tasks(benchmark::State& state) {
    HeadlessPlatform hp;
    BuildWorld(hp);
    state.SetItemsProcessed(bench::StepCountingAllocs(state, [&hp] { hp.Step(); }));
}
BENCHMARK(BM_Frame500Objects100Tasks);

void BM_TaskStartToFirstWait(benchmark::State& state) {
    HeadlessPlatform hp;
    auto* w = hp.world.CreateObject("w")->AddComponent<Waiter>();
    long n = 0;
    for (auto _ : state) {
        Task t = w->Once();
        benchmark::DoNotOptimize(t);
        if (++n % 1000 == 0) {
            state.PauseTiming();
            hp.Step();  // let them finish so the slot table stays small
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TaskStartToFirstWait);

void BM_TaskStartAndFinishEagerly(benchmark::State& state) {
    HeadlessPlatform hp;
    auto* w = hp.world.CreateObject("w")->AddComponent<Waiter>();
    for (auto _ : state)
        benchmark::DoNotOptimize(w->Nothing());
}
BENCHMARK(BM_TaskStartAndFinishEagerly);

void BM_TaskResumption(benchmark::State& state) {
    // 1000 tasks that wake every frame: the cost per frame divided by 1000 is one resumption.
    HeadlessPlatform hp;
    struct Ticker : Component {
        long ticks = 0;
        Task Tick() {
            for (;;) {
                co_await NextFrame{};
                ++ticks;
            }
        }
    };
    auto* t = hp.world.CreateObject("t")->AddComponent<Ticker>();
    for (int i = 0; i < 1000; ++i)
        t->Tick();
    hp.Step();
    for (auto _ : state)
        hp.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TaskResumption);

}  // namespace

BENCHMARK_MAIN();
