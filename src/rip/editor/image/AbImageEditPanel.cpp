#include "rip/editor/image/AbImageEditPanel.h"

#include "cmn/widgets/DividerPlace.h"
#include "cmn/widgets/WholeWidth.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/ArrangementNest.h"
#include "rip/editor/image/ArrangementSequential.h"
#include "rip/editor/image/ImageEditActions.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/ImageEditMenus.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/editor/image/PlaceAlignParam.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/editor/image/ImageEditGuard.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

using LL = LimitLiteral;

} // namespace

AbImageEditPanel::AbImageEditPanel(AbJobEditor* editor, const QString& name, qint32 editMode)
    : AbTabablePanel(name), i_mdtrRoot(editor), i_iEditMode(editMode)
{
}

AbImageEditPanel::AbImageEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
    : AbTabablePanel(name, pane), i_mdtrRoot(editor), i_iEditMode(editMode)
{
}

AbImageEditPanel::~AbImageEditPanel()
{
    // The panels go with the widget tree; nothing may redisplay them on the way.
    QMutexLocker guard(&i_lockClg);
    i_clgThis_l.clear();
    i_clgProf_l.clear();
}

void AbImageEditPanel::init()
{
    if (i_bInitialized)
        return;
    i_bInitialized = true;
    _initialize();
}

void AbImageEditPanel::_initialize()
{
    i_mprImageEditJob = std::make_shared<ImageEditJobMapper>();
    i_staImageEdit = ImageEditState();
    if (i_iEditMode == AbJobEditor::JOB_EDIT_MODE_PAGE)
        i_staImageEdit.i_iJobState = ImageEditState::JOB_PAGES;
    const PropEditorWindow& settings = PropEditorWindow::getInstance();
    i_prmAlign = std::make_shared<PlaceAlignParam>(
        settings.getInteger(L(PropEditorWindow::IMAGE_PLACE_ALIGNMENT)),
        cmn::DimDouble(settings.getDouble(L(PropEditorWindow::IMAGE_PLACE_MARGIN_SCAN)),
                       settings.getDouble(L(PropEditorWindow::IMAGE_PLACE_MARGIN_FEED))));
    i_actsThis = std::make_unique<ImageEditActions>(this, this);
    i_mnusThis = std::make_unique<ImageEditMenus>(i_actsThis->getActionMapper(), this);
    build();
    i_actsThis->setEnabler();
    if (i_pnlLayPrev != nullptr)
        i_pnlLayPrev->forceSetPopupMenu(i_mnusThis->getLayPrevPopup());
    _setSettingValueLimit();
}

// ------------------------------------------------------------------ components

QString AbImageEditPanel::_literal(const char* key) const
{
    return LiteralLocalizer::getInstance().getString(L(key));
}

QWidget* AbImageEditPanel::_makePanel(const char* className, const char* name, bool colleague)
{
    QWidget* widget = ImageEditPanelFactory::create(L(className), this, i_staImageEdit);
    if (widget == nullptr)
        return nullptr;
    widget->setObjectName(L(name));
    i_mprCmp.addComponent(widget);
    if (colleague)
        if (auto* c = dynamic_cast<IfImageEditColleague*>(widget))
            _addColleague(c);
    return widget;
}

void AbImageEditPanel::_dropPanel(QWidget* widget)
{
    if (auto* c = dynamic_cast<IfImageEditColleague*>(widget))
        _removeColleague(c);
    i_mprCmp.removeComponent(widget);
    delete widget;
}

QGroupBox* AbImageEditPanel::_createGroup(const char* name, const char* titleKey)
{
    auto* group = new QGroupBox(_literal(titleKey));
    group->setObjectName(L(name));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    i_mprCmp.addComponent(group);
    return group;
}

QGroupBox* AbImageEditPanel::_posAdjGroup()
{
    if (i_grpPosAdj == nullptr)
        i_grpPosAdj = _createGroup(GRP_POS_ADJ, TTL_POS_ADJ);
    return i_grpPosAdj;
}

void AbImageEditPanel::_addTitled(QGroupBox* group, QWidget* panel, const char* titleKey)
{
    if (group == nullptr || panel == nullptr)
        return;
    auto* box = new QGroupBox(LiteralLocalizer::getInstance().getString(L(titleKey)));
    box->setProperty(PROP_TITLE_BOX, true);
    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->addWidget(panel);
    group->layout()->addWidget(box);
}

void AbImageEditPanel::_addPlain(QGroupBox* group, QWidget* widget)
{
    if (group != nullptr && widget != nullptr)
        group->layout()->addWidget(widget);
}

