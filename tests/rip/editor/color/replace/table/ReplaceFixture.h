#pragma once

// A replacement set in a temporary installation (the adjustment-store fixture, printer 3 of
// model 013301, its version 3 profile 1082) whose inks are C, M, Y, K and, with the special
// ink, a fifth; helpers that record what the table panel reports.

#include "../../../../adjust/AdjustFixture.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/db/InkItem.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/PropColorReplace.h"

#include <QStringList>

namespace replacetest {

inline QString L(const char* s) { return QString::fromLatin1(s); }

class ReplaceFixture : public adjusttest::AdjustFixture
{
protected:
    void SetUp() override
    {
        AdjustFixture::SetUp();
        store = rip::ColorReplaceControlers::getInstance().getControler(3);
        ASSERT_TRUE(store);
        profile = std::make_shared<rip::DeviceProfile>(*colourProfile(1082, 3));
        profile->setProfileInks({ink(1), ink(2), ink(3), ink(4)});
    }

    static std::shared_ptr<rip::InkItem> ink(qint32 code)
    {
        return std::make_shared<rip::InkItem>(code, QStringLiteral("Ink %1").arg(code), 0);
    }
    // A new set; with special, the inks are C, M, Y, K and 140.
    std::shared_ptr<rip::PropColorReplace> newSet(bool special = false)
    {
        if (!special)
            return store->newProperty(L("Set"), profile, nullptr);
        rip::SpecialInksetItem::Inks items{std::make_shared<cmn::NameItem>(140, L("Ink 140"))};
        inkset = std::make_shared<rip::SpecialInksetItem>(12, L("Set 12"), items);
        return store->newProperty(L("Set"), profile, inkset.get());
    }

    rip::ColorReplaceControler* store = nullptr;
    std::shared_ptr<rip::DeviceProfile> profile;
    std::shared_ptr<rip::SpecialInksetItem> inkset;
};

} // namespace replacetest
