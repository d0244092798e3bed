#pragma once

#include "rip/ui/AbExtensionFileFilter.h"

#include <QList>

#include <memory>

namespace rip {

// A file-type filter of the spool file chooser: a folder always passes; a file passes when it
// has an extension (a point that is neither its first nor its last character) and its name,
// in lower case, ends with a point and one of the filter's extensions in lower case.
class SpoolFileFilter final : public AbExtensionFileFilter
{
public:
    // Literal keys of the descriptions.
    static constexpr const char* KEY_DESC_PS = "d000";
    static constexpr const char* KEY_DESC_EPS = "d001";
    static constexpr const char* KEY_DESC_TIFF = "d002";
    static constexpr const char* KEY_DESC_PDF = "d003";
    static constexpr const char* KEY_DESC_BMP = "d004";
    static constexpr const char* KEY_DESC_JPEG = "d005";
    static constexpr const char* KEY_DESC_VXL = "d006";

    SpoolFileFilter(const QStringList& extensions, const QString& description);

    bool accept(const QFileInfo& file) const override;

    // The filters of a job method, in the order the chooser offers them: PostScript, EPS,
    // TIFF, PDF (with the Kiv engine core only), BMP and JPEG for the editable methods, the
    // printer-data file for the printer-data method, none for any other index.
    static QList<std::shared_ptr<SpoolFileFilter>> createFilters(qint32 method);
};

} // namespace rip