void AbImageEditPanel::_createComponents()
{
    i_splMain = SplitPaneFactory::getInstance().create(L(SPL_MAIN), this, Qt::Horizontal);
    i_mprCmp.addComponent(i_splMain);
    i_splEdit = SplitPaneFactory::getInstance().create(L(SPL_EDIT), this, Qt::Horizontal);
    i_mprCmp.addComponent(i_splEdit);
    i_scrEdit = ScrollPaneFactory::getInstance().create(L(SCR_EDIT), ScrollPaneFactory::HORIZONTAL_SCROLLBAR_AS_NEEDED,
                                                        ScrollPaneFactory::VERTICAL_SCROLLBAR_AS_NEEDED);
    i_mprCmp.addComponent(i_scrEdit);
    i_pnlEdit = PanelFactory::getInstance().create(L(PNL_EDIT));
    i_mprCmp.addComponent(i_pnlEdit);

    i_pnlSizeInfo = _createPanel<IfSizeInfoPanel>(ImageEditPanelFactory::SIZE_INFO, PNL_SIZE_INFO);

    i_grpBasic = _createGroup(GRP_BASIC, TTL_BASIC);
    i_pnlBasicScale = _createPanel<IfBasicScalePanel>(ImageEditPanelFactory::BASIC_SCALE, PNL_SCALE);
    i_pnlBasicRotate = _createPanel<IfBasicRotatePanel>(ImageEditPanelFactory::BASIC_ROTATE, PNL_ROTATE);
    i_pnlBasicMirror = _createPanel<IfBasicMirrorPanel>(ImageEditPanelFactory::BASIC_MIRROR, PNL_MIRROR);
    i_pnlBasicMove = _createPanel<IfBasicMovePanel>(ImageEditPanelFactory::BASIC_MOVE, PNL_MOVE);
    i_pnlBasicCopy = _createPanel<IfBasicCopyPanel>(ImageEditPanelFactory::BASIC_COPY, PNL_COPY);
    _addTitled(i_grpBasic, i_pnlBasicScale.widget(), TTL_SCALE);
    _addTitled(i_grpBasic, i_pnlBasicRotate.widget(), TTL_ROTATE);
    _addTitled(i_grpBasic, i_pnlBasicMirror.widget(), TTL_MIRROR);
    _addTitled(i_grpBasic, i_pnlBasicMove.widget(), TTL_MOVE);
    _addTitled(i_grpBasic, i_pnlBasicCopy.widget(), TTL_COPY);

    i_grpImage = _createGroup(GRP_IMAGE, TTL_IMAGE);
    i_pnlImgTrimming = _createPanel<IfImgTrimmingPanel>(ImageEditPanelFactory::IMG_TRIMMING, PNL_TRIMMING);
    _addTitled(i_grpImage, i_pnlImgTrimming.widget(), TTL_TRIMMING);

    i_grpPlace = _createGroup(GRP_PLACE, TTL_PLACE);
    if (i_iEditMode == AbJobEditor::JOB_EDIT_MODE_PAGE)
        i_pnlPlaceAlign = _createPanel<IfPlaceAlignPanel>(ImageEditPanelFactory::PLACE_ALIGN, PNL_PLACE_ALIGN);
    else if (i_iEditMode != AbJobEditor::JOB_EDIT_MODE_COMPOSITE)
        i_pnlPlaceAlign = _createPanel<IfPlaceAlignPanel>(ImageEditPanelFactory::PLACE_ALIGN_PARAM, PNL_PLACE_ALIGN);
    _addTitled(i_grpPlace, i_pnlPlaceAlign.widget(), TTL_PLACE_ALIGN);

    i_grpLabel = _createGroup(GRP_LABEL, TTL_LABEL);
    i_pnlLabelPrint = _createPanel<IfLabelPrintPanel>(ImageEditPanelFactory::LABEL_PRINT, PNL_LABEL);
    _addPlain(i_grpLabel, i_pnlLabelPrint.widget());

    imageEditGuarded([this] { i_pnlLayPrev = LayoutPreviewFactory::getInstance().create(static_cast<IfLayoutMediator*>(this), L(PNL_PREVIEW)); });
    if (i_pnlLayPrev != nullptr) {
        i_pnlLayPrev->setObjectName(L(PNL_PREVIEW));
        _addColleague(i_pnlLayPrev);
    }
}

void AbImageEditPanel::_layoutComponents()
{
    if (i_pnlRight == nullptr)
        _fillRightPart(nullptr);
    if (i_scrEdit->widget() == nullptr) {
        i_scrEdit->setWidget(i_pnlEdit);
        i_scrEdit->setWidgetResizable(true);
        // The edit column is never cut: its widest row sets the least width of its pane.
        cmn::WholeWidth::keep(i_scrEdit);
    }
    // The dividers stop at the panes' least widths; a wider window widens the preview most and
    // the job list with it, the edit column keeps its width.
    if (i_splEdit->count() == 0) {
        i_splEdit->addWidget(i_pnlThumbnail != nullptr ? static_cast<QWidget*>(i_pnlThumbnail) : new QWidget());
        i_splEdit->addWidget(i_scrEdit);
        i_splEdit->setStretchFactor(0, 1);
        i_splEdit->setStretchFactor(1, 0);
        i_splEdit->setChildrenCollapsible(false);
    }
    if (i_splMain->count() == 0) {
        i_splMain->addWidget(i_splEdit);
        i_splMain->addWidget(i_pnlRight != nullptr ? i_pnlRight : new QWidget());
        i_splMain->setStretchFactor(0, 1);
        i_splMain->setStretchFactor(1, 3);
        i_splMain->setChildrenCollapsible(false);
    }
    if (layout() == nullptr) {
        auto* whole = new QVBoxLayout(this);
        whole->setContentsMargins(0, 0, 0, 0);
        whole->addWidget(i_splMain);
    }
}

