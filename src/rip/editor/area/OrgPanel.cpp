#include "rip/editor/area/OrgPanel.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/area/AbCoordinatesConverter.h"
#include "rip/editor/area/AbPrintAreaDelegator.h"
#include "rip/editor/area/PrintAreaGroup.h"
#include "rip/properties/AbPropArea.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

bool removable(const std::shared_ptr<AbPropArea>& area)
{
    return area && area->getBoolean(L(AbPropArea::REMOVABLE));
}

const char* const ORG_WIDGETS[] = {OrgPanel::SPI_SCAN, OrgPanel::BTN_SCAN_CORNER, OrgPanel::BTN_SCAN_CENTER,
                                   OrgPanel::SPI_FEED, OrgPanel::BTN_FEED_CORNER, OrgPanel::BTN_FEED_CENTER};
const char* const SCAN_RADIOS[] = {PolicyPanel::RDO_SCAN_FRONT, PolicyPanel::RDO_SCAN_CENTER, PolicyPanel::RDO_SCAN_BACK};
const char* const FEED_RADIOS[] = {PolicyPanel::RDO_FEED_FRONT, PolicyPanel::RDO_FEED_CENTER, PolicyPanel::RDO_FEED_BACK};

} // namespace

// ----- origin

OrgPanel::OrgPanel(PrintAreaGroup* mediator, const QString& name, QTabWidget* parentTab,
                   std::shared_ptr<AbCoordinatesConverter> converter)
    : AbTabablePanel(name, parentTab), i_mdtrGroup(mediator), i_cvtCoordinates(std::move(converter))
{
}

AbLengthSpinnerExPanel* OrgPanel::getSpinner(const char* name) const
{
    return dynamic_cast<AbLengthSpinnerExPanel*>(i_mprCmp.getComponent(L(name)));
}

void OrgPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    i_mprCmp.addComponent(labels.create(L(LBL_SCAN)));
    i_mprCmp.addComponent(labels.create(L(LBL_FEED)));
    for (const char* name : {SPI_SCAN, SPI_FEED})
        i_mprCmp.addComponent(LengthSpinnerExPanelFactory::getInstance().create(L(name), this, 2, 8));
    for (const char* name : {BTN_SCAN_CORNER, BTN_SCAN_CENTER, BTN_FEED_CORNER, BTN_FEED_CENTER})
        i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(name), this));
}

void OrgPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    const auto at = [this](const char* n) { return i_mprCmp.getComponent(L(n)); };
    grid->addWidget(at(LBL_SCAN), 0, 0);
    grid->addWidget(at(SPI_SCAN), 0, 1);
    grid->addWidget(at(BTN_SCAN_CORNER), 1, 1);
    grid->addWidget(at(BTN_SCAN_CENTER), 2, 1);
    grid->addWidget(at(LBL_FEED), 3, 0);
    grid->addWidget(at(SPI_FEED), 3, 1);
    grid->addWidget(at(BTN_FEED_CORNER), 4, 1);
    grid->addWidget(at(BTN_FEED_CENTER), 5, 1);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
}

void OrgPanel::forceSetTarget(const std::shared_ptr<AbPropArea>& area)
{
    i_propArea = area;
    if (i_cvtCoordinates)
        i_cvtCoordinates->setTarget(area);
    forceDisp();
}

void OrgPanel::forceDisp()
{
    _disp();
    _setEnabled();
}

void OrgPanel::_disp()
{
    if (!i_propArea || !i_cvtCoordinates)
        return;
    AbLengthSpinnerExPanel* scan = getSpinner(SPI_SCAN);
    AbLengthSpinnerExPanel* feed = getSpinner(SPI_FEED);
    scan->stopListener();
    feed->stopListener();
    scan->setLength(i_cvtCoordinates->CnvOrgSacnToDisp());
    feed->setLength(i_cvtCoordinates->CnvOrgFeedToDisp());
    scan->startListener();
    feed->startListener();
}

void OrgPanel::_setEnabled()
{
    const bool on = removable(i_propArea);
    for (const char* name : ORG_WIDGETS)
        i_mprCmp.getComponent(L(name))->setEnabled(on);
}

void OrgPanel::forceReflectProperty(const std::shared_ptr<AbPropArea>& area)
{
    if (!i_propArea || !area)
        return;
    for (const char* key : {AbPropArea::ORG_X, AbPropArea::ORG_Y})
        area->set(L(key), i_propArea->getDouble(L(key)));
}

void OrgPanel::_store(const char* key, double value, int code)
{
    if (value == i_propArea->getDouble(L(key)))
        return;
    i_propArea->set(L(key), value);
    i_mdtrGroup->reportChangePropValue(code);
}

void OrgPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (!i_propArea || !i_cvtCoordinates || source == nullptr)
        return;
    const QString name = source->objectName();
    AbCoordinatesConverter& cvt = *i_cvtCoordinates;
    constexpr int scan = AbPrintAreaDelegator::IDX_ORG_SCAN;
    constexpr int feed = AbPrintAreaDelegator::IDX_ORG_FEED;
    if (name == L(SPI_SCAN)) {
        const double v = getSpinner(SPI_SCAN)->getLength();
        if (v != cvt.CnvOrgSacnToDisp()) {
            i_propArea->set(L(AbPropArea::ORG_X), cvt.CnvOrgScanToValue(v));
            i_mdtrGroup->reportChangePropValue(scan);
        }
    } else if (name == L(SPI_FEED)) {
        const double v = getSpinner(SPI_FEED)->getLength();
        if (v != cvt.CnvOrgFeedToDisp()) {
            i_propArea->set(L(AbPropArea::ORG_Y), cvt.CnvOrgFeedToValue(v));
            i_mdtrGroup->reportChangePropValue(feed);
        }
    } else if (name == L(BTN_SCAN_CORNER)) {
        _store(AbPropArea::ORG_X, cvt.getOrgScanCornerValue(), scan);
    } else if (name == L(BTN_SCAN_CENTER)) {
        _store(AbPropArea::ORG_X, cvt.getOrgScanCenterrValue(), scan);
    } else if (name == L(BTN_FEED_CORNER)) {
        _store(AbPropArea::ORG_Y, cvt.getOrgFeedCornerValue(), feed);
    } else if (name == L(BTN_FEED_CENTER)) {
        _store(AbPropArea::ORG_Y, cvt.getOrgFeedCenterrValue(), feed);
    }
}

// ----- placement policy

PolicyPanel::PolicyPanel(PrintAreaGroup* mediator, const QString& name, QTabWidget* parentTab,
                         std::shared_ptr<AbCoordinatesConverter> converter)
    : AbTabablePanel(name, parentTab), i_mdtrGroup(mediator), i_cvtCoordinates(std::move(converter))
{
}

cmn::StoppableRadioButton* PolicyPanel::getRadio(const char* name) const
{
    return dynamic_cast<cmn::StoppableRadioButton*>(i_mprCmp.getComponent(L(name)));
}

void PolicyPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    i_mprCmp.addComponent(labels.create(L(LBL_SCAN)));
    i_mprCmp.addComponent(labels.create(L(LBL_FEED)));
    for (const auto* radios : {SCAN_RADIOS, FEED_RADIOS}) {
        QButtonGroup* group =
            RadioButtonGroupFactory::getInstance().create({L(radios[0]), L(radios[1]), L(radios[2])}, this);
        for (QAbstractButton* b : group->buttons())
            i_mprCmp.addComponent(b);
    }
}

void PolicyPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    const auto at = [this](const char* n) { return i_mprCmp.getComponent(L(n)); };
    grid->addWidget(at(LBL_SCAN), 0, 0);
    grid->addWidget(at(LBL_FEED), 3, 0);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(at(SCAN_RADIOS[i]), i, 1);
        grid->addWidget(at(FEED_RADIOS[i]), 3 + i, 1);
    }
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
}

void PolicyPanel::forceSetTarget(const std::shared_ptr<AbPropArea>& area)
{
    i_propArea = area;
    if (i_cvtCoordinates)
        i_cvtCoordinates->setTarget(area);
    forceDisp();
}

void PolicyPanel::forceDisp()
{
    _disp();
    _setEnabled();
}

void PolicyPanel::_disp()
{
    if (!i_propArea || !i_cvtCoordinates)
        return;
    const auto show = [this](const char* const* radios, const char* key) {
        const qint32 v = i_cvtCoordinates->CnvPolicyToValue(i_propArea->getInteger(L(key)));
        if (v >= 0 && v <= 2) {
            getRadio(radios[v])->setChecked(true);
        } else {
            // No choice shown: the buttons of the group may all be off for a moment.
            QButtonGroup* group = getRadio(radios[0])->group();
            const bool exclusive = group != nullptr && group->exclusive();
            if (group != nullptr)
                group->setExclusive(false);
            for (int i = 0; i < 3; ++i)
                getRadio(radios[i])->setChecked(false);
            if (group != nullptr)
                group->setExclusive(exclusive);
        }
    };
    show(SCAN_RADIOS, AbPropArea::PLCY_SCAN);
    show(FEED_RADIOS, AbPropArea::PLCY_FEED);
}

void PolicyPanel::_setEnabled()
{
    const bool on = removable(i_propArea);
    for (const auto* radios : {SCAN_RADIOS, FEED_RADIOS})
        for (int i = 0; i < 3; ++i)
            getRadio(radios[i])->setEnabled(on);
}

void PolicyPanel::forceReflectProperty(const std::shared_ptr<AbPropArea>& area)
{
    if (!i_propArea || !area)
        return;
    for (const char* key : {AbPropArea::PLCY_SCAN, AbPropArea::PLCY_FEED})
        area->set(L(key), i_propArea->getInteger(L(key)));
}

void PolicyPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (!i_propArea || !i_cvtCoordinates || source == nullptr)
        return;
    const QString name = source->objectName();
    for (int i = 0; i < 3; ++i) {
        for (bool scan : {true, false}) {
            if (name != L(scan ? SCAN_RADIOS[i] : FEED_RADIOS[i]))
                continue;
            const char* key = scan ? AbPropArea::PLCY_SCAN : AbPropArea::PLCY_FEED;
            const qint32 v = i_cvtCoordinates->CnvPolicyToValue(i);
            if (v == i_propArea->getInteger(L(key)))
                return;
            i_propArea->set(L(key), v);
            i_mdtrGroup->reportChangePropValue(scan ? AbPrintAreaDelegator::IDX_PLCY_SCAN
                                                    : AbPrintAreaDelegator::IDX_PLCY_FEED);
            return;
        }
    }
}

} // namespace rip
