#include "rip/env/option/DispOptionPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableSlider.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
QString literal(const char* key)
{
    return LiteralLocalizer::getInstance().getString(L(key));
}
QString withNote(const char* key, const char* note)
{
    return cmn::MessageFormat::format(QStringLiteral("{0}({1})"), literal(key), literal(note));
}
} // namespace

DispOptionPanel::DispOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab)
    : AbOptionPanel(dialog, name, tab)
{
    build();
}

void DispOptionPanel::_createComponents()
{
    if (AppStat::getInstance().getCore() == 1) {
        i_sdrPreview = SliderFactory::getInstance().create(L(SDR_PREVIEW), this, Qt::Horizontal, MIN_PREVIEW, MAX_PREVIEW,
                                                           DEFAULT_PREVIEW);
        i_sdrPreview->setTickPosition(QSlider::TicksBelow);
        i_sdrPreview->setTickInterval(PREVIEW_MINOR_TICK);
        i_sdrPreview->setSingleStep(PREVIEW_MINOR_TICK);
        i_sdrPreview->setPageStep(2 * PREVIEW_MINOR_TICK);
        i_mprCmp.addComponent(i_sdrPreview);
    }
    if (PropAppValue::getInstance().getBoolean(L(PropAppValue::AUTO_PRINTER_STATUS_UPDATE)))
        i_spnInterval = _createSpinner(SPN_INTERVAL, 4, 10, 600);
    i_chkToolTip = CheckBoxFactory::getInstance().create(L(CHK_TOOLTIP), this);
    i_mprCmp.addComponent(i_chkToolTip);
    ComboBoxFactory& combos = ComboBoxFactory::getInstance();
    i_cmbLength = combos.create(L(CMB_LENGTH), this, 2, {literal("u011"), literal("u014")}, 0);
    i_cmbTemperature = combos.create(L(CMB_TEMPERATURE), this, 2, {literal("u021"), literal("u022")}, 0);
    i_mprCmp.addComponent(i_cmbLength);
    i_mprCmp.addComponent(i_cmbTemperature);
}

void DispOptionPanel::_layoutComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    auto label = [&](const char* name) {
        QLabel* l = labels.create(L(name));
        i_mprCmp.addComponent(l);
        return l;
    };
    if (i_sdrPreview != nullptr) {
        _addGroup(LBL_PREVIEW)->addWidget(
            _labelledSlider(i_sdrPreview, MIN_PREVIEW, MAX_PREVIEW,
                            {{MIN_PREVIEW, withNote("v026", "v014")},
                             {DEFAULT_PREVIEW, literal("v007")},
                             {MAX_PREVIEW, withNote("v027", "v015")}}),
            1, 0);
    }
    if (i_spnInterval != nullptr) {
        QGridLayout* interval = _addGroup(LBL_INTERVAL);
        interval->addWidget(i_spnInterval, 1, 0, Qt::AlignLeft);
        interval->addWidget(label(LBL_INTERVAL_UNIT), 1, 1, Qt::AlignLeft);
        interval->setColumnStretch(2, 1);
    }
    _addGroup(nullptr)->addWidget(i_chkToolTip, 0, 0);
    QGridLayout* units = _addGroup(LBL_UNIT);
    units->addWidget(label(LBL_LENGTH), 1, 0);
    units->addWidget(i_cmbLength, 1, 1, Qt::AlignLeft);
    units->addWidget(label(LBL_TEMPERATURE), 2, 0);
    units->addWidget(i_cmbTemperature, 2, 1, Qt::AlignLeft);
    units->setColumnStretch(2, 1);
    _finishLayout();
}

void DispOptionPanel::_dispProperty()
{
    const Quiet quiet{i_sdrPreview, i_spnInterval, i_chkToolTip, i_cmbLength, i_cmbTemperature};
    if (i_sdrPreview != nullptr)
        i_sdrPreview->setValue(i_propEnv->queryLongEdgePreviewSize());
    if (i_spnInterval != nullptr)
        i_spnInterval->setValue(i_propEnv->getPrinterStatusInterval().value_or(10));
    i_chkToolTip->setChecked(i_propEnv->getShowToolTip().value_or(true));
    i_cmbLength->setCurrentIndex(qBound(0, i_propEnv->getLengthUnit().value_or(0), 1));
    i_cmbTemperature->setCurrentIndex(qBound(0, i_propEnv->getTemperatureUnit().value_or(0), 1));
}

void DispOptionPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || i_propEnv == nullptr)
        return;
    if (source == i_sdrPreview) {
        // The slider snaps to its ticks.
        const int steps = (i_sdrPreview->value() - MIN_PREVIEW + PREVIEW_MINOR_TICK / 2) / PREVIEW_MINOR_TICK;
        const int snapped = qBound(MIN_PREVIEW, MIN_PREVIEW + steps * PREVIEW_MINOR_TICK, MAX_PREVIEW);
        if (snapped != i_sdrPreview->value()) {
            const Quiet quiet{i_sdrPreview};
            i_sdrPreview->setValue(snapped);
        }
        i_propEnv->setLongEdgePreviewSize(snapped);
    }
    else if (source == i_spnInterval)
        i_propEnv->setPrinterStatusInterval(i_spnInterval->getNumber().toInt());
    else if (source == i_chkToolTip)
        i_propEnv->setShowToolTip(i_chkToolTip->isChecked());
    else if (source == i_cmbLength)
        i_propEnv->setLengthUnit(i_cmbLength->currentIndex());
    else if (source == i_cmbTemperature)
        i_propEnv->setTemperatureUnit(i_cmbTemperature->currentIndex());
}

} // namespace rip
