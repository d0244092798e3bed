/*
 * Fills the collection table with at most one name, that of the device profile, after testing that
 * its file exists in the collection folder.
 */
#include "rip/collection/ProfileColorCollectionControler.h"

#include "cmn/lang/BOOLEAN.h"
#include "rip/adjust/AbAdjustControler.h"
#include "rip/properties/AdjustText.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropColorCollection.h"

#include <QMutexLocker>

namespace rip {

std::unique_ptr<ProfileColorCollectionControler> ProfileColorCollectionControler::newInstance(const QString& profile)
{
    std::unique_ptr<ProfileColorCollectionControler> controler(new ProfileColorCollectionControler(profile));
    controler->init();
    return controler;
}

bool ProfileColorCollectionControler::_listupProperties()
{
    // Only a null profile and a failed existence test answer false; an unusable name or an absent
    // file is a valid result and leaves the table as it was.
    if (i_sProfile.isNull())
        return false;
    if (!FileOperation::isPlainName(i_sProfile))
        return true;
    const QString path = AdjustText::format(AbAdjustControler::FILE_PATTERN, i_sDirProp, QString::fromLatin1(AbTextProperty::FILE_SEPARATOR),
                                            i_sProfile, QString::fromLatin1(AbTextProperty::FILE_EXTENSION));
    cmn::BOOLEAN exists;
    if (!FileOperation::isExist(path, exists, SimpleExceptionHandler::getInstance()))
        return false;
    if (!exists.booleanValue())
        return true;
    QMutexLocker lock(&i_lock);
    i_propCol_m.clear();
    // Entered without an object; getProperty() takes the null as not yet made.
    i_propCol_m.emplace(i_sProfile, nullptr);
    return true;
}

} // namespace rip
