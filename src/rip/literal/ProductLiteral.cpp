/*
 * Maps an edition index to its image key or sub-title through one constant table, with a range
 * check before each access.
 */
#include "rip/literal/ProductLiteral.h"

namespace rip {

namespace {

struct Edition {
    const char* imageKey;
    const char* subTitle;
};

// The array size comes from EDITION_COUNT, so raising the count without adding a row would leave
// null pointers that inRange() still lets through.
constexpr Edition EDITIONS[ProductLiteral::EDITION_COUNT] = {
    {ProductLiteral::EDITION_IMAGE_KEY_PRO, ProductLiteral::EDITION_SUB_TITLE_PRO},
    {ProductLiteral::EDITION_IMAGE_KEY_STANDARD, ProductLiteral::EDITION_SUB_TITLE_STANDARD},
    {ProductLiteral::EDITION_IMAGE_KEY_LITE, ProductLiteral::EDITION_SUB_TITLE_LITE},
};

bool inRange(qint32 index)
{
    return index >= 0 && index < ProductLiteral::EDITION_COUNT;
}

} // namespace

QString ProductLiteral::getEditionImageKey(qint32 index)
{
    return inRange(index) ? QString::fromLatin1(EDITIONS[index].imageKey) : QString();
}

QString ProductLiteral::getEditionSubTitle(qint32 index)
{
    return inRange(index) ? QString::fromLatin1(EDITIONS[index].subTitle) : QString();
}

} // namespace rip