void AbImageEditPanel::_fillEditColumn(const QList<QWidget*>& groups)
{
    auto* column = qobject_cast<QVBoxLayout*>(i_pnlEdit->layout());
    if (column == nullptr) {
        delete i_pnlEdit->layout();
        column = new QVBoxLayout(i_pnlEdit);
    }
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(4);
    for (QWidget* group : groups)
        if (group != nullptr)
            column->addWidget(group);
    column->addStretch(1);
}

void AbImageEditPanel::_fillRightPart(QWidget* besideSizeInfo)
{
    i_pnlRight = new QWidget();
    auto* right = new QVBoxLayout(i_pnlRight);
    right->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout();
    if (i_pnlSizeInfo)
        top->addWidget(i_pnlSizeInfo.widget(), 1);
    if (besideSizeInfo != nullptr)
        top->addWidget(besideSizeInfo, 1);
    right->addLayout(top);
    if (i_pnlLayPrev != nullptr)
        right->addWidget(i_pnlLayPrev, 1);
    else
        right->addStretch(1);
}

// ------------------------------------------------------------------ colleagues

void AbImageEditPanel::_addColleague(IfImageEditColleague* colleague)
{
    QMutexLocker guard(&i_lockClg);
    if (colleague != nullptr && !i_clgThis_l.contains(colleague))
        i_clgThis_l.append(colleague);
}

void AbImageEditPanel::_removeColleague(IfImageEditColleague* colleague)
{
    QMutexLocker guard(&i_lockClg);
    i_clgThis_l.removeAll(colleague);
}

void AbImageEditPanel::_addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lockClg);
    if (colleague != nullptr && !i_clgProf_l.contains(colleague))
        i_clgProf_l.append(colleague);
}

void AbImageEditPanel::_removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lockClg);
    i_clgProf_l.removeAll(colleague);
}

void AbImageEditPanel::_dispAll()
{
    QList<IfImageEditColleague*> colleagues;
    {
        QMutexLocker guard(&i_lockClg);
        colleagues = i_clgThis_l;
    }
    for (IfImageEditColleague* colleague : colleagues)
        imageEditGuarded([colleague] { colleague->forceDisp(); });
}

void AbImageEditPanel::_dispPreview() const
{
    if (i_pnlLayPrev != nullptr)
        i_pnlLayPrev->forceDisp();
}

bool AbImageEditPanel::_feature(const char* key)
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    if (!model)
        return false;
    try {
        return model->getBoolean(L(key));
    } catch (...) {
        return false;
    }
}

// ------------------------------------------------------------------ the editor's calls

void AbImageEditPanel::forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                      const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs)
{
    i_prmArea = area;
    i_prmLayout = layout;
    i_prmPrint = print;
    i_strctEditJob_l = jobs;
    const int earlier = i_mprImageEditJob->getSize();
    i_mprImageEditJob->addImageEditJobState(jobs);
    if (earlier == 0 && !jobs.isEmpty() && jobs.first()) {
        i_mprImageEditJob->setSelected(jobs.first()->getSubDir(), true);
        _setScaleSettingValueLimit();
        _setCopyPitchSettingValueLimit();
    }
}

void AbImageEditPanel::forceDisp()
{
    imageEditGuarded([this] {
        _setState();
        _setTarget();
        if (i_pnlImgTrimming)
            i_pnlImgTrimming->forceCrctTriming();
        _setPageScanCount();
        _setCopyScanCount();
    });
    _dispAll();
}

void AbImageEditPanel::forceArrangementAddJob(const QStringList& jobSubDirs)
{
    if (!i_prmArea || !i_prmPrint)
        return;
    _getJobArrangement()->arrangement(*i_prmPrint, *i_prmArea, i_prmAlign->getMargin(), _getJobs(), jobSubDirs);
}

void AbImageEditPanel::forceRearrangeJobs()
{
    _processRearrange();
}

EditJobLister::Jobs AbImageEditPanel::forceGetEditingJobs() const
{
    return _getImgEdtSelJobs();
}

void AbImageEditPanel::forceDeviceProfileChanged()
{
    QList<IfDeviceProfileRelatedColleague*> colleagues;
    {
        QMutexLocker guard(&i_lockClg);
        colleagues = i_clgProf_l;
    }
    for (IfDeviceProfileRelatedColleague* colleague : colleagues)
        imageEditGuarded([colleague] { colleague->forceDeviceProfileChanged(); });
}

