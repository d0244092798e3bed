#pragma once

// A temporary installation with the profile database built from the seed (see
// ProfileDbFixture), printers 1 and 2 of model 010201 (the profiles RS1300_..._v2 1011 and
// RS1300_..._v3 1012, the separation profile 5011) and printer 3 of model 013301 (RT1620, whose
// version 3 profile 1082 has the special inksets 1 to 4), fresh adjustment-set registries, and
// helpers for the set files.

#include "AdjustStoreScope.h"

#include "rip/db/ProfileDbFixture.h"

#include "cmn/util/SortedProperties.h"
#include "rip/db/DeviceProfile.h"
#include "rip/properties/AbTextProperty.h"

#include <QDir>
#include <QFileInfo>

namespace adjusttest {

inline const QString MODEL_RS = QStringLiteral("010201");
inline const QString MODEL_RT = QStringLiteral("013301");
inline const QString RS_V2 = QStringLiteral("RS1300_GlossyVinyl_720x720_v2.icc");
inline const QString RS_V3 = QStringLiteral("RS1300_Banner_720x1440_v3.icc");
inline const QString RS_SEP = QStringLiteral("RS1300_Sep_GlossyVinyl_720x720_v2.icc");
inline const QString RT_V3 = QStringLiteral("RT1620_MatteVinyl_720x1440_v3.icc");

class AdjustFixture : public dbtest::ProfileDbFixture {
protected:
    void SetUp() override
    {
        ProfileDbFixture::SetUp();
        disposeStores();
        printer(1, MODEL_RS);
        printer(2, MODEL_RS);
        printer(3, MODEL_RT);
    }

    void TearDown() override
    {
        disposeStores();
        ProfileDbFixture::TearDown();
    }

    // A store folder of the installation, e.g. store("Cut", "010201").
    QString store(const QString& kind, const QString& model = MODEL_RS) const
    {
        return i_root + QStringLiteral("/Adjust/") + kind + u'/' + model;
    }

    static bool write(const QString& path, const QByteArray& text) { return testsupport::writeFile(path, text); }
    static QByteArray read(const QString& path) { return testsupport::readFile(path); }
    static bool exists(const QString& path) { return QFileInfo::exists(path); }

    // The table of a file as it is on disk.
    static QMap<QString, QString> table(const QString& path)
    {
        cmn::SortedProperties p;
        p.loadFile(path);
        return p.entries();
    }

    // The profile of a code as the colour (separation) controller of printer 1 or 3 has it.
    std::shared_ptr<rip::DeviceProfile> colourProfile(qint32 code, int printerNo = 1)
    {
        return rip::ClProfileControlers::getInstance().getControler(printerNo)->getProfileInfo(std::optional<qint32>(code));
    }
    std::shared_ptr<rip::DeviceProfile> separationProfile(qint32 code, int printerNo = 1)
    {
        return rip::SpProfileControlers::getInstance().getControler(printerNo)->getProfileInfo(std::optional<qint32>(code));
    }

    // The texts of the messages shown and of the questions asked so far.
    QStringList shown() const
    {
        QStringList texts;
        for (const auto& e : i_presenter->messages())
            texts << e.text;
        return texts;
    }
    QStringList asked() const
    {
        QStringList texts;
        for (const auto& e : i_presenter->questions())
            texts << e.text;
        return texts;
    }

    static QString msg(const char* key) { return rip::MsgLocalizer::getInstance().getString(QString::fromLatin1(key)); }
    static QString msg(const char* key, const QVariant& a1)
    {
        return rip::MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(key), a1);
    }
};

} // namespace adjusttest
