#pragma once

// The print-area tests: the flatbed printer and its print-area store of the job-document tests,
// the per-model classes registered, and a model's geometry made by the factory from the model's
// built-in property set.

#include "rip/properties/jobdocs/JobDocsTestSupport.h"

#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/AreaClasses.h"
#include "rip/editor/area/InfAreaFactory.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/AbPropModel.h"

#include <memory>

namespace areatest {

// A preset of the flatbed store with every key of the print area set.
struct Preset
{
    double w, h, x, y, orgX, orgY;
};

class AreaTest : public jobdocs::JobDocsTest
{
protected:
    void SetUp() override
    {
        JobDocsTest::SetUp();
        rip::AreaClasses::registerClasses();
    }

    // The geometry of a model ("040201") with its built-in largest area.
    static std::shared_ptr<rip::AbInfArea> geometry(const QString& key)
    {
        const rip::ModelItem item(key.left(4), key.mid(4, 2), QStringLiteral("M"));
        const std::shared_ptr<rip::AbPropModel> model = rip::AbPropModel::newInstance(item);
        const rip::PrinterEnv printer(item.getCode(), item.getSubCode(), QStringLiteral("00"), item.getModel(),
                                      item.getModel());
        return rip::InfAreaFactory::getInstance().create(printer, *model);
    }

    std::shared_ptr<rip::AbPropArea> preset(const Preset& p)
    {
        auto area = std::make_shared<jobdocs::TestPreset>(*areaStore, QStringLiteral("Test"));
        put(*area, p);
        return area;
    }

    static void put(rip::AbPropArea& area, const Preset& p)
    {
        area.set(QString::fromLatin1(rip::AbPropArea::AREA_SCAN), p.w);
        area.set(QString::fromLatin1(rip::AbPropArea::AREA_FEED), p.h);
        area.set(QString::fromLatin1(rip::AbPropArea::AREA_X), p.x);
        area.set(QString::fromLatin1(rip::AbPropArea::AREA_Y), p.y);
        area.set(QString::fromLatin1(rip::AbPropArea::ORG_X), p.orgX);
        area.set(QString::fromLatin1(rip::AbPropArea::ORG_Y), p.orgY);
    }

    static double get(const rip::AbPropArea& area, const char* key) { return area.getDouble(QString::fromLatin1(key)); }
};

} // namespace areatest