void AbImageEditPanel::forceSetPrnStatListener(ImageEditPrnStatListener* listener)
{
    if (listener == nullptr)
        return;
    listener->clearPrnStatRelatedObjects();
    if (i_pnlLayPrev != nullptr)
        listener->addPrnStatRelatedObject(i_pnlLayPrev);
}

void AbImageEditPanel::loadProperty()
{
    const PropEditorWindow& settings = PropEditorWindow::getInstance();
    const int main = settings.getInteger(L(PropEditorWindow::IMAGE_SPLIT_MAIN));
    const int edit = settings.getInteger(L(PropEditorWindow::IMAGE_SPLIT_EDIT));
    cmn::DividerPlace::place({{i_splMain, main}, {i_splEdit, edit}});
    i_prmAlign->setAlignPolicy(settings.getInteger(L(PropEditorWindow::IMAGE_PLACE_ALIGNMENT)));
    i_prmAlign->setMargin(cmn::DimDouble(settings.getDouble(L(PropEditorWindow::IMAGE_PLACE_MARGIN_SCAN)),
                                         settings.getDouble(L(PropEditorWindow::IMAGE_PLACE_MARGIN_FEED))));
    AbTabablePanel::loadProperty();
}

void AbImageEditPanel::updateProperty()
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    if (i_splMain != nullptr && !i_splMain->sizes().isEmpty())
        settings.set(L(PropEditorWindow::IMAGE_SPLIT_MAIN), static_cast<qint32>(i_splMain->sizes().constFirst()));
    if (i_splEdit != nullptr && !i_splEdit->sizes().isEmpty())
        settings.set(L(PropEditorWindow::IMAGE_SPLIT_EDIT), static_cast<qint32>(i_splEdit->sizes().constFirst()));
    settings.set(L(PropEditorWindow::IMAGE_PLACE_ALIGNMENT), static_cast<qint32>(i_prmAlign->getAlignPolicy()));
    settings.set(L(PropEditorWindow::IMAGE_PLACE_MARGIN_SCAN), i_prmAlign->getMargin().getWidth());
    settings.set(L(PropEditorWindow::IMAGE_PLACE_MARGIN_FEED), i_prmAlign->getMargin().getHeight());
    AbTabablePanel::updateProperty();
}

// ------------------------------------------------------------------ targets and selection

AbImageEditPanel::Jobs AbImageEditPanel::_getJobs() const
{
    return i_strctEditJob_l;
}

AbImageEditPanel::Jobs AbImageEditPanel::_getImgEdtSelJobs() const
{
    Jobs selected;
    QList<int> numbers;
    for (const Job& job : i_strctEditJob_l) {
        if (!job || !i_mprImageEditJob->getSelected(job->getSubDir()))
            continue;
        const int n = i_mprImageEditJob->getSelNo(job->getSubDir());
        const auto at = std::upper_bound(numbers.begin(), numbers.end(), n);
        const auto index = at - numbers.begin();
        numbers.insert(index, n);
        selected.insert(index, job);
    }
    return selected;
}

AbImageEditPanel::Job AbImageEditPanel::_getImgEdtSelJob() const
{
    const Jobs selected = _getImgEdtSelJobs();
    return selected.size() == 1 ? selected.first() : nullptr;
}

void AbImageEditPanel::_setTarget()
{
    if (AbPrnStatControler* status = EditorControler::getInstance().getPrnStatControler())
        if (status->getValidScan() == 0.0)
            i_mprImageEditJob->clearSelected();
    const Jobs sel = _getImgEdtSelJobs();
    const Job one = sel.size() == 1 ? sel.first() : nullptr;
    if (i_pnlSizeInfo)
        i_pnlSizeInfo->forceSetTarget(i_prmArea, i_prmLayout, i_prmPrint, one);
    if (i_pnlBasicScale)
        i_pnlBasicScale->forceSetTarget(sel);
    if (i_pnlBasicRotate)
        i_pnlBasicRotate->forceSetTarget(sel);
    if (i_pnlBasicMirror)
        i_pnlBasicMirror->forceSetTarget(sel);
    if (i_pnlBasicMove)
        i_pnlBasicMove->forceSetTarget(sel);
    if (i_pnlBasicCopy)
        i_pnlBasicCopy->forceSetTarget(one);
    if (i_pnlImgTrimming)
        i_pnlImgTrimming->forceSetTarget(i_prmPrint, one);
    if (i_staImageEdit.i_iJobState == ImageEditState::JOB_PAGES) {
        if (auto* pages = dynamic_cast<IfPlaceAlignJobPanel*>(i_pnlPlaceAlign.widget()))
            pages->forceSetTarget(one);
    } else if (i_iEditMode != AbJobEditor::JOB_EDIT_MODE_COMPOSITE) {
        if (auto* param = dynamic_cast<IfPlaceAlignParamPanel*>(i_pnlPlaceAlign.widget()))
            param->forceSetTarget(i_prmAlign);
    }
    if (i_pnlLabelPrint)
        i_pnlLabelPrint->forceSetTarget(one);
}

// ------------------------------------------------------------------ limits

