/*
 * Displays the input and output size of one job in four read-only length fields. forceSetTarget
 * stores the area, layout, print settings and job, and forceDisp computes both sizes from them.
 * The fields are found by name in the component map, so they have to be created before the layout
 * or a display runs. When a target is absent or the calculation throws, _clear empties and
 * disables them all.
 */
#include "rip/editor/image/panel/SizeInfoPanel.h"

#include "cmn/logging/Logger.h"
#include "cmn/widgets/AbLengthTextField.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlSpool.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

#include <exception>

namespace rip {

namespace {

// forceDisp pairs these names with its values by position, so the order has to stay input scan,
// input feed, output scan, output feed.
constexpr const char* FIELDS[] = {SizeInfoPanel::TXT_IN_SCAN, SizeInfoPanel::TXT_IN_FEED, SizeInfoPanel::TXT_OUT_SCAN,
                                  SizeInfoPanel::TXT_OUT_FEED};

} // namespace

SizeInfoPanel::SizeInfoPanel(QObject* hub, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrImage(hub)
    , i_staImageEdit(state)
{
}

void SizeInfoPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* label : {LBL_IN, LBL_IN_SCAN, LBL_IN_FEED, LBL_OUT, LBL_OUT_SCAN, LBL_OUT_FEED})
        i_mprCmp.addComponent(labels.create(panelName(label)));
    for (const char* field : FIELDS) {
        cmn::AbLengthTextField* made = LengthTextFieldFactory::getInstance().create(panelName(field), TEXT_DECIMALS, TEXT_COLUMNS);
        made->setReadOnly(true);
        i_mprCmp.addComponent(made);
    }
}

void SizeInfoPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(panelName(name)); };
    // Each caption stands beside the first row of its pair; a null caption leaves that cell empty
    // in the feed row.
    const struct
    {
        const char* caption;
        const char* label;
        const char* field;
    } ROWS[] = {{LBL_IN, LBL_IN_SCAN, TXT_IN_SCAN},
                {nullptr, LBL_IN_FEED, TXT_IN_FEED},
                {LBL_OUT, LBL_OUT_SCAN, TXT_OUT_SCAN},
                {nullptr, LBL_OUT_FEED, TXT_OUT_FEED}};
    int row = 0;
    for (const auto& r : ROWS) {
        if (r.caption != nullptr)
            grid->addWidget(at(r.caption), row, 0, Qt::AlignLeft);
        grid->addWidget(at(r.label), row, 1, Qt::AlignLeft);
        grid->addWidget(at(r.field), row, 2);
        ++row;
    }
    grid->setColumnStretch(2, 1);
}

cmn::AbLengthTextField* SizeInfoPanel::getField(const char* name) const
{
    // Gives null for a name that is not registered or is no length field. The callers use the
    // result untested, so they may ask just for names that _createComponents has made.
    return dynamic_cast<cmn::AbLengthTextField*>(i_mprCmp.getComponent(panelName(name)));
}

void SizeInfoPanel::forceSetTarget(const image_panels::Area& area, const image_panels::Layout& layout,
                                   const image_panels::Print& print, const image_panels::Job& one)
{
    i_prmArea = area;
    i_prmLayout = layout;
    i_prmPrint = print;
    i_strctEditJob = one;
}

void SizeInfoPanel::_clear()
{
    for (const char* field : FIELDS) {
        cmn::AbLengthTextField* f = getField(field);
        f->setValue(std::nullopt);
        f->setEnabled(false);
    }
}

void SizeInfoPanel::forceDisp()
{
    // The output size needs all four targets, so with one absent even the input size is not shown.
    if (!i_strctEditJob || !i_prmArea || !i_prmLayout || !i_prmPrint) {
        _clear();
        return;
    }
    try {
        // A job without spool info gets a default-constructed input size, and its output size is
        // still calculated.
        const cmn::DimDouble in =
            i_strctEditJob->getSpoolInfo() ? i_strctEditJob->getSpoolInfo()->queryPaperSizeMm() : cmn::DimDouble();
        const cmn::DimDouble out = JobSizeCalc::getExtendJobSize(*i_prmArea, *i_prmLayout, *i_prmPrint, i_strctEditJob.get());
        // Both sizes are complete before the first field changes, so a failed calculation cannot
        // leave new and old values mixed. Width is the scan size and height the feed size.
        const double values[] = {in.getWidth(), in.getHeight(), out.getWidth(), out.getHeight()};
        for (int i = 0; i < 4; ++i) {
            cmn::AbLengthTextField* f = getField(FIELDS[i]);
            f->setEnabled(true);
            f->setLength(values[i]);
        }
    } catch (const std::exception& e) {
        // A job whose documents cannot be sized shows no size; the tab goes on.
        if (const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger())
            log->warning(QStringLiteral("The size of the job %1 cannot be shown: %2")
                             .arg(i_strctEditJob->getSubDir(), QString::fromLocal8Bit(e.what())));
        // The fields may still hold the sizes of the job shown before.
        _clear();
    }
}

} // namespace rip
