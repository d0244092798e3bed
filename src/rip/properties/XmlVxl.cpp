/*
 * Keeps the data of a print file job behind the lock of the property object and describes its
 * fields to the XML layer. Each getter and setter takes the lock for one field only, so a path and
 * a size read by two calls may come from different updates. xmlTable() ties the XML names to the
 * members and serves comparison too.
 */
#include "rip/properties/XmlVxl.h"

#include "rip/properties/XmlPropertyCompare.h"

#include <QMutexLocker>

namespace rip {

namespace {
const char* const VXL_FILE_PATH = "vxlFilePath";
}

XmlVxl::XmlVxl()
{
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
}

void XmlVxl::clearTimeInfo()
{
    // Stores 0 rather than removing the value, unlike setTimePrn(std::nullopt), which makes it
    // absent.
    QMutexLocker lock(&getLock());
    i_tmPrn = 0;
}

QDateTime XmlVxl::getDate() const
{
    QMutexLocker lock(&getLock());
    return i_dtSpool;
}

QString XmlVxl::getVxlFilePath() const
{
    QMutexLocker lock(&getLock());
    return i_sVxlFile;
}

std::optional<qint64> XmlVxl::getVxlFileSize() const
{
    QMutexLocker lock(&getLock());
    return i_zVxlFile;
}

std::optional<qint64> XmlVxl::getTimePrn() const
{
    QMutexLocker lock(&getLock());
    return i_tmPrn;
}

QString XmlVxl::queryVxlFilePath() const
{
    // Takes no lock here, since getVxlFilePath() does so itself.
    return getVxlFilePath();
}

qint64 XmlVxl::queryVxlFileSize() const
{
    QMutexLocker lock(&getLock());
    // An absent size and a stored 0 look alike here; getVxlFileSize() keeps them apart.
    return i_zVxlFile.value_or(0);
}

void XmlVxl::resetForPrinterChange()
{
    clearTimeInfo();
}

void XmlVxl::setDate(const QDateTime& date)
{
    QMutexLocker lock(&getLock());
    i_dtSpool = date;
}

void XmlVxl::setVxlFilePath(const QString& path)
{
    QMutexLocker lock(&getLock());
    i_sVxlFile = path;
}

void XmlVxl::setVxlFileSize(const std::optional<qint64>& size)
{
    QMutexLocker lock(&getLock());
    i_zVxlFile = size;
}

void XmlVxl::setTimePrn(const std::optional<qint64>& time)
{
    QMutexLocker lock(&getLock());
    i_tmPrn = time;
}

bool XmlVxl::equals(const AbXmlProperty* other) const
{
    // Uses the same constant as the table entry, so the name given to the comparison matches the
    // field.
    return XmlPropertyCompare::equals(xmlTable(), this, other, {QString::fromLatin1(VXL_FILE_PATH)});
}

void XmlVxl::_setDefaults()
{
    _fillTableDefaults();
}

const XmlTable<XmlVxl>& XmlVxl::xmlTable()
{
    // Built once, on the first call, and thread-safe as a local static. Later calls return the
    // same object, which comparing classes by address needs.
    static const XmlTable<XmlVxl> t = [] {
        XmlTable<XmlVxl> t(QStringLiteral("XmlVxl"));
        addBaseProperties(t);
        t.field(QString::fromLatin1(VXL_FILE_PATH), &XmlVxl::i_sVxlFile, QString(QLatin1String("")));
        t.field(QStringLiteral("vxlFileSize"), &XmlVxl::i_zVxlFile, qint64(0));
        t.field(QStringLiteral("date"), &XmlVxl::i_dtSpool);
        t.field(QStringLiteral("timePrn"), &XmlVxl::i_tmPrn, qint64(0));
        return t;
    }();
    return t;
}

} // namespace rip
