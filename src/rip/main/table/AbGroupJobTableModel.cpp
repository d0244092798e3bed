#include "rip/main/table/AbGroupJobTableModel.h"

#include "rip/literal/JobStatLiteral.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/XmlLayout.h"

#include <utility>

namespace rip {

void AbGroupJobTableModel::updateGroup(const QList<int>& rows, const XmlLayout& layout)
{
    updateGroup(rows, layout.queryGroupKind(), layout.queryDuplexPrint());
}

void AbGroupJobTableModel::updateGroup(const QList<int>& rows, qint32 groupKind, qint32 duplex)
{
    const QString key = QString::fromLatin1(JobInfo::GROUP);
    for (int row : std::as_const(i_rowLastGrp_s)) {
        if (const Row job = getJob(row))
            job->put(key, QStringLiteral(""));
    }
    i_rowLastGrp_s.clear();
    const QString text = JobStatLiteral::getGroupStatusName(groupKind, duplex);
    for (int row : rows) {
        if (const Row job = getJob(row)) {
            job->put(key, text);
            i_rowLastGrp_s.insert(row);
        }
    }
}

} // namespace rip