void AbImageEditPanel::_setSettingValueLimit()
{
    if (i_pnlBasicMove) {
        i_pnlBasicMove->forceSetMoveScanLimit(LL::MIN_JOB_MOVE_SCAN, LL::MAX_JOB_MOVE_SCAN);
        i_pnlBasicMove->forceSetMoveFeedLimit(LL::MIN_JOB_MOVE_FEED, LL::MAX_JOB_MOVE_FEED);
    }
    if (i_pnlBasicCopy) {
        i_pnlBasicCopy->forceSetCopyCountLimit(LL::MIN_JOB_COPY, LL::MAX_JOB_COPY);
        i_pnlBasicCopy->forceSetMarginScanLimit(LL::MIN_JOB_COPY_MARGIN_SCAN, LL::MAX_JOB_COPY_MARGIN_SCAN);
        i_pnlBasicCopy->forceSetMarginFeedLimit(LL::MIN_JOB_COPY_MARGIN_FEED, LL::MAX_JOB_COPY_MARGIN_FEED);
    }
    if (i_pnlImgTrimming)
        i_pnlImgTrimming->forceSetOrgSizeLimit(LL::MIN_TRIM_ORG_SIZE);
    if (i_pnlPlaceAlign && i_iEditMode != AbJobEditor::JOB_EDIT_MODE_COMPOSITE) {
        i_pnlPlaceAlign->forceSetMarginScanLimit(LL::MIN_ALIGN_MARGIN_SCAN, LL::MAX_ALIGN_MARGIN_SCAN);
        i_pnlPlaceAlign->forceSetMarginFeedLimit(LL::MIN_ALIGN_MARGIN_FEED, LL::MAX_ALIGN_MARGIN_FEED);
    }
    if (i_pnlLayPrev != nullptr) {
        i_pnlLayPrev->forceSetMoveScanLimit(LL::MIN_JOB_MOVE_SCAN, LL::MAX_JOB_MOVE_SCAN);
        i_pnlLayPrev->forceSetMoveFeedLimit(LL::MIN_JOB_MOVE_FEED, LL::MAX_JOB_MOVE_FEED);
    }
}

AbImageEditPanel::ScaleLimits AbImageEditPanel::scaleLimitsOf(double ls, double lf, bool fixedRatio)
{
    constexpr double minSize = LL::MIN_JOB_SCALE;
    constexpr double minRatio = LL::MIN_JOB_SCALE_PCNT;
    constexpr double maxSize = LL::MAX_JOB_SCALE;
    constexpr double noRatioLimit = std::numeric_limits<double>::max();
    struct Axis
    {
        double minSize, maxSize, minRatio, maxRatio;
    };
    // A source trimmed to nothing has no ratio to scale from: the floors and the largest size.
    auto axis = [&](double l) -> Axis {
        if (!(l > 0.0) || !std::isfinite(l))
            return {minSize, maxSize, minRatio, noRatioLimit};
        Axis a{minSize, maxSize, 0.0, maxSize * 100.0 / l};
        const double r = minSize / l * 100.0;
        if (r >= minRatio) {
            a.minRatio = r;
        } else {
            a.minRatio = minRatio;
            a.minSize = std::max(minSize, l * minRatio / 100.0);
        }
        return a;
    };
    Axis s = axis(ls);
    Axis f = axis(lf);
    if (fixedRatio) {
        const double sharedMin = std::max(s.minRatio, f.minRatio);
        const double sharedMax = std::min(s.maxRatio, f.maxRatio);
        // The axis whose own limit gave way takes its size from the shared ratio.
        Axis& lowerMin = s.minRatio < f.minRatio ? s : f;
        const double lowerL = s.minRatio < f.minRatio ? ls : lf;
        Axis& higherMax = s.maxRatio > f.maxRatio ? s : f;
        const double higherL = s.maxRatio > f.maxRatio ? ls : lf;
        if (lowerL > 0.0)
            lowerMin.minSize = std::max(minSize, sharedMin * lowerL / 100.0);
        if (higherL > 0.0)
            higherMax.maxSize = sharedMax * higherL / 100.0;
        s.minRatio = f.minRatio = sharedMin;
        s.maxRatio = f.maxRatio = sharedMax;
    }
    return {s.minSize, s.maxSize, f.minSize, f.maxSize, s.minRatio, s.maxRatio, f.minRatio, f.maxRatio};
}

double AbImageEditPanel::jobSizeLimitOf(double p)
{
    if (!(p > 0.0))
        return LL::MIN_JOB_SCALE;
    return LL::MIN_JOB_SCALE / p * 100.0 >= LL::MIN_JOB_SCALE_PCNT ? LL::MIN_JOB_SCALE : p * LL::MIN_JOB_SCALE_PCNT / 100.0;
}

