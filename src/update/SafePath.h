#pragma once

#include <QString>
#include <QStringList>

namespace update {

// Checks the folder and file names that Module.list joins to a root folder. A folder value
// names one or more levels separated by "\" (or "/"); it is refused when it is absolute (a
// leading separator or a drive), empty, or has an empty, "." or ".." level. A file name is
// refused when it is empty, "." or "..", or holds a separator. Neither may be one of the
// updater's own working names (UpdateTransaction::isWorkingName). Refusals throw SettingsError.
class SafePath final
{
public:
    SafePath() = delete;

    static QStringList folderParts(const QString& key, const QString& value);
    static void checkFileName(const QString& key, const QString& value);
    // The root and the parts joined with "/".
    static QString join(const QString& root, const QStringList& parts);
    // True when path lies in root or below it, following the links of every part of it that
    // exists (a part that does not exist yet cannot be a link).
    static bool isUnder(const QString& root, const QString& path);
    // The path with the links of its existing leading parts resolved; empty when a part is a
    // dangling link.
    static QString resolved(const QString& path);
};

} // namespace update
