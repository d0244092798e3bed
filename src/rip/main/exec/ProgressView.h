#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QGridLayout;

namespace rip {

class IfProgressRow;
class ProgressContentView;
class ProgressViewModel;

// The panel that shows one job's progress rows, one grid row each, in inner panels stacked one
// under the other: once the last inner panel holds more than MAX_GRIDS grid rows, the next
// rows go into a new one (the rows of one addContents call always stay together).
//
// Made on the GUI thread for a job structure's progress model when an execution tab shows the
// job; rows the model receives later are added through a queued call, and the rows' reports
// reach their widgets the same way.
class ProgressView final : public QWidget
{
public:
    static constexpr int MAX_GRIDS = 500;

    ProgressView(QWidget* parent = nullptr);
    // Shows the model's rows and follows its additions.
    explicit ProgressView(std::shared_ptr<ProgressViewModel> model, QWidget* parent = nullptr);
    ~ProgressView() override;

    // Appends the rows in order (GUI thread).
    void addContents(const QList<std::shared_ptr<IfProgressRow>>& rows);

    std::shared_ptr<ProgressViewModel> getModel() const { return i_mdlView; }
    int getInnerPanelCount() const { return i_pnlInner_l.size(); }
    // The grid rows used in the last inner panel.
    int getGridRowCount() const { return i_nProgress; }
    QList<ProgressContentView*> getContentViews() const { return i_vwCntnt_l; }

private:
    void _addInnerPanel();
    void _addContent(const std::shared_ptr<IfProgressRow>& row);

    std::shared_ptr<ProgressViewModel> i_mdlView;
    QGridLayout* i_lytThis;
    QList<QWidget*> i_pnlInner_l;
    int i_nInnerPnl = 0;
    int i_nProgress = 0;
    QList<ProgressContentView*> i_vwCntnt_l;
};

} // namespace rip