void AbImageEditPanel::_setScaleSettingValueLimit()
{
    const Jobs sel = _getImgEdtSelJobs();
    if (sel.isEmpty())
        return;
    image_panels::Limits minScan, maxScan, minFeed, maxFeed, minScanRatio, maxScanRatio, minFeedRatio, maxFeedRatio;
    for (const Job& job : sel) {
        const XmlEdit& edit = *job->getEditParam();
        const cmn::DimDouble paper = job->getSpoolInfo() ? job->getSpoolInfo()->queryPaperSizeMm() : cmn::DimDouble();
        double w = paper.getWidth() - (edit.getOrgTrimLeft() + edit.getOrgTrimRight());
        double h = paper.getHeight() - (edit.getOrgTrimTop() + edit.getOrgTrimBottom());
        const qint32 rotate = edit.getRotate().value_or(0);
        if (rotate == 90 || rotate == 270)
            std::swap(w, h);
        const ScaleLimits l = scaleLimitsOf(w, h, edit.getScaleFixedRatio().value_or(false));
        minScan.append(l.minScan);
        maxScan.append(l.maxScan);
        minFeed.append(l.minFeed);
        maxFeed.append(l.maxFeed);
        minScanRatio.append(l.minScanRatio);
        maxScanRatio.append(l.maxScanRatio);
        minFeedRatio.append(l.minFeedRatio);
        maxFeedRatio.append(l.maxFeedRatio);
    }
    if (i_pnlBasicScale) {
        i_pnlBasicScale->forceSetScanRatioLimit(minScanRatio, maxScanRatio);
        i_pnlBasicScale->forceSetFeedRatioLimit(minFeedRatio, maxFeedRatio);
        i_pnlBasicScale->forceSetScanLimit(minScan, maxScan);
        i_pnlBasicScale->forceSetFeedLimit(minFeed, maxFeed);
    }
    if (i_pnlLayPrev != nullptr) {
        i_pnlLayPrev->forceSetScaleScanLimit(minScan.first(), maxScan.first());
        i_pnlLayPrev->forceSetScaleFeedLimit(minFeed.first(), maxFeed.first());
    }
    if (sel.size() == 1 && i_pnlImgTrimming) {
        const Job& job = sel.first();
        const cmn::DimDouble paper = job->getSpoolInfo() ? job->getSpoolInfo()->queryPaperSizeMm() : cmn::DimDouble();
        i_pnlImgTrimming->forceSetJobScanLimit(jobSizeLimitOf(paper.getWidth()));
        i_pnlImgTrimming->forceSetJobFeedLimit(jobSizeLimitOf(paper.getHeight()));
    }
}

void AbImageEditPanel::_setCopyPitchSettingValueLimit()
{
    const Job one = _getImgEdtSelJob();
    if (!one || !i_pnlBasicCopy)
        return;
    const cmn::DimDouble s = JobSizeCalc::getJobSize(one.get());
    i_pnlBasicCopy->forceSetPitchScanLimit(s.getWidth(), s.getWidth() + 1000.0);
    i_pnlBasicCopy->forceSetPitchFeedLimit(s.getHeight(), s.getHeight() + 1000.0);
}

void AbImageEditPanel::_pitchCheck()
{
    _setCopyPitchSettingValueLimit();
    if (i_pnlBasicCopy)
        i_pnlBasicCopy->forceCheckPitch();
}

// ------------------------------------------------------------------ counts per row, labels

double AbImageEditPanel::availableScanOf(qint32 policy, double w, double originX, double x)
{
    const bool free = originX == AbXmlArea::OFFSET_CENTER;
    double available = 0.0;
    switch (policy) {
    case AbXmlArea::IDX_PLCY_CENTER:
        available = free ? w : 2.0 * std::min(x + originX, w - originX - x);
        break;
    case AbXmlArea::IDX_PLCY_TERMINAL:
        available = free ? x : x + originX;
        break;
    default:
        available = free ? w - x : w - originX - x;
        break;
    }
    return std::min(w, available);
}

int AbImageEditPanel::fitCountOf(double limit, double w, double m, int cap)
{
    if (cap < 1)
        return 0;
    int n = 1;
    while (n + 1 <= cap && (n + 1) * w + n * m <= limit)
        ++n;
    return n;
}

double AbImageEditPanel::_availableScan(const Job& job) const
{
    if (!i_prmArea)
        return 0.0;
    const AbXmlArea::RectRef area = i_prmArea->queryPrintArea();
    const AbXmlArea::PtRef origin = i_prmArea->getOrgPosition();
    const double w = area ? area->getWidth() : 0.0;
    const double originX = origin ? origin->getX() : AbXmlArea::OFFSET_CENTER;
    double x = 0.0;
    try {
        if (const auto offset = job->getPositionJob().getOffset())
            x = offset->getX();
    } catch (const std::out_of_range&) {
    }
    return availableScanOf(i_prmArea->getPlacePolicyScan().value_or(AbXmlArea::IDX_PLCY_CORNER), w, originX, x);
}

