/*
 * Reads the halftones of one group from the profile database into two parallel lists. Each row
 * adds one entry to both, so a position found in the code list is valid in the name list. The
 * constructor hands failures to failBuild with the group code in the message, and load turns the
 * resulting ProfileLoadException into null for callers that test instead of catching.
 */
#include "rip/db/HalftoneGroup.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/db/DbRecords.h"
#include "rip/db/ProfileDbError.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

HalftoneGroup::HalftoneGroup(std::optional<qint32> groupCode, std::shared_ptr<XmlEnv> env)
    : i_cdGroup(groupCode), i_envApp(std::move(env))
{
    try {
        if (!i_cdGroup || !i_envApp)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no group code or no environment"));
        DbRecords list;
        ProfileDbError::check(ProfileDbAccess::getInstance().enumHalftone(*i_envApp, *i_cdGroup, list), "enumHalftone");
        for (int i = 0; i < list.size(); ++i) {
            const DbRecord& row = list.getRecord(i);
            i_cdHalf_a.append(row.getInteger(QString::fromLatin1(DbRecord::HALF_TONE_CODE)));
            i_sHalf_a.append(row.getString(QString::fromLatin1(DbRecord::HALF_TONE_NAME)));
        }
    } catch (...) {
        ProfileDbError::failBuild(
            QStringLiteral("halftone group %1").arg(groupCode ? QString::number(*groupCode) : QString()));
    }
}

std::shared_ptr<HalftoneGroup> HalftoneGroup::load(std::optional<qint32> groupCode, std::shared_ptr<XmlEnv> env)
{
    try {
        return std::make_shared<HalftoneGroup>(groupCode, std::move(env));
    } catch (const ProfileLoadException&) {
        return nullptr;
    }
}

qint32 HalftoneGroup::getHalftoneCode(int index) const
{
    return index >= 0 && index < i_cdHalf_a.size() ? i_cdHalf_a.at(index) : -1;
}

QString HalftoneGroup::getHalftoneName(int code) const
{
    // indexOf gives -1 for a code that is not listed. With codes 3, 7, 7 a search for 7 gives
    // position 1, so the second name is returned.
    const qsizetype at = i_cdHalf_a.indexOf(code);
    return at < 0 ? QString() : i_sHalf_a.at(at);
}

} // namespace rip
