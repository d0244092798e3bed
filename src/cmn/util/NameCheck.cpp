/*
 * Tests a candidate name against a set of forbidden characters and a length limit, and appends
 * what offends to the caller's text, which is not cleared here first. The path and printer checks
 * share collect() and then isReservedName(), which runs only when collect() found nothing.
 */
#include "cmn/util/NameCheck.h"

#include <algorithm>

namespace cmn {

const QString NameCheck::i_cErrFile_a = QStringLiteral("\\/:*?\"<>|");
const QString NameCheck::i_cErrPrn_a = QStringLiteral("!\\,");

bool NameCheck::collect(const QString& name, const QString& forbidden, QString& invalid)
{
    // binary_search needs sorted input, so a copy is sorted. Walking the forbidden set instead of
    // the name fixes the order and avoids repeats: "a?b:?" adds ":?".
    QString sorted = name;
    std::sort(sorted.begin(), sorted.end());
    bool found = false;
    for (QChar c : forbidden) {
        if (std::binary_search(sorted.cbegin(), sorted.cend(), c)) {
            invalid += c;
            found = true;
        }
    }
    return found;
}

bool NameCheck::isReservedName(const QString& name, QString& invalid)
{
    // Refused with nothing added to invalid, as is a NUL below.
    if (name.isEmpty())
        return true;
    if (name == QStringLiteral(".") || name == QStringLiteral("..")) {
        invalid += name;
        return true;
    }
    return name.contains(QChar(u'\0'));
}

bool NameCheck::isStoredName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(u'\0'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

int NameCheck::checkPathName(const QString& name, const QString& folder, QString& invalid)
{
    const bool forbidden = collect(name, i_cErrFile_a, invalid);
    if (forbidden || isReservedName(name, invalid))
        return ERR_INVALID_CHAR;
    // With a folder of 250 characters, a name of 9 makes 260 and passes; one of 10 makes 261 and
    // is refused.
    if (folder.size() + 1 + name.size() > MAX_PATH)
        return ERR_MAX_OVER;
    return ERR_NONE;
}

int NameCheck::checkPrinterName(const QString& name, QString& invalid)
{
    if (name.size() > MAX_PRINTERNAME)
        return ERR_MAX_OVER;
    const bool forbidden = collect(name, i_cErrPrn_a, invalid);
    if (forbidden || isReservedName(name, invalid))
        return ERR_INVALID_CHAR;
    return ERR_NONE;
}

} // namespace cmn
