#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// The product and vendor names used when the command line gives none, and the product's
// edition table: each edition has an image key (the product name directly followed by the
// edition's sub-title, the name under which the start-up picture "{0}Startup.gif" is looked up)
// and the sub-title shown after the product name. The first edition is the fallback.
class ProductLiteral final
{
public:
    ProductLiteral() = delete;

    static constexpr const char* DFLT_PRODUCT_NAME = "Tovra";
    static constexpr const char* DFLT_VENDOR_NAME = "Zorvik";

    static constexpr qint32 EDITION_COUNT = 3;
    static constexpr const char* EDITION_SUB_TITLE_PRO = " Pro";
    static constexpr const char* EDITION_IMAGE_KEY_PRO = "Tovra Pro";
    static constexpr const char* EDITION_SUB_TITLE_STANDARD = " Standard";
    static constexpr const char* EDITION_IMAGE_KEY_STANDARD = "Tovra Standard";
    static constexpr const char* EDITION_SUB_TITLE_LITE = " Lite";
    static constexpr const char* EDITION_IMAGE_KEY_LITE = "Tovra Lite";

    // The image key and the sub-title of edition 0 .. EDITION_COUNT - 1, in table order; a null
    // text for any other index.
    static QString getEditionImageKey(qint32 index);
    static QString getEditionSubTitle(qint32 index);
};

} // namespace rip
