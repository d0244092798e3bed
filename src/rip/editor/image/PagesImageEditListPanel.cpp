/*
 * Lets the user choose what is printed, pages in one list and colour plates in the other, by
 * crossing out thumbnails. In both models selected means crossed, that is, not printed. forceDisp
 * derives the crosses from the stored settings; _changeSelect goes the other way and writes the
 * settings from the crosses. Both need the print parameters, which arrive through the two-argument
 * forceSetTarget.
 */
#include "rip/editor/image/PagesImageEditListPanel.h"

#include "cmn/widgets/ImageListModel.h"
#include "cmn/widgets/ImageListPane.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfImageEditListMediator.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <QListView>
#include <QMouseEvent>

namespace rip {

namespace {

void crossByClick(cmn::ImageListPane* pane)
{
    if (pane != nullptr) {
        pane->setSelection(cmn::ImageListPane::MULTIPLE_CLICK_SELECTION);
        pane->setSelImage(cmn::ImageListPane::SELECT_CROSS);
    }
}

void repaintList(QListView* list)
{
    if (list != nullptr)
        list->viewport()->update();
}

} // namespace

PagesImageEditListPanel::PagesImageEditListPanel(IfImageEditListMediator* mediator, const ImageEditState& state)
    : AbImageEditListPanel(mediator, state)
{
    crossByClick(getListPane());
}

void PagesImageEditListPanel::forceSetTarget(const EditJobLister::Jobs& jobs)
{
    _showFirstJob(jobs);
}

void PagesImageEditListPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print)
{
    // The one-argument form leaves this value alone, so jobs set through it keep using the last
    // print given.
    i_prmPrint = print;
    forceSetTarget(jobs);
}

void PagesImageEditListPanel::forceDisp()
{
    if (i_oModel == nullptr)
        return;
    // Crosses everything, then clears the printed pages. Page numbers start at 1 and model indices
    // at 0: with four pages of which 1 and 3 print, indices 0 and 2 are cleared and pages 2 and 4
    // stay crossed. Without a job or print parameters, all stay crossed.
    for (int i = 0; i < i_oModel->getSize(); ++i)
        i_oModel->setSelected(i, true);
    if (!i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first() && i_prmPrint)
        for (qint32 page : i_strctEditJob_l.first()->getPrintPages(*i_prmPrint))
            if (page >= 1 && page <= i_oModel->getSize())
                i_oModel->setSelected(page - 1, false);
    repaintList(_getList());
}

void PagesImageEditListPanel::_changeSelect(QMouseEvent* event)
{
    const int index = event != nullptr ? _indexAt(event->position().toPoint()) : -1;
    if (index < 0 || i_oModel == nullptr || i_strctEditJob_l.isEmpty() || !i_strctEditJob_l.first() || !i_prmPrint)
        return;
    const EditJobLister::Job& job = i_strctEditJob_l.first();
    // Counted from the stored settings, which do not hold this click yet, and not from the model.
    const int printedBefore = static_cast<int>(job->getPrintPages(*i_prmPrint).size());
    // When this returns true the stored pages stay as they are; the repaint and the report follow
    // either way.
    if (!_keepOnePrinted(index, printedBefore)) {
        // Builds a new list from the uncrossed thumbnails: with three pages and only the second
        // crossed, it holds 1 and 3.
        auto pages = std::make_shared<QList<qint32>>();
        for (int i = 0; i < i_oModel->getSize(); ++i)
            if (!i_oModel->getSelected(i))
                pages->append(i + 1);
        if (const std::shared_ptr<XmlRip> rip = job->getRipInfo())
            rip->setPages(pages);
    }
    repaintList(_getList());
    if (i_mdtrList != nullptr)
        i_mdtrList->reportChangeSelect();
}

RpImageEditListPanel::RpImageEditListPanel(IfImageEditListMediator* mediator, const ImageEditState& state)
    : AbImageEditListPanel(mediator, state)
{
    crossByClick(getListPane());
}

void RpImageEditListPanel::forceSetTarget(const EditJobLister::Jobs& jobs)
{
    _showFirstJob(jobs);
}

void RpImageEditListPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
    forceSetTarget(jobs);
}

// The order cyan, magenta, yellow, black is the thumbnail order, and forceDisp and _changeSelect
// index by it. There are four entries even without print parameters, so at(i) is valid for i below
// PLATES. An unset flag counts as not printed.
QList<bool> RpImageEditListPanel::_printed() const
{
    if (!i_prmPrint)
        return {false, false, false, false};
    return {i_prmPrint->getRipSepPrintCyan().value_or(false), i_prmPrint->getRipSepPrintMagenta().value_or(false),
            i_prmPrint->getRipSepPrintYellow().value_or(false), i_prmPrint->getRipSepPrintBlack().value_or(false)};
}

void RpImageEditListPanel::forceDisp()
{
    if (i_oModel == nullptr)
        return;
    const QList<bool> printed = _printed();
    for (int i = 0; i < PLATES && i < i_oModel->getSize(); ++i)
        i_oModel->setSelected(i, !printed.at(i));
    repaintList(_getList());
}

void RpImageEditListPanel::_changeSelect(QMouseEvent* event)
{
    const int index = event != nullptr ? _indexAt(event->position().toPoint()) : -1;
    if (index < 0 || i_oModel == nullptr || !i_prmPrint)
        return;
    const QList<bool> printed = _printed();
    // Cyan and black alone set make this count 2.
    if (!_keepOnePrinted(index, static_cast<int>(printed.count(true)))) {
        // Uncrossed means printed; a plate without a thumbnail counts as not printed. With four
        // thumbnails and only index 1 crossed, magenta becomes false and the other three true.
        auto plate = [this](int i) { return i < i_oModel->getSize() ? !i_oModel->getSelected(i) : false; };
        i_prmPrint->setRipSepPrintCyan(plate(0));
        i_prmPrint->setRipSepPrintMagenta(plate(1));
        i_prmPrint->setRipSepPrintYellow(plate(2));
        i_prmPrint->setRipSepPrintBlack(plate(3));
    }
    repaintList(_getList());
    if (i_mdtrList != nullptr)
        i_mdtrList->reportChangeSelect();
}

} // namespace rip
