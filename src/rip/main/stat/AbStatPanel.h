#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QColor>
#include <QMutex>

class QLabel;
class QProgressBar;

namespace rip {

// The common frame of the statistic panels of the main window's strip: in one row the
// caption, the value label, the bar with its percentage painted on it and, unless the panel
// has none, the free-space label and the closing label. A monitor tells a panel of a change
// on whatever thread it measured on; the panel copies the figures and redisplays them on the
// GUI thread.
class AbStatPanel : public AbMappablePanel
{
public:
    static constexpr const char* LBL_VALUE = "lb____cpa";
    static constexpr const char* LBL_DRIVE = "lb____drv";
    static constexpr const char* PRB_BAR = "pb_______";
    static constexpr const char* LBL_FREE = "lb____fre";
    static constexpr const char* LBL_CLOSE = "lb___c003";
    // The bar background of every statistic panel.
    static const QColor COL_BG;

    // What a panel shows: the bar's percentage, the value text and the free text.
    struct Values
    {
        int percent = 0;
        QString value;
        QString free;
    };

    // The percentage of part in whole as the panels show it: ratio x 100 + 0.5, cut to a whole
    // number; 0 when whole is not above 0.
    static int percentOf(double part, double whole);
    // What a memory panel shows of a total and its free part: the used share, the total as a
    // memory size in parentheses and the free part as a memory size.
    static Values memoryValues(qint64 total, qint64 free);

    // The texts now shown (for the window and tests).
    int getPercent() const;
    QString getValueText() const;
    QString getFreeText() const;

protected:
    AbStatPanel(const QString& name, const char* captionName, const QColor& barColor, bool hasFree,
                const char* valueName = LBL_VALUE);

    // The figures to show, from the panel's copy of the record (called under the panel's lock).
    virtual Values _values() const = 0;
    // Shows the current copy: at once on the GUI thread, otherwise queued to it.
    void _dispStatus();
    // Replaces the panel's copy with a copy of the monitor's record, under the panel's lock, and
    // shows it.
    template <class Stat>
    void _takeStatus(Stat& copy, const Stat& source)
    {
        {
            QMutexLocker guard(&i_lockStat);
            copy = source.clone();
        }
        _dispStatus();
    }

    void _createComponents() override;
    void _layoutComponents() override;

    // Guards the panel's copy of the record, which the monitor's thread writes.
    mutable QMutex i_lockStat;

private:
    void _show();

    const char* i_szCaption;
    const char* i_szValue;
    QColor i_colBar;
    bool i_bHasFree;
    QLabel* i_lblCaption = nullptr;
    QLabel* i_lblValue = nullptr;
    QProgressBar* i_prbBar = nullptr;
    QLabel* i_lblFree = nullptr;
    QLabel* i_lblClose = nullptr;
};

} // namespace rip
