#pragma once

#include "DocumentTestSupport.h"

#include "cmn/logging/Handler.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"
#include "rip/adjust/AdjustStoreScope.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/logging/ProgramLoggers.h"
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
        // The stores of printer 1 (model 010201) under the test folder, made before a test
        // writes set files.
        i_stores = std::make_unique<adjusttest::AdjustStoreScope>(i_dir.path());
        i_stores->printers().addPrinter(PRINTER, QStringLiteral("010201"));
        ASSERT_TRUE(rip::ClColorAdjustControlers::getInstance().getControler(PRINTER));
        ASSERT_TRUE(rip::SpColorAdjustControlers::getInstance().getControler(PRINTER));
        ASSERT_TRUE(rip::ColorReplaceControlers::getInstance().getControler(PRINTER));
        ASSERT_TRUE(rip::SpecialColorAdjustControlers::getInstance().getControler(PRINTER));
        ASSERT_TRUE(rip::CutControlers::getInstance().getControler(PRINTER));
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
        i_stores.reset();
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

    std::unique_ptr<adjusttest::AdjustStoreScope> i_stores;
    std::shared_ptr<cmn::Logger> i_log;
    std::optional<cmn::Level> i_level;
    std::shared_ptr<Warnings> i_warnings = std::make_shared<Warnings>();
};
