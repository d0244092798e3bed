/*
 * Matches files against a list of extensions. accept lets folders through and leaves files to
 * acceptName, which looks at the name alone.
 */
#include "rip/ui/AbExtensionFileFilter.h"

#include "cmn/io/ExtensionFilenameFilter.h"

#include <QFileInfo>

namespace rip {

AbExtensionFileFilter::AbExtensionFileFilter(const QStringList& extensions, const QString& description)
    : i_sExtension_a(extensions)
    , i_sDescription(description)
{
}

bool AbExtensionFileFilter::accept(const QFileInfo& file) const
{
    // The folder test comes first, so a folder passes whatever its name is.
    if (file.isDir())
        return true;
    return acceptName(file.fileName());
}

bool AbExtensionFileFilter::acceptName(const QString& fileName) const
{
    for (const QString& extension : i_sExtension_a) {
        if (cmn::ExtensionFilenameFilter::hasExtension(fileName, extension))
            return true;
    }
    return false;
}

bool AbExtensionFileFilter::hasExtension(const QString& extension) const
{
    for (const QString& own : i_sExtension_a) {
        // The whole text is compared: "PS" equals "ps", but ".ps" does not.
        if (own.compare(extension, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList AbExtensionFileFilter::getPatterns() const
{
    QStringList patterns;
    // "ps" becomes "*.ps"; without extensions the list stays empty.
    for (const QString& extension : i_sExtension_a)
        patterns.append(QStringLiteral("*.") + extension);
    return patterns;
}

} // namespace rip
