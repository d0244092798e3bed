/*
 * Joins the thumbnail list with the cut-line and cut-setup pages and keeps them on the same job. A
 * new job arrives through reportSelectionChanged, is handed to the colleagues by _setTarget and is
 * then drawn by _disp, in that order, so that nothing is drawn from the previous job's documents.
 * Both pages receive the documents but just the current one is displayed; the other catches up
 * when a tab change reaches update.
 */
#include "rip/editor/cut/CutControlPanel.h"

#include "cmn/widgets/DividerPlace.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/cut/CutControlListPanel.h"
#include "rip/editor/cut/CutLinePanel.h"
#include "rip/editor/cut/CutSetupPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGridLayout>
#include <QSplitter>
#include <QTimer>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

CutControlPanel::CutControlPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32)
    : AbTabablePanel(name, pane)
    , i_mdtrRoot(editor)
{
    // Called from this constructor's body, where virtual calls reach the overrides of this class
    // and the null initialisers of the widget pointers have already run.
    build();
}

void CutControlPanel::registerClass()
{
    EditorTabs::registerTab<CutControlPanel>(L(EditorTabs::CUT_CONTROL));
}

void CutControlPanel::_createComponents()
{
    i_pnlThumbnail = new CutControlListPanel(this);
    i_mprCmp.addComponent(i_pnlThumbnail);
    i_tabFunc = TabbedPaneFactory::getInstance().create(L(TAB_FUNC), this);
    // The first page added to a tab widget becomes current, which is a change of tab. Listening is
    // stopped meanwhile so that update does not call _disp while the pages are still being
    // created.
    i_tabFunc->stopListener();
    i_pnlCutLine = new CutLinePanel(this, L(PNL_CUT_LINE), i_tabFunc);
    i_pnlCutSetup = new CutSetupPanel(this, L(PNL_CUT_SETUP), i_tabFunc);
    i_tabFunc->setCurrentIndex(0);
    i_tabFunc->startListener();
    i_mprCmp.addComponent(i_tabFunc);
    i_mprCmp.addComponent(i_pnlCutLine);
    i_mprCmp.addComponent(i_pnlCutSetup);
    auto* left = new QWidget();
    auto* grid = new QGridLayout(left);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_pnlThumbnail, 0, 0);
    i_splHori = SplitPaneFactory::getInstance().create(L(SPL_HORI), this, Qt::Horizontal, left, i_tabFunc);
    i_mprCmp.addComponent(i_splHori);
}

void CutControlPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_splHori, 0, 0);
    // The pages take the extra width when the tab grows; the thumbnails keep theirs.
    i_splHori->setStretchFactor(1, 1);
    i_splHori->setSizes({DEFAULT_SPLIT, 1000});
}

void CutControlPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print)
{
    i_jobEdit_l = jobs;
    // Must be set before the list gets its jobs: if the current job is no longer among them, the
    // list reports the first one from inside the call below, and _setTarget then passes this
    // document on.
    i_prmPrint = print;
    i_pnlThumbnail->forceSetTarget(EditJobLister::Jobs(jobs), i_strctJob);
}

void CutControlPanel::reportSelectionChanged(const EditJobLister::Job& job)
{
    i_strctJob = job;
    _setTarget();
    _disp();
}

void CutControlPanel::forceDisp()
{
    try {
        _setTarget();
        _disp();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void CutControlPanel::_setTarget()
{
    // Without a job the colleagues keep the documents they had.
    if (!i_strctJob)
        return;
    const std::shared_ptr<XmlEdit> edit = i_strctJob->getEditParam();
    for (QWidget* w : {static_cast<QWidget*>(i_pnlThumbnail), static_cast<QWidget*>(i_pnlCutLine),
                       static_cast<QWidget*>(i_pnlCutSetup)})
        if (auto* c = dynamic_cast<IfCutControlColleague*>(w))
            c->forceSetTarget(edit, i_prmPrint);
    i_pnlCutLine->forceSetEditJob(i_strctJob);
}

void CutControlPanel::_disp()
{
    // With no current page the cast gives null, and the thumbnails alone are refreshed.
    if (auto* page = dynamic_cast<IfCutControlColleague*>(i_tabFunc->currentWidget()))
        page->forceDisp();
    i_pnlThumbnail->forceDisp();
}

void CutControlPanel::forcePropertyUpdate()
{
    i_pnlCutLine->forcePropertyUpdate();
}

void CutControlPanel::forcePropertyDispose()
{
    i_pnlCutLine->forcePropertyDispose();
}

void CutControlPanel::loadProperty()
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    const QString key = L(KEY_SPLIT);
    // The stored value is the width of the left pane, as updateProperty saves it.
    const int split = settings.containsKey(key) ? settings.getInteger(key) : DEFAULT_SPLIT;
    cmn::DividerPlace::place(i_splHori, split);
    AbTabablePanel::loadProperty();
}

void CutControlPanel::updateProperty()
{
    if (!i_splHori->sizes().isEmpty())
        PropEditorWindow::getInstance().set(L(KEY_SPLIT), static_cast<qint32>(i_splHori->sizes().constFirst()));
    AbTabablePanel::updateProperty();
}

void CutControlPanel::showEvent(QShowEvent* event)
{
    AbTabablePanel::showEvent(event);
    if (i_bShown)
        return;
    // Set before the timer is started, so showing the tab repeatedly queues a single first
    // display. The timer is bound to this object and does not fire once it is destroyed.
    i_bShown = true;
    // The editor shows its window while it is still being built: the first display of the tab,
    // when it is the selected one, comes once the building is over.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            forceDisp();
    });
}

bool CutControlPanel::isEditorOpen() const
{
    // The tab is shown only inside its open editor; a hidden tab reads its job when it is shown.
    return i_mdtrRoot != nullptr && isVisible();
}

void CutControlPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    try {
        // A tab change needs no _setTarget, since the hidden page was given its documents along
        // with the others.
        if (source == i_tabFunc)
            _disp();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
