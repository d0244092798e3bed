#pragma once

#include "rip/properties/AbXmlProperty.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace rip {

// The document "VxlInfo.xml" of a printer-data file job (method 3): the file that is sent, its
// size, the job's date and how long its last print took (0: not printed). Not bound to a printer.
class XmlVxl final : public AbXmlProperty {
public:
    static constexpr const char* MY_FILE_NAME = "VxlInfo.xml";
    static constexpr const char* MY_VERSION = "2.00";

    // Only the class version; every property absent.
    XmlVxl();
    XmlVxl(const XmlVxl& other) = default;

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }
    // A job document: a file with NaN or an infinity in it is refused like a damaged one.
    bool isFiniteOnly() const override { return true; }

    // "timePrn" becomes 0.
    void clearTimeInfo();
    QDateTime getDate() const;
    QString getVxlFilePath() const;
    std::optional<qint64> getVxlFileSize() const;
    std::optional<qint64> getTimePrn() const;
    // Engine callbacks.
    QString queryVxlFilePath() const;
    qint64 queryVxlFileSize() const;
    // clearTimeInfo().
    void resetForPrinterChange();
    void setDate(const QDateTime& date);
    void setVxlFilePath(const QString& path);
    void setVxlFileSize(const std::optional<qint64>& size);
    void setTimePrn(const std::optional<qint64>& time);

    // Same class and equal properties, the file paths compared ignoring case.
    bool equals(const AbXmlProperty* other) const override;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlVxl>& xmlTable();

protected:
    void _setDefaults() override;

private:
    QString i_sVxlFile;
    std::optional<qint64> i_zVxlFile;
    QDateTime i_dtSpool;
    std::optional<qint64> i_tmPrn;
};

} // namespace rip
