#include "rip/db/AbProfileControler.h"

#include "cmn/util/MessageFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace rip {

std::optional<qint32> AbProfileControler::getProfileCode(const QString& name) const
{
    if (name.isEmpty()) return std::nullopt;
    QMutexLocker lock(&i_lock);
    std::optional<qint32> found;
    // A later code replaces an earlier one of the same name.
    for (auto it = i_sName_m.cbegin(); it != i_sName_m.cend(); ++it)
        if (it.value().compare(name, Qt::CaseInsensitive) == 0) found = it.key();
    return found;
}

QString AbProfileControler::getProfilePath(const QString& name) const
{
    QMutexLocker lock(&i_lock);
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}"), i_sDirProf, QString(QDir::separator()), name);
}

bool AbProfileControler::isProfileExist(const QString& name) const
{
    return QFileInfo::exists(getProfilePath(name));
}

bool AbProfileControler::isProfileInstalled(const QString& name) const
{
    return getProfileCode(name).has_value();
}

void AbProfileControler::setProfileFolder(const QString& folder)
{
    QMutexLocker lock(&i_lock);
    i_sDirProf = folder;
}

void AbProfileControler::setProfiles(const QMap<qint32, QString>& codeToName)
{
    QMutexLocker lock(&i_lock);
    i_sName_m = codeToName;
}

QString AbProfileControler::_getLoadedName(const std::optional<qint32>& code) const
{
    if (!code) return QString();
    QMutexLocker lock(&i_lock);
    const auto it = i_sName_m.constFind(*code);
    return it == i_sName_m.cend() ? QString() : it.value();
}

} // namespace rip
