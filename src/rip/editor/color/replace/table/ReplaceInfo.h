#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace rip {

// One row of the replace table: a source colour, identified by (spot index, packed KCMY or
// gradation code), either absent, and the texts of its cells by column key.
//
// Matching: a row matches (spot, kcmy) when spot is above 0 and the row's spot equals it, or
// when spot is absent or 0, the row has no spot, has a kcmy and it equals kcmy. A spot row
// never matches by value, a value row never matches a spot.
class ReplaceInfo final
{
public:
    // Cell keys; the same strings are the literal keys of the column titles.
    static constexpr const char* SPOT = "r104";
    static constexpr const char* INPUT = "c815";
    static constexpr const char* OUTPUT = "c816";
    static constexpr const char* COLOR_DIFFERENCE = "r112";
    static constexpr const char* OUTPUT_UPPER = "r301";
    static constexpr const char* OUTPUT_LOWER = "r302";

    ReplaceInfo() = default;
    ReplaceInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy);

    // Removes the replacement and difference cells; the name and input cells stay.
    void clearInkData();
    std::optional<qint32> getSpot() const { return i_idxSpot; }
    std::optional<qint32> getKcmy() const { return i_vlKcmy; }
    // The cell's text; null when the cell is absent.
    QString getString(const QString& key) const;
    bool contains(const QString& key) const { return i_cell_h.contains(key); }
    void put(const QString& key, const QString& text) { i_cell_h.insert(key, text); }
    void remove(const QString& key) { i_cell_h.remove(key); }
    void clear() { i_cell_h.clear(); }
    bool isEmpty() const { return i_cell_h.isEmpty(); }

    bool matches(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) const;

private:
    std::optional<qint32> i_idxSpot;
    std::optional<qint32> i_vlKcmy;
    QHash<QString, QString> i_cell_h;
};

} // namespace rip
