#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace rip {

// One row of the cut-line table: the shown text of each column by its key, the colour's spot
// index on the page (none for a colour the page lacks) and its packed KCMY value (none when
// not known).
class CutLineInfo
{
public:
    static constexpr const char* CUT_NAME = "p700";
    static constexpr const char* CUT = "p702";
    static constexpr const char* TOOL = "p703";
    static constexpr const char* SPEED = "u170";
    static constexpr const char* PRESS = "u180";
    static constexpr const char* OFFSET = "c825";

    CutLineInfo() = default;
    CutLineInfo(std::optional<qint32> spot, std::optional<qint32> kcmy) : i_idxSpot(spot), i_vlKcmy(kcmy) {}

    std::optional<qint32> getSpot() const { return i_idxSpot; }
    std::optional<qint32> getKcmy() const { return i_vlKcmy; }

    // The text under a key; null when the row holds none.
    QString getString(const QString& key) const { return i_sValue_m.value(key); }
    void put(const QString& key, const QString& value) { i_sValue_m.insert(key, value); }
    bool containsKey(const QString& key) const { return i_sValue_m.contains(key); }
    void remove(const QString& key) { i_sValue_m.remove(key); }
    // Drops the five cut columns; the name stays.
    void clearCondition();

    bool operator==(const CutLineInfo&) const = default;

private:
    QHash<QString, QString> i_sValue_m;
    std::optional<qint32> i_idxSpot;
    std::optional<qint32> i_vlKcmy;
};

} // namespace rip
