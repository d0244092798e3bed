#pragma once

#include "DocumentTestSupport.h"

#include "cmn/logging/Handler.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"
#include "rip/adjust/ClColorAdjustControlers.h"
#include "rip/adjust/ColorReplaceControlers.h"
#include "rip/adjust/CutControlers.h"
#include "rip/adjust/SpColorAdjustControlers.h"
#include "rip/adjust/SpecialColorAdjustControlers.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/logging/AppLogger.h"
#include "rip/properties/XmlEdit.h"

#include <QDir>

// A record or array held by reference, as the edit document keeps them.
template <class V>
std::shared_ptr<V> shared(V v)
{
    return std::make_shared<V>(std::move(v));
}

// Edit documents bound to printer 1, whose adjustment-set stores lie under the test folder, the
// input profiles "sRGB Work" (code 3) and "Coated CMYK" (code 5), and the warning records of
// the application log.
class EditTest : public DocumentTest {
protected:
    static constexpr int PRINTER = 1;

    class Warnings final : public cmn::Handler {
    public:
        void publish(const cmn::LogRecord& record) override
        {
            if (record.getLevel() == cmn::Level::WARNING) records.append(record);
        }
        void flush() override {}
        void close() override {}
        // The records of that pattern.
        QList<cmn::LogRecord> of(const char* pattern) const
        {
            QList<cmn::LogRecord> l;
            for (const cmn::LogRecord& r : records)
                if (r.getMessage() == QLatin1String(pattern)) l.append(r);
            return l;
        }
        QList<cmn::LogRecord> records;
    };

    void SetUp() override
    {
        DocumentTest::SetUp();
        rip::RgbProfileControler::getInstance().setProfiles({{3, "sRGB Work"}});
        rip::CmykProfileControler::getInstance().setProfiles({{5, "Coated CMYK"}});
        rip::RgbProfileControler::getInstance().setProfileFolder(folder("Profile/Input"));
        rip::CmykProfileControler::getInstance().setProfileFolder(folder("Profile/Input"));
        rip::ClColorAdjustControlers::getInstance().setControler(
            PRINTER, std::make_shared<rip::ClColorAdjustControler>(folder("Adjust/Color/010201")));
        rip::SpColorAdjustControlers::getInstance().setControler(
            PRINTER, std::make_shared<rip::SpColorAdjustControler>(folder("Adjust/Separation/010201")));
        rip::ColorReplaceControlers::getInstance().setControler(
            PRINTER, std::make_shared<rip::ColorReplaceControler>(folder("Adjust/Replace/010201")));
        rip::SpecialColorAdjustControlers::getInstance().setControler(
            PRINTER, std::make_shared<rip::SpecialColorAdjustControler>(folder("Adjust/SpecialColor/010201")));
        rip::CutControlers::getInstance().setControler(
            PRINTER, std::make_shared<rip::CutControler>(folder("Adjust/Cut/010201")));
        i_log = rip::AppLogger::getLogger();
        ASSERT_TRUE(i_log);
        i_level = i_log->getLevel();
        i_log->setLevel(cmn::Level::ALL);
        i_log->addHandler(i_warnings);
    }

    void TearDown() override
    {
        i_log->removeHandler(i_warnings);
        i_log->setLevel(i_level);
        rip::RgbProfileControler::getInstance().setProfiles({});
        rip::CmykProfileControler::getInstance().setProfiles({});
        rip::ClColorAdjustControlers::getInstance().setControler(PRINTER, nullptr);
        rip::SpColorAdjustControlers::getInstance().setControler(PRINTER, nullptr);
        rip::ColorReplaceControlers::getInstance().setControler(PRINTER, nullptr);
        rip::SpecialColorAdjustControlers::getInstance().setControler(PRINTER, nullptr);
        rip::CutControlers::getInstance().setControler(PRINTER, nullptr);
    }

    // A folder below the test folder (its path; the folder is not made).
    QString folder(const QString& relative) const { return QDir::cleanPath(i_dir.filePath(relative)); }

    // A new document as the persistence layer makes one: bound, defaults filled.
    static std::shared_ptr<rip::XmlEdit> newEdit(int printer = PRINTER)
    {
        auto e = std::make_shared<rip::XmlEdit>();
        e->setPrinter(printer);
        e->setDefaults();
        return e;
    }

    std::shared_ptr<cmn::Logger> i_log;
    std::optional<cmn::Level> i_level;
    std::shared_ptr<Warnings> i_warnings = std::make_shared<Warnings>();
};
