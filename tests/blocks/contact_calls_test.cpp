/*
 * Drops bodies through a zone that lights a lamp while the one it names is inside, first as a
 * one-time zone and then as a repeating one. The Stranger falls first and must leave it dark.
 */
#include "blocks/block_test.h"

namespace {

using ContactCallsTest = BlockTest;

TEST_F(ContactCallsTest, OnlyTheNamedObjectCountsAndOnlyOnceUnlessItRepeats) {
    for (const bool repeats : {false, true}) {
        SCOPED_TRACE(repeats);
        Restart();
        Play(fmt::format(R"(
- {{name: Ball, use: test/faller, at: [10, 20]}}
- {{name: Stranger, use: test/faller, at: [-2, 6]}}
- {{name: Lamp, active: false}}
- {{use: zone, at: [0, 4], size: [8, 2, 2],
   ContactCalls: {{with: Ball, repeats: {}, whenEnters: {{show: Lamp}}, whenLeaves: {{hide: Lamp}}}}}}
)",
                         repeats));
        const auto isLit = [] { return Find("Lamp")->IsActive(); };
        EXPECT_FALSE(RunUntil(isLit, 1.5f));

        // The Ball drops twice. Without repeats the expected values are true and then false.
        for (const bool lights : {true, repeats}) {
            Find("Ball")->SetPosition({2, 7, 0});
            // Clears the speed of the last fall.
            Find<RigidBody>("Ball")->Halt();
            EXPECT_EQ(RunUntil(isLit, 1.5f), lights);
            RunSeconds(1.5f);
            EXPECT_FALSE(isLit());
        }
    }
}

}  // namespace