void AbImageEditPanel::_setCopyScanCount()
{
    for (const Job& job : i_strctEditJob_l) {
        if (!job)
            continue;
        XmlEdit& edit = *job->getEditParam();
        const int c = edit.getDuplicateCount().value_or(1);
        if (c <= 1) {
            edit.setDuplicateScanCount(1);
            continue;
        }
        const double w = JobSizeCalc::getJobSize(job.get()).getWidth();
        edit.setDuplicateScanCount(fitCountOf(_availableScan(job), w, edit.getDuplicateMarginScan().value_or(0.0), c));
    }
}

void AbImageEditPanel::_setPageScanCount()
{
    for (const Job& job : i_strctEditJob_l) {
        if (!job)
            continue;
        XmlEdit& edit = *job->getEditParam();
        if (job->getPages() <= 1 || !edit.getPageNest().value_or(false)) {
            edit.setPageScanCount(1);
            continue;
        }
        const int k = i_prmPrint ? static_cast<int>(job->getPrintPages(*i_prmPrint).size()) : 0;
        const double w = JobSizeCalc::getJobSize(job.get()).getWidth();
        edit.setPageScanCount(fitCountOf(_availableScan(job), w, edit.getPageMarginScan().value_or(0.0), k));
    }
}

int AbImageEditPanel::labelLinesOf(const XmlEdit& edit)
{
    if (!edit.getLabelPrint().value_or(false))
        return 0;
    int n = edit.getPrintDate().value_or(false) ? 4 : 3;
    const struct
    {
        std::optional<bool> on;
        int lines;
    } items[] = {{edit.getPrintFileName(), 1},    {edit.getImageEditParm(), 1},    {edit.getPrintMode(), 2},
                 {edit.getDeviceAdjustParm(), 1}, {edit.getColorMatchingParm(), 3}, {edit.getColorAdjustName(), 1},
                 {edit.getColorReplaceName(), 1}, {edit.getSpecialColorName(), 1},  {edit.getRemark(), 1}};
    for (const auto& item : items)
        n += item.on.value_or(false) ? item.lines : 0;
    return n;
}

void AbImageEditPanel::_setPrintLabelInfo()
{
    for (const Job& job : i_strctEditJob_l)
        if (job)
            job->getEditParam()->setPrintLabelStringLine(labelLinesOf(*job->getEditParam()));
}

// ------------------------------------------------------------------ arrangement

std::unique_ptr<IfJobArrangement> AbImageEditPanel::_getJobArrangement() const
{
    if (i_prmAlign->getAlignPolicy() == PlaceAlignParam::IDX_PLCY_SEQUENTIAL)
        return std::make_unique<ArrangementSequential>();
    return std::make_unique<ArrangementNest>();
}

void AbImageEditPanel::_processRearrange()
{
    if (i_prmArea)
        imageEditGuarded([this] { _getJobArrangement()->rearrangement(*i_prmArea, i_prmAlign->getMargin(), _getJobs()); });
    _dispAll();
}

// ------------------------------------------------------------------ reports

void AbImageEditPanel::reportChangeScale()
{
    imageEditGuarded([this] {
        if (i_pnlImgTrimming)
            i_pnlImgTrimming->forceCrctTriming();
        _pitchCheck();
        _setPageScanCount();
        _setCopyScanCount();
        i_pnlSizeInfo.disp();
        i_pnlImgTrimming.disp();
        _setPrintLabelInfo();
        _dispPreview();
    });
}

void AbImageEditPanel::reportChangeScaleValid()
{
    imageEditGuarded([this] { _setScaleSettingValueLimit(); });
}

void AbImageEditPanel::reportChangeFixedRatio()
{
    imageEditGuarded([this] {
        _setScaleSettingValueLimit();
        _pitchCheck();
    });
}

void AbImageEditPanel::reportChangeRotate()
{
    imageEditGuarded([this] {
        _setScaleSettingValueLimit();
        _pitchCheck();
        _setPageScanCount();
        _setCopyScanCount();
        i_pnlSizeInfo.disp();
        i_pnlBasicScale.disp();
        i_pnlImgTrimming.disp();
        _setPrintLabelInfo();
        _dispPreview();
    });
}

void AbImageEditPanel::reportChangeMirror()
{
    imageEditGuarded([this] {
        i_pnlImgTrimming.disp();
        _dispPreview();
    });
}

void AbImageEditPanel::reportChangeMove()
{
    imageEditGuarded([this] {
        _setPageScanCount();
        _setCopyScanCount();
        i_pnlSizeInfo.disp();
        _dispPreview();
    });
}

void AbImageEditPanel::reportChangeCopyCount()
{
    imageEditGuarded([this] {
        _setState();
        _setCopyScanCount();
        _setTarget();
    });
    _dispAll();
}

void AbImageEditPanel::reportChangeCopyIntervalWay()
{
    reportChangeCopyPitch();
}

void AbImageEditPanel::reportChangeCopyMargin()
{
    reportChangeCopyPitch();
}

void AbImageEditPanel::reportChangeCopyPitch()
{
    imageEditGuarded([this] {
        _setCopyScanCount();
        i_pnlSizeInfo.disp();
        _dispPreview();
    });
}

