#pragma once

#include <QHeaderView>
#include <QPoint>
#include <QStyle>

namespace rip {

// The model column a single click on a table header sorts by; -1 when the press lies on the
// grip between two sections (it starts a column resize) or outside every section.
inline int sortColumnAt(const QHeaderView* header, const QPoint& point)
{
    const int visual = header->visualIndexAt(point.x());
    if (visual < 0)
        return -1;
    const int logical = header->logicalIndex(visual);
    const int grip = header->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header);
    const int start = header->sectionViewportPosition(logical);
    const int end = start + header->sectionSize(logical);
    if (point.x() - start < grip || end - point.x() <= grip)
        return -1;
    return logical;
}

} // namespace rip
