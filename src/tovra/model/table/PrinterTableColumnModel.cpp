/*
 * Carries column widths and order between the window settings and the table's header.
 * initTableColumns() applies what is stored and only then starts listening, after which each
 * resize runs storeWidths(). Columns are matched by title through the model, which yields the
 * header's logical index.
 */
#include "tovra/model/table/PrinterTableColumnModel.h"

#include "cmn/math/NumUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/properties/PropPrnManageWindow.h"
#include "tovra/model/table/PrinterTableModel.h"

#include <QHeaderView>

#include <algorithm>
#include <utility>

namespace tovra {

namespace {
QString key(const char* pattern, int column)
{
    return cmn::MessageFormat::format(QString::fromLatin1(pattern), column);
}
} // namespace

PrinterTableColumnModel::PrinterTableColumnModel(PrinterTableModel& rows, QHeaderView& header)
    : i_tmdPrinter(rows)
    , i_hdrTable(header)
{
}

PrinterTableColumnModel::~PrinterTableColumnModel()
{
    // The listener's lambda holds this object, and the header may live longer.
    QObject::disconnect(i_cnctListener);
}

int PrinterTableColumnModel::_visualIndexOfTitle(int column) const
{
    const int logical = i_tmdPrinter.findColumn(i_tmdPrinter.getColumnName(column));
    return logical < 0 ? -1 : i_hdrTable.visualIndex(logical);
}

void PrinterTableColumnModel::initTableColumns()
{
    rip::PropPrnManageWindow& state = rip::PropPrnManageWindow::getInstance();
    const int columns = i_tmdPrinter.getColumnCount();

    if (state.containsKey(key(PROP_WIDTH, 0))) {
        QList<qint64> stored;
        qint64 sum = 0;
        for (int n = 0; n < columns; ++n) {
            stored << qMax<qint64>(0, state.getInteger(key(PROP_WIDTH, n)));
            sum += stored.last();
        }
        // Read once before the loop, because each resize changes the length. Stored widths 50,
        // 100, 100, 50, 100 add up to 400; in a header 800 long they become 100, 200, 200, 100,
        // 200.
        const int total = i_hdrTable.length();
        i_iWidth_a.clear();
        for (int n = 0; n < columns; ++n) {
            // A file with all widths 0 leaves the columns as they are.
            const int width = sum > 0 ? cmn::NumUtil::toInt(double(stored.at(n)) / double(sum) * total) : i_hdrTable.sectionSize(n);
            i_iWidth_a << width;
            const int logical = i_tmdPrinter.findColumn(i_tmdPrinter.getColumnName(n));
            if (logical >= 0)
                i_hdrTable.resizeSection(logical, width);
        }
    }

    if (state.containsKey(key(PROP_POS, 0))) {
        // Each column goes to its stored place, the leftmost place first, so that a later
        // move does not push an earlier one out of its place again.
        QList<std::pair<int, int>> places;
        for (int n = 0; n < columns; ++n) {
            const int wanted = state.getInteger(key(PROP_POS, n));
            // A column with a place outside the table is not moved itself; it only shifts as
            // others move.
            if (wanted >= 0 && wanted < columns)
                places.append({wanted, n});
        }
        // If columns 1 and 3 both want place 0, the stable order moves 1 first, then 3, which ends
        // at 0 and pushes 1 to place 1.
        std::stable_sort(places.begin(), places.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [wanted, n] : places) {
            // Looked up anew each time, as earlier moves shift the visual indexes.
            const int from = _visualIndexOfTitle(n);
            if (from >= 0 && from != wanted)
                i_hdrTable.moveSection(from, wanted);
        }
    }

    // Connected last, so that the resizes above do not write rounded widths back into the
    // settings.
    i_cnctListener = QObject::connect(&i_hdrTable, &QHeaderView::sectionResized, &i_hdrTable,
                                      [this](int, int, int) { storeWidths(); });
}

void PrinterTableColumnModel::storeWidths() const
{
    rip::PropPrnManageWindow& state = rip::PropPrnManageWindow::getInstance();
    for (int n = 0; n < i_tmdPrinter.getColumnCount(); ++n) {
        const int logical = i_tmdPrinter.findColumn(i_tmdPrinter.getColumnName(n));
        if (logical >= 0)
            state.set(key(PROP_WIDTH, n), qint32(i_hdrTable.sectionSize(logical)));
    }
}

} // namespace tovra