void AbImageEditPanel::reportChangeTriming()
{
    imageEditGuarded([this] {
        _setScaleSettingValueLimit();
        if (i_pnlBasicScale)
            i_pnlBasicScale->forceCrctScale();
        _pitchCheck();
        _setPageScanCount();
        _setCopyScanCount();
        i_pnlSizeInfo.disp();
        i_pnlBasicScale.disp();
        _setPrintLabelInfo();
        _dispPreview();
    });
}

void AbImageEditPanel::reportChangeAlignMargin()
{
    imageEditGuarded([this] {
        _setPageScanCount();
        i_pnlSizeInfo.disp();
        _dispPreview();
    });
}

void AbImageEditPanel::reportChangeNest()
{
    imageEditGuarded([this] {
        _setState();
        _setPageScanCount();
        _setCopyScanCount();
        _setTarget();
        i_pnlSizeInfo.disp();
        i_pnlBasicCopy.disp();
        _dispPreview();
    });
}

void AbImageEditPanel::reportPressRearrange()
{
    _processRearrange();
}

void AbImageEditPanel::reportChangePrevMove()
{
    imageEditGuarded([this] {
        _setPageScanCount();
        _setCopyScanCount();
        i_pnlBasicMove.disp();
    });
}

void AbImageEditPanel::reportChangePrevScale()
{
    imageEditGuarded([this] {
        if (i_pnlImgTrimming)
            i_pnlImgTrimming->forceCrctTriming();
        _setPageScanCount();
        _setCopyScanCount();
        i_pnlSizeInfo.disp();
        i_pnlBasicScale.disp();
        i_pnlBasicMove.disp();
        i_pnlImgTrimming.disp();
        _dispPreview();
    });
}

void AbImageEditPanel::reportChangePrevSelected()
{
    imageEditGuarded([this] {
        _setState();
        _setTarget();
        _setScaleSettingValueLimit();
        _pitchCheck();
    });
    _dispAll();
}

void AbImageEditPanel::reportEndPrevMotion()
{
    _dispAll();
}

void AbImageEditPanel::reportShowAdvice(const QString& text)
{
    if (i_mdtrRoot != nullptr)
        i_mdtrRoot->showAdvice(text);
}

#define LABEL_REPORT(name)                                                                                             \
    void AbImageEditPanel::name()                                                                                      \
    {                                                                                                                  \
        imageEditGuarded([this] {                                                                                               \
            _setPrintLabelInfo();                                                                                      \
            _dispPreview();                                                                                            \
        });                                                                                                            \
    }
LABEL_REPORT(reportChangeColorAdjust)
LABEL_REPORT(reportChangeColorMatching)
LABEL_REPORT(reportChangeColorReplace)
LABEL_REPORT(reportChangeDeviceAdjust)
LABEL_REPORT(reportChangeFileName)
LABEL_REPORT(reportChangeImageEdit)
LABEL_REPORT(reportChangeLabelPrint)
LABEL_REPORT(reportChangeLabelSize)
LABEL_REPORT(reportChangePrintDate)
LABEL_REPORT(reportChangePrintMode)
LABEL_REPORT(reportChangeRemark)
LABEL_REPORT(reportChangeSpecialColor)
#undef LABEL_REPORT

void AbImageEditPanel::reportChangeSelect()
{
    imageEditGuarded([this] {
        if (i_iEditMode == AbJobEditor::JOB_EDIT_MODE_PAGE) {
            if (!i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first())
                i_mprImageEditJob->setSelected(i_strctEditJob_l.first()->getSubDir(), true);
            if (i_mdtrRoot != nullptr)
                i_mdtrRoot->reportEditJobChanged();
        }
        _setState();
        _setTarget();
        _setScaleSettingValueLimit();
        _pitchCheck();
        _setPageScanCount();
    });
    _dispAll();
}

void AbImageEditPanel::reportChangeOrder()
{
    if (i_mdtrRoot != nullptr)
        i_mdtrRoot->reportJobOrderChanged();
}

void AbImageEditPanel::reportClearGroup()
{
    const auto before = i_strctEditJob_l.size();
    if (i_mdtrRoot != nullptr)
        i_mdtrRoot->reportClearGroup();
    if (i_strctEditJob_l.size() < before)
        i_mprImageEditJob->clearSelected();
}

void AbImageEditPanel::reportActionClearGroup()
{
    reportClearGroup();
}

void AbImageEditPanel::reportChangeActionMirror(bool mirror)
{
    imageEditGuarded([this, mirror] {
        if (i_pnlBasicMirror)
            i_pnlBasicMirror->forceSetMirror(mirror);
        i_pnlBasicMirror.disp();
    });
}

void AbImageEditPanel::reportChangeActionRotate(int degrees)
{
    imageEditGuarded([this, degrees] {
        if (i_pnlBasicRotate)
            i_pnlBasicRotate->forceSetRotate(degrees);
        i_pnlBasicRotate.disp();
    });
}

} // namespace rip
