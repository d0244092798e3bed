#include "rip/spool/SpoolFileFilter.h"

#include "rip/literal/ArchiveLiteral.h"
#include "rip/literal/LiteralText.h"
#include "rip/literal/MethodLiteral.h"

#include <QFileInfo>

namespace rip {

namespace {

struct FilterRow
{
    QStringList extensions;
    const char* description;
    bool kivOnly;
};

const QList<FilterRow>& editableRows()
{
    static const QList<FilterRow> rows = {
        {{QStringLiteral("ps")}, SpoolFileFilter::KEY_DESC_PS, false},
        {{QStringLiteral("eps")}, SpoolFileFilter::KEY_DESC_EPS, false},
        {{QStringLiteral("tif"), QStringLiteral("tiff")}, SpoolFileFilter::KEY_DESC_TIFF, false},
        {{QStringLiteral("pdf")}, SpoolFileFilter::KEY_DESC_PDF, true},
        {{QStringLiteral("bmp")}, SpoolFileFilter::KEY_DESC_BMP, false},
        {{QStringLiteral("jpg"), QStringLiteral("jpeg")}, SpoolFileFilter::KEY_DESC_JPEG, false},
    };
    return rows;
}

const QList<FilterRow>& vxlRows()
{
    static const QList<FilterRow> rows = {{{QStringLiteral("vxl")}, SpoolFileFilter::KEY_DESC_VXL, false}};
    return rows;
}

} // namespace

SpoolFileFilter::SpoolFileFilter(const QStringList& extensions, const QString& description)
    : AbExtensionFileFilter(extensions, description)
{
}

bool SpoolFileFilter::accept(const QFileInfo& file) const
{
    if (file.isDir())
        return true;
    const QString name = file.fileName();
    const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
    if (point <= 0 || point >= name.size() - 1)
        return false;
    return acceptName(name);
}

QList<std::shared_ptr<SpoolFileFilter>> SpoolFileFilter::createFilters(qint32 method)
{
    const QList<FilterRow>* rows = nullptr;
    if (MethodLiteral::isEditable(method))
        rows = &editableRows();
    else if (method == MethodLiteral::IDX_VXL)
        rows = &vxlRows();
    QList<std::shared_ptr<SpoolFileFilter>> filters;
    if (rows == nullptr)
        return filters;
    const bool kiv = ArchiveLiteral::isKivCore();
    for (const FilterRow& row : *rows) {
        if (row.kivOnly && !kiv)
            continue;
        filters.append(std::make_shared<SpoolFileFilter>(row.extensions, LiteralText::get(row.description)));
    }
    return filters;
}

} // namespace rip
