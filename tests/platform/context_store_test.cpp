// The world's context store and the class-wide values kept in it: each world has its own, a new
// world starts with the defaults, and the values read and write like the statics they replace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/World.h"

namespace vo::test {

namespace {

// ClassState holds the values with their defaults, and each public ClassWide member is a constexpr
// handle naming one of them by member pointer. A handle keeps no value itself, so what
// Keeper::count yields depends on which world is current.
class Keeper {
    struct ClassState {
        Keeper* THIS = nullptr;
        int count = 0;
        std::string text = "start";
        Event<int> changed;
    };

  public:
    static constexpr ClassWide<&ClassState::THIS> THIS{};
    static constexpr ClassWide<&ClassState::count> count{};
    static constexpr ClassWide<&ClassState::text> text{};
    static constexpr ClassWide<&ClassState::changed> changed{};
};

// Tallies constructions and destructions in process-wide statics, so a test must zero them first.
// An implicit copy would raise gone but not made and upset the balance.
struct Counted {
    explicit Counted(int v = 7) : value(v) { ++made; }
    ~Counted() { ++gone; }
    int value;
    static inline int made = 0, gone = 0;
};

}  // namespace

TEST(ContextStore, SlotsAreMadeOnFirstUseReplacedByEmplaceAndFreedWithTheWorld) {
    Counted::made = Counted::gone = 0;
    {
        World w;
        // find only looks and leaves the slot empty, while get below fills it with the default 7.
        EXPECT_EQ(w.ctx().find<Counted>(), nullptr);
        EXPECT_EQ(w.ctx().get<Counted>().value, 7);
        EXPECT_TRUE(w.ctx().contains<Counted>());
        EXPECT_EQ(&w.ctx().get<Counted>(), w.ctx().find<Counted>()) << "one slot a type";
        EXPECT_EQ(w.ctx().emplace<Counted>(3).value, 3);
        EXPECT_EQ(w.ctx().get<Counted>().value, 3);
        // The 7 made by get is gone and the 3 is still alive; it goes when the scope closes,
        // before the totals are compared.
        EXPECT_EQ(Counted::gone, 1) << "the replaced value is freed";
    }
    EXPECT_EQ(Counted::made, Counted::gone) << "the world frees what its slots hold";
}

TEST(ClassWide, ReadsAndWritesLikeAStaticOfTheCurrentWorld) {
    World first;
    Keeper k;
    Keeper::THIS = &k;
    Keeper::count += 2;
    ++Keeper::count;
    Keeper::text = "first";
    int heard = 0;
    const uint32_t token = Keeper::changed.Add([&](int v) { heard += v; });
    Keeper::changed.Invoke(5);
    EXPECT_EQ(heard, 5);
    EXPECT_TRUE(Keeper::THIS == &k);
    EXPECT_EQ(Keeper::count, 3);
    EXPECT_EQ(Keeper::text, "first");
    EXPECT_EQ(Keeper::text.substr(0, 3), "fir");
    // Binding to int& reaches the stored value, so the write of 10 shows through the handle.
    int& held = Keeper::count;
    held = 10;
    EXPECT_EQ(Keeper::count, 10) << "a reference is to the world's value";

    {
        World second;  // current from here, until it is gone
        EXPECT_FALSE(Keeper::THIS);
        EXPECT_EQ(Keeper::count, 0);
        EXPECT_EQ(Keeper::text, "start");
        EXPECT_TRUE(Keeper::changed.empty());
        Keeper::count = 99;
        Keeper::changed.Invoke(1);
        EXPECT_EQ(heard, 5) << "the first world's listener is not called from the second";
    }
    // Named explicitly before first's values are read again, as second was the current world until
    // its scope ended.
    first.MakeCurrent();
    EXPECT_EQ(Keeper::count, 10) << "the second world wrote its own";
    EXPECT_EQ(Keeper::text, "first");
    Keeper::changed.Remove(token);
    EXPECT_TRUE(Keeper::changed.empty());
}

TEST(ClassWide, WorldsOnThreadsKeepTheirOwnValues) {
    // Sized up front so each thread writes only its own element; -1 tells a thread that never
    // wrote from thread 0, whose result is 0.
    std::vector<int> seen(4, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &seen] {
            // Each thread's own world is current for that thread alone, so the unlocked writes to
            // Keeper::count don't meet: t = 3 ends at 3000 whatever the others do.
            World w;
            for (int i = 0; i <= t * 1000; ++i)
                Keeper::count = i;
            seen[t] = Keeper::count;
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(seen, (std::vector<int>{0, 1000, 2000, 3000}));
}

}  // namespace vo::test
