#pragma once

#include "DocumentTestSupport.h"

#include "cmn/logging/Handler.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlStores.h"

#include <QDir>
#include <QMap>

// A record or array held by reference, as the edit document keeps them.
template <class V>
std::shared_ptr<V> shared(V v)
{
    return std::make_shared<V>(std::move(v));
}

// The input profiles an edit document finds, by code, names found ignoring case as the profile
// database finds them; no set of any store exists.
class EditStores final : public rip::IfXmlStores {
public:
    std::optional<qint32> getProfileCode(Profile profile, const QString& name) const override
    {
        const QMap<qint32, QString>& known = of(profile);
        for (auto it = known.begin(); it != known.end(); ++it)
            if (it.value().compare(name, Qt::CaseInsensitive) == 0) return it.key();
        return std::nullopt;
    }
    QString getProfileName(Profile profile, const std::optional<qint32>& code) const override
    {
        return code ? of(profile).value(*code) : QString();
    }
    bool isProfileInstalled(Profile profile, const QString& name) const override
    {
        return getProfileCode(profile, name).has_value();
    }
    const QMap<qint32, QString>& of(Profile profile) const { return profile == Profile::RGB ? rgb : cmyk; }

    QMap<qint32, QString> rgb;
    QMap<qint32, QString> cmyk;
};

// Edit documents bound to printer 1 that know the input profiles "sRGB Work" (code 3) and
// "Coated CMYK" (code 5) and no stores, and the warning records of the application log.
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
        i_profiles->rgb = {{3, "sRGB Work"}};
        i_profiles->cmyk = {{5, "Coated CMYK"}};
        i_installed = rip::IfXmlStores::install(i_profiles);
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
        rip::IfXmlStores::install(i_installed);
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

    std::shared_ptr<EditStores> i_profiles = std::make_shared<EditStores>();
    std::shared_ptr<const rip::IfXmlStores> i_installed;
    std::shared_ptr<cmn::Logger> i_log;
    std::optional<cmn::Level> i_level;
    std::shared_ptr<Warnings> i_warnings = std::make_shared<Warnings>();
};
