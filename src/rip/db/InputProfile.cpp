/*
 * Loads one input profile row by its code and offers it by name, for comparison and as an XML
 * object. A record comes either from the database through the constructor, with load as the
 * variant that returns null on failure, or from the XML table, which fills a default-built object
 * with code and row.
 */
#include "rip/db/InputProfile.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/db/DbRecords.h"
#include "rip/db/ProfileDbError.h"
#include "rip/db/ProfileXml.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

InputProfile::InputProfile(std::optional<qint32> code) : AbProfileRecord(code)
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        // Both are dereferenced in the query below, so they have to be checked first.
        if (!env || !code)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no environment document or no code"));
        DbRecords list;
        ProfileDbError::check(ProfileDbAccess::getInstance().selectInputProfile(*env, *code, list), "selectInputProfile");
        i_rcrdProf = list.getRecord();
    } catch (...) {
        ProfileDbError::failBuild(QStringLiteral("input profile %1").arg(code ? QString::number(*code) : QString()));
    }
}

std::shared_ptr<InputProfile> InputProfile::load(std::optional<qint32> code)
{
    try {
        return std::make_shared<InputProfile>(code);
    } catch (const ProfileLoadException&) {
        return nullptr;
    }
}

QString InputProfile::getName() const
{
    return i_rcrdProf.getString(QString::fromLatin1(DbRecord::INPUT_PROFILE_NAME));
}

bool InputProfile::equals(const InputProfile* other) const
{
    if (other == this)
        return true;
    // Two absent codes count as equal, so two default-built records are equal when their rows are.
    return other && i_cdProf == other->i_cdProf && i_rcrdProf == other->i_rcrdProf;
}

const XmlClass& InputProfile::xmlClass() const
{
    return xmlTable();
}

const XmlTable<InputProfile>& InputProfile::xmlTable()
{
    static const XmlTable<InputProfile> t = [] {
        XmlTable<InputProfile> t(QStringLiteral("InputProfile"), false, {}, profilexml::fullName("InputProfile"));
        t.field(QStringLiteral("code"), &InputProfile::i_cdProf);
        // The row is converted in both directions by profilexml, and the reader passes on its bool
        // result.
        t.property(
            QStringLiteral("record"), [](const InputProfile& o) { return profilexml::rowToValue(o.i_rcrdProf); },
            [](InputProfile& o, const XmlValue& v) { return profilexml::rowFromValue(v, o.i_rcrdProf); });
        return t;
    }();
    return t;
}

} // namespace rip
