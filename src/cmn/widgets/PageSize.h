#pragma once

#include <QObject>

class QTabWidget;

namespace cmn {

// A tab pane as large as the page it shows, not as its largest page: the pages not shown do not
// count towards its size, so that a scroll pane around it scrolls only for a page that needs it.
class PageSize final : public QObject
{
public:
    static void keep(QTabWidget* pane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PageSize(QTabWidget* pane);
    void _fit();

    QTabWidget* i_tabPane;
};

} // namespace cmn
