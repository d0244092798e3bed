#pragma once

// The colour-replacement editors on the real replacement store: a temporary installation with
// the seed's profile database and printer 3 of model 013301, whose profile 1082 (inks C, M, Y, K
// and the light inks 5 and 6) has the special ink sets White (15), White Clear (15, 136), Clear
// and Clear Double. A set made through the store for a profile and an ink set.

#include "rip/adjust/AdjustFixture.h"

#include "rip/adjust/ColorReplaceControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/replace/ReplaceGroup.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/ui/AbMappablePanel.h"

#include <QAbstractButton>
#include <QTest>

namespace replacetest {

inline QString L(const char* s) { return QString::fromLatin1(s); }
constexpr int PRINTER = 3;
constexpr qint32 PROFILE = 1082;

class ReplaceEditorFixture : public adjusttest::AdjustFixture {
protected:
    void SetUp() override
    {
        AdjustFixture::SetUp();
        rip::EditorControler::disposeInstance();
        store = rip::ColorReplaceControlers::getInstance().getControler(PRINTER);
        profiles = rip::ClProfileControlers::getInstance().getControler(PRINTER);
        ASSERT_NE(store, nullptr);
        ASSERT_NE(profiles, nullptr);
        profile = profiles->getProfileInfo(std::optional<qint32>(PROFILE));
        ASSERT_TRUE(profile);
    }

    void TearDown() override
    {
        rip::EditorControler::disposeInstance();
        AdjustFixture::TearDown();
    }

    std::shared_ptr<rip::SpecialInksetItem> inkset(qint32 code) const
    {
        return profile->getSpecialInksetItem(std::optional<qint32>(code));
    }
    // A new set of the profile and ink set (0: none), not saved.
    std::shared_ptr<rip::PropColorReplace> newSet(const QString& name, qint32 inksetCode = 1)
    {
        const std::shared_ptr<rip::SpecialInksetItem> set = inksetCode > 0 ? inkset(inksetCode) : nullptr;
        return store->newProperty(name, profile, set.get());
    }
    // The destination inks the editors get for an ink set: without light and clear inks.
    QList<qint32> multiInks(qint32 inksetCode = 1) const
    {
        const std::shared_ptr<rip::SpecialInksetItem> set = inksetCode > 0 ? inkset(inksetCode) : nullptr;
        return rip::ReplaceGroup::listInks(profile.get(), set.get(), {}, false, true, false);
    }

    template <class W = QWidget>
    static W* in(QWidget* panel, const QString& name)
    {
        auto* mapped = dynamic_cast<rip::AbMappablePanel*>(panel);
        return mapped != nullptr ? dynamic_cast<W*>(mapped->getComponentMapper().getComponent(name)) : nullptr;
    }
    template <class W = QWidget>
    static W* in(QWidget* panel, const char* name)
    {
        return in<W>(panel, L(name));
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    QStringList warnings() const { return shown(); }

    rip::ColorReplaceControler* store = nullptr;
    rip::AbDeviceProfileControler* profiles = nullptr;
    std::shared_ptr<rip::DeviceProfile> profile;
};

} // namespace replacetest
