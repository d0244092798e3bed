/*
 * Provides the main window's default geometry and derives the horizontal split of the execution
 * list from the window width, both for new settings and when older ones are upgraded.
 */
#include "rip/properties/PropMainWindow.h"

#include "rip/properties/AbXmlProperty.h"

namespace rip {

PropMainWindow::PropMainWindow()
    : AbPropWindow(QString::fromLatin1(MY_FILE_NAME), QStringLiteral("Main window setting"))
{}

QList<QPair<QString, qint32>> PropMainWindow::_defaultValues() const
{
    return {{QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("Width"), 900},
            {QStringLiteral("Height"), 750},
            {QStringLiteral("SplitV"), 500},
            {QStringLiteral("JobListRowH"), 10},
            {QStringLiteral("ExecListSplitV"), 300},
            {QStringLiteral("ExecListRowH"), 10}};
}

void PropMainWindow::_setDefaults()
{
    // Must come first: the split below is computed from Width, which has to be set by then.
    AbPropWindow::_setDefaults();
    if (!containsKey(QString::fromLatin1(EXEC_LIST_SPLIT_H)))
        set(QString::fromLatin1(EXEC_LIST_SPLIT_H), getInteger(QString::fromLatin1(WIDTH)) - EXEC_LIST_SPLIT_H_OFFSET);
}

void PropMainWindow::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    // Unlike _setDefaults, this overwrites a split that is already present, using the current
    // Width.
    if (AbXmlProperty::_isOlder(storedVersion, "1.01"))
        set(QString::fromLatin1(EXEC_LIST_SPLIT_H), getInteger(QString::fromLatin1(WIDTH)) - EXEC_LIST_SPLIT_H_OFFSET);
    AbPropWindow::_versionChange(storedVersion, currentVersion);
}

} // namespace rip
