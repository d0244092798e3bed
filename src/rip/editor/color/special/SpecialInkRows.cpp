/*
 * Turns the special ink set into rows for the tabs: codes by position, the codes to show, widget
 * names, and access to the per-ink arrays by index. The reading helpers answer with a fallback and
 * leave the document alone, while the writing helpers create or lengthen its arrays as needed.
 */
#include "rip/editor/color/special/SpecialInkRows.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/util/NameItem.h"
#include "rip/editor/EditorControler.h"
#include "rip/literal/InkLiteral.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/InkStat.h"

#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QWidget>

#include <cmath>

namespace rip {

QList<qint32> SpecialInkRows::setCodes(const XmlPrint* print)
{
    QList<qint32> codes;
    // An entry without a code becomes 0 instead of being dropped, so an index into the result is
    // still the position in the set.
    if (print != nullptr)
        for (const auto& item : print->getSpecialInksetColorCodes())
            codes << (item ? item->getCode().value_or(0) : 0);
    return codes;
}

QList<qint32> SpecialInkRows::shownCodes(const QList<qint32>& codes, const std::optional<QList<qint32>>& loaded)
{
    QList<qint32> shown;
    for (int i = 0; i < codes.size(); ++i) {
        const qint32 c = codes[i];
        // The loaded list is indexed by position in the set, not by a count of generic inks. With
        // codes 131, 40, 133 and loaded 12, 20, 30 the result is 12, 40, 30; with only 12 and 20
        // loaded, the last stays 133.
        const bool generic = c == InkLiteral::SPECIAL || c == InkLiteral::SPECIAL2 || c == InkLiteral::SPECIAL3;
        shown << (generic && loaded && i < loaded->size() ? loaded->at(i) : c);
    }
    return shown;
}

std::optional<QList<qint32>> SpecialInkRows::loadedSpecialInks()
{
    AbPrnStatControler* stat = EditorControler::getInstance().getPrnStatControler();
    // The display copy when there is one, else the live record (a status not yet checked).
    std::shared_ptr<const AbPrnStat> snapshot = stat != nullptr ? stat->getStatusSnapshot() : nullptr;
    // The raw pointer may point into the snapshot, so the snapshot has to stay in scope until the
    // slots are read.
    const AbPrnStat* status = snapshot ? snapshot.get() : (stat != nullptr ? stat->getStatus() : nullptr);
    if (status == nullptr)
        return std::nullopt;
    QList<qint32> kept;
    for (int slot = 0; slot < status->getInkSlotCount(); ++slot)
        if (const std::unique_ptr<InkStat> ink = status->getInkStat(slot)) {
            const qint32 code = ink->getInkColor();
            // Other slots leave no gap, so an index in the result is not a slot number: slots
            // holding 1, 2, 9, 10 give 9, 10.
            if (code >= 9 && code <= 128)
                kept << code;
        }
    return kept;
}

bool SpecialInkRows::isClear(qint32 code)
{
    return code == InkLiteral::CLEAR || code == InkLiteral::CLEAR2;
}

QString SpecialInkRows::inkName(const char* prefix, qint32 code, int position)
{
    // The C locale keeps the names the same whatever the user's language. Prefix "x", code 9 and
    // position 2 give "xi0092".
    return cmn::MessageFormat(QString::fromLatin1(INK_NAME_PATTERN), QLocale::c())
        .format({QString::fromLatin1(prefix), code, position});
}

int SpecialInkRows::positionOf(const QString& name, int count, const std::function<QString(int)>& nameOf)
{
    for (int i = 0; i < count; ++i)
        if (nameOf(i) == name)
            return i;
    return -1;
}

qint32 SpecialInkRows::perToValue(qint32 percent)
{
    // 50 % is 127.5 and becomes 128, which valueToPer turns back into 50. Whole percentages from 0
    // to 100 survive this round trip, but values need not: 2 reads as 1 %, which is written as 3.
    return static_cast<qint32>(std::floor(255.0 * percent / 100.0 + 0.5));
}

qint32 SpecialInkRows::valueToPer(qint32 value)
{
    return static_cast<qint32>(std::floor(100.0 * value / 255.0 + 0.5));
}

qint32 SpecialInkRows::valueAt(const XmlEdit::IntArrayRef& values, int index, qint32 fallback)
{
    if (!values || index < 0 || index >= values->size())
        return fallback;
    return values->at(index).value_or(fallback);
}

bool SpecialInkRows::flagAt(const XmlPrint::BoolArray& values, int index, bool fallback)
{
    if (!values || index < 0 || index >= values->size())
        return fallback;
    return values->at(index);
}

void SpecialInkRows::setValueAt(XmlEdit& edit, XmlEdit::IntArrayRef (XmlEdit::*get)() const,
                                void (XmlEdit::*set)(const XmlEdit::IntArrayRef&), int size, int index, qint32 value,
                                qint32 fallback)
{
    // Checked before the array is fetched or made, so an index of -1, as positionOf returns for an
    // unknown name, leaves the document untouched.
    if (index < 0)
        return;
    XmlEdit::IntArrayRef values = (edit.*get)();
    if (!values) {
        values = std::make_shared<XmlEdit::IntArray>();
        (edit.*set)(values);
    }
    // The index wins over a size that is too small: size 2 with index 3 gives four elements. An
    // array that is already longer is not cut.
    while (values->size() < std::max(size, index + 1))
        values->append(fallback);
    (*values)[index] = value;
}

void SpecialInkRows::setFlagAt(XmlPrint& print, int size, int index, bool value)
{
    if (index < 0)
        return;
    XmlPrint::BoolArray values = print.getOverPrintColor();
    if (!values) {
        values = std::make_shared<QList<bool>>();
        print.setOverPrintColor(values);
    }
    // Positions added here start as true; only the one at the index takes the given value.
    while (values->size() < std::max(size, index + 1))
        values->append(true);
    (*values)[index] = value;
}

QWidget* SpecialInkRows::gridPanel(const QString& name)
{
    QWidget* panel = PanelFactory::getInstance().create(name);
    // A Qt widget holds one layout at a time and does not accept a second, so the factory's layout
    // must go before the grid is made.
    delete panel->layout();
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    return panel;
}

} // namespace rip
