#include "rip/info/AbFileInfoPanel.h"

#include "cmn/math/SizeCalc.h"

#include "cmn/math/DimDouble.h"
#include "cmn/util/DecimalFormat.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/LengthUnit.h"
#include "rip/unit/UnitUtil.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The row table: label, value (null for a heading), indent.
struct Row
{
    const char* label;
    const char* value;
    int indent;
};

const Row ROWS[] = {
    {AbFileInfoPanel::LBL_NAME, AbFileInfoPanel::TXT_NAME, 0},
    {AbFileInfoPanel::LBL_FOLDER, AbFileInfoPanel::TXT_FOLDER, 0},
    {AbFileInfoPanel::LBL_FORMAT, AbFileInfoPanel::TXT_FORMAT, 0},
    {AbFileInfoPanel::LBL_CLIENT, AbFileInfoPanel::TXT_CLIENT, 0},
    {AbFileInfoPanel::LBL_SIZE, AbFileInfoPanel::TXT_SIZE, 0},
    {AbFileInfoPanel::LBL_PAGES, AbFileInfoPanel::TXT_PAGES, 0},
    {AbFileInfoPanel::LBL_PAPER, AbFileInfoPanel::TXT_PAPER, 0},
    {AbFileInfoPanel::LBL_DATE, AbFileInfoPanel::TXT_DATE, 0},
    {AbFileInfoPanel::LBL_TIMES, nullptr, 0},
    {AbFileInfoPanel::LBL_SPOOL_TIME, AbFileInfoPanel::TXT_SPOOL_TIME, AbPropertyInfoPanel::INDENT},
    {AbFileInfoPanel::LBL_FOLDERS, nullptr, 0},
    {AbFileInfoPanel::LBL_JOB_DIR, AbFileInfoPanel::TXT_JOB_DIR, AbPropertyInfoPanel::INDENT},
    {AbFileInfoPanel::LBL_LAYOUT_DIR, AbFileInfoPanel::TXT_LAYOUT_DIR, AbPropertyInfoPanel::INDENT},
};

// The folder values are labels (they hold long paths), the others text fields.
bool isLabel(const char* name)
{
    return name[0] == 'l';
}
} // namespace

AbFileInfoPanel::AbFileInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{}

bool AbFileInfoPanel::_hasClientRow() const
{
    return AppStat::getInstance().getCore() == 0;
}

void AbFileInfoPanel::_createComponents()
{
    for (const Row& row : ROWS) {
        if (!_hasClientRow() && row.label == LBL_CLIENT)
            continue;
        _addLabel(L(row.label));
        if (row.value != nullptr) {
            if (isLabel(row.value))
                _addLabel(L(row.value));
            else
                _addTextField(L(row.value));
        }
    }
}

void AbFileInfoPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    int at = 0;
    for (const Row& row : ROWS) {
        QWidget* label = i_mprCmp.getComponent(L(row.label));
        if (label == nullptr)
            continue;
        _addRow(*grid, at++, label, row.value ? i_mprCmp.getComponent(L(row.value)) : nullptr, row.indent);
    }
}

void AbFileInfoPanel::forceSetProperty(std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout)
{
    i_dirJob = std::move(job);
    i_dirLay = std::move(layout);
    i_propDir = i_dirJob ? &i_dirJob->getPropDir() : nullptr;
}

void AbFileInfoPanel::forceSetProperty(std::shared_ptr<XmlSpool> spool)
{
    i_infSpool = std::move(spool);
}

void AbFileInfoPanel::forceSetProperty(std::shared_ptr<XmlLayout> layout)
{
    i_prmLayout = std::move(layout);
}

void AbFileInfoPanel::forceDisp()
{
    if (i_infSpool)
        _dispProperty();
    else
        _clear();
}

void AbFileInfoPanel::_clear()
{
    AbPropertyInfoPanel::_clear();
    for (const char* name : {TXT_JOB_DIR, TXT_LAYOUT_DIR})
        if (auto* label = i_mprCmp.get<QLabel>(L(name)))
            label->setText(QString());
}

QString AbFileInfoPanel::getClientText(int type)
{
    switch (type) {
    case 1:
        return L(CLIENT_WINDOWS);
    case 2:
        return L(CLIENT_MAC_CLASSIC);
    case 3:
        return L(CLIENT_MAC_X);
    default:
        return QString();
    }
}

QString AbFileInfoPanel::getPaperSizeText(double widthMm, double heightMm, int unit)
{
    const bool mm = unit == LengthUnit::MM;
    const double factor = mm ? 1.0 : 1.0 / cmn::SizeCalc::MM_PER_INCH;
    const cmn::DecimalFormat twoDecimals(QStringLiteral("#,##0.00"), QLocale());
    return cmn::MessageFormat::format(L(PTN_PAPER), twoDecimals.format(widthMm * factor),
                                      twoDecimals.format(heightMm * factor),
                                      LiteralLocalizer::getInstance().getString(L(mm ? UnitUtil::KEY_MM : UnitUtil::KEY_INCH)));
}

void AbFileInfoPanel::_dispProperty()
{
    const auto setText = [this](const char* name, const QString& text) {
        if (auto* field = i_mprCmp.get<QLineEdit>(L(name)))
            field->setText(text);
        else if (auto* label = i_mprCmp.get<QLabel>(L(name)))
            label->setText(text);
    };
    setText(TXT_NAME, i_dirJob ? i_dirJob->getInputFileName() : QString());
    setText(TXT_FOLDER, i_dirJob ? QFileInfo(i_dirJob->_getInputFilePath()).path() : QString());
    setText(TXT_FORMAT, i_infSpool->getFormat());
    setText(TXT_CLIENT, getClientText(i_infSpool->queryClientType()));
    const std::optional<qint64> size = i_infSpool->getSpoolFileSize();
    setText(TXT_SIZE, UnitUtil::getFileSizeString(size ? std::optional<double>(double(*size)) : std::nullopt));
    const std::optional<qint32> pages = i_infSpool->getPages();
    setText(TXT_PAGES, pages ? QString::number(*pages) : QString());
    const cmn::DimDouble paper = i_infSpool->queryPaperSizeMm();
    setText(TXT_PAPER, getPaperSizeText(paper.getWidth(), paper.getHeight(), LengthUnit::current()));
    const QDateTime date = i_infSpool->getDate();
    setText(TXT_DATE, date.isValid() ? cmn::MessageFormat::format(L(PTN_DATE), date) : QString());

    // The spool processing time: analysis, pre-RIP and preview together.
    std::optional<qint64> spoolTime;
    for (const std::optional<qint64>& part :
         {i_infSpool->getTimeAnalyze(), i_infSpool->getTimePreRIP(), i_infSpool->getTimeJpeg()})
        if (part)
            spoolTime = spoolTime.value_or(0) + *part;
    setText(TXT_SPOOL_TIME, UnitUtil::getTimeString(spoolTime));

    setText(TXT_JOB_DIR, i_dirJob ? i_dirJob->getDir() : QString());
    QString layoutDir = i_dirLay ? i_dirLay->getDir() : QString();
    const int jobs = i_prmLayout ? i_prmLayout->queryJobCounts() : 1;
    if (i_dirLay && jobs != 1)
        layoutDir = cmn::MessageFormat::format(L(PTN_JOBS), layoutDir, jobs, LiteralLocalizer::getInstance().getString(L(KEY_JOBS)));
    setText(TXT_LAYOUT_DIR, layoutDir);
}

} // namespace rip
