#include "cmn/lang/Copiable.h"
#include "cmn/lang/InternalError.h"

#include <gtest/gtest.h>

using namespace cmn;

namespace {

struct Doc : public Copiable {
    int i_nValue = 0;
    void copy(Copiable* target) const override
    {
        if (!checkCopyTarget(target))
            return;
        static_cast<Doc*>(target)->i_nValue = i_nValue;
    }
};

struct OtherDoc : public Doc {};

} // namespace

TEST(CopiableTest, CopiesFromReceiverIntoTarget)
{
    Doc source;
    source.i_nValue = 4;
    Doc target;
    source.copy(&target);
    EXPECT_EQ(target.i_nValue, 4);
    EXPECT_EQ(source.i_nValue, 4);
    EXPECT_NO_THROW(source.copy(&source));
}

TEST(CopiableTest, NullOrForeignTargetIsInternalError)
{
    Doc source;
    OtherDoc other;
    try {
        source.copy(nullptr);
        FAIL();
    } catch (const InternalError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("BUG(Null copy)"));
    }
    try {
        source.copy(&other);
        FAIL();
    } catch (const InternalError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("BUG(Different copy)"));
    }
}
