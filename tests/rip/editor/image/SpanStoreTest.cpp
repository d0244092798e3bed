#include "rip/editor/image/SpanStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Store = rip::SpanStore<int, 3>;

// Asks in turn; each step offers a value that the store takes only when it has none of its own
// for that span, kind, job and part.
TEST(SpanStoreTest, AValueIsWorkedOutOncePerSpanKindJobAndPart)
{
    int a = 0;
    int b = 0;
    struct Step
    {
        quint64 span;
        int kind;
        const void* job;
        Store::Part part;
        int offered;
        int expected;
    };
    const Step steps[] = {
        {1, 0, &a, {}, 10, 10},
        {1, 0, &a, {}, 99, 10},            // kept
        {1, 1, &a, {}, 11, 11},            // another kind
        {1, 0, &b, {}, 20, 20},            // another job
        {1, 0, &a, {&b, 1, 2}, 30, 30},    // a part of the job
        {1, 0, &a, {&b, 2, 1}, 31, 31},    // another part
        {1, 0, &a, {nullptr, 1, 2}, 32, 32},
        {1, 0, &a, {&b, 1, 2}, 99, 30},
        {1, 0, &a, {}, 99, 10},
        {2, 0, &a, {}, 12, 12},            // a new span works everything out again
        {2, 0, &a, {&b, 1, 2}, 33, 33},
        {2, 0, &b, {}, 21, 21},
    };
    Store store;
    for (const Step& s : steps) {
        int works = 0;
        const int got = store.get(s.span, s.kind, s.job, s.part, [&] {
            ++works;
            return s.offered;
        });
        EXPECT_EQ(got, s.expected) << "span " << s.span << " kind " << s.kind << " offered " << s.offered;
        EXPECT_EQ(works, s.offered == s.expected ? 1 : 0);
    }
}

// Work that asks the store for many other jobs makes the store grow while the asking job's
// value is being worked out; the value still lands with that job. A later span that asks for
// few jobs lets the others go and works their values out afresh.
TEST(SpanStoreTest, WorkThatAsksForOtherJobsKeepsItsOwnValue)
{
    Store store;
    int job = 0;
    std::vector<int> others(500);
    const int got = store.get(1, 2, &job, [&] {
        for (int& other : others)
            store.get(1, 0, &other, [&] { return int(&other - others.data()); });
        return 7;
    });
    EXPECT_EQ(got, 7);
    EXPECT_EQ(store.get(1, 2, &job, [] { return 99; }), 7);
    for (int i : {0, 250, 499})
        EXPECT_EQ(store.get(1, 0, &others[i], [] { return -1; }), i);

    EXPECT_EQ(store.get(2, 0, &others[3], [] { return 5; }), 5);
    EXPECT_EQ(store.get(3, 0, &others[3], [] { return 6; }), 6);
    EXPECT_EQ(store.get(3, 2, &job, [] { return 8; }), 8);
}

} // namespace
