#pragma once

#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace rip {

// What the emphasis and composition tabs share about the per-ink rows of the special ink set:
// the ink codes shown, the component names, percent and value, and the reading and writing of
// the documents' per-ink arrays.
class SpecialInkRows final {
public:
    SpecialInkRows() = delete;

    static constexpr const char* LBL_INK = "lb__i";
    static constexpr const char* SPI_INK_DENSITY = "sn_____id";
    static constexpr const char* LBL_DENSITY_UNIT = "lb___u111i";
    static constexpr const char* INK_NAME_PATTERN = "{0}i{1,number,###000}{2}";

    // The ink codes of the special ink set, in order.
    static QList<qint32> setCodes(const XmlPrint* print);
    // The codes shown: a generic special ink (131, 133, 134) takes the name of the ink loaded at
    // the same position among the printer's special slots; without a printer status, or beyond
    // its slots, the set's own code.
    static QList<qint32> shownCodes(const QList<qint32>& codes, const std::optional<QList<qint32>>& loaded);
    // The special inks loaded in the printer (slot inks 9..128 in slot order); none without a
    // printer status.
    static std::optional<QList<qint32>> loadedSpecialInks();
    static bool isClear(qint32 code);

    static QString inkName(const char* prefix, qint32 code, int position);
    static QString spinnerName(int position) { return QString::fromLatin1(SPI_INK_DENSITY) + QString::number(position); }
    static QString unitName(int position) { return QString::fromLatin1(LBL_DENSITY_UNIT) + QString::number(position); }
    // The position whose name (made by the function) is that name, or -1.
    static int positionOf(const QString& name, int count, const std::function<QString(int)>& nameOf);

    // 0..100 % and 0..255, each rounded half up.
    static qint32 perToValue(qint32 percent);
    static qint32 valueToPer(qint32 value);

    // An element of a per-ink array; a missing array or element reads as the fallback.
    static qint32 valueAt(const XmlEdit::IntArrayRef& values, int index, qint32 fallback);
    static bool flagAt(const XmlPrint::BoolArray& values, int index, bool fallback);
    // Writes an element into the document's array; a missing array (a job whose special ink set
    // came with its print condition) is made first at the given size with the fallback values,
    // as the colour tab's repair makes it, a short one is lengthened the same way.
    static void setValueAt(XmlEdit& edit, XmlEdit::IntArrayRef (XmlEdit::*get)() const,
                           void (XmlEdit::*set)(const XmlEdit::IntArrayRef&), int size, int index, qint32 value,
                           qint32 fallback);
    static void setFlagAt(XmlPrint& print, int size, int index, bool value);

    // A panel of the panel factory laid out as a grid (in place of the factory's flow).
    static QWidget* gridPanel(const QString& name);
};

} // namespace rip
