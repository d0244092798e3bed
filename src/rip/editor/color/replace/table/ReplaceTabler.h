#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <set>

class QTableView;

namespace rip {

class PropColorReplace;
class ReplaceInfo;
class ReplaceTableColumnModel;
class ReplaceTableModel;
class ReplaceWorker;

// Fills the two views of a replace table: view 1 the colours the shown page uses (every spot
// colour; for gradations every gradation code; process colours only while they have a stored
// replacement), view 2 the stored entries the page does not use. Each view has its model and
// column model; the table shows one of them.
//
// Everything runs on the GUI thread except the reading of a newly chosen set, which runs on the
// worker: it reads the set's entries as data and hands them back by a queued call, and the
// worker keeps the editor disabled with its indicator meanwhile and restores both however the
// reading ends. Without a worker (and without a table) everything happens at once, so the
// listing can be tested without a widget.
class ReplaceTabler final
{
public:
    static constexpr int TARGET_NORMAL = 1;
    static constexpr int TARGET_GRADATION = 2;
    static constexpr int DSP_IMAGE_USED = 1;
    static constexpr int DSP_IMAGE_NOT_USED = 2;
    // Literal keys of the Lab text's letters.
    static constexpr const char* LTR_L = "c185";
    static constexpr const char* LTR_A = "c186";
    static constexpr const char* LTR_B = "c187";

    // The stored entries of a set, as read for one listing.
    struct Entries {
        QMap<QString, QList<qint32>> nameInks;
        QMap<QString, QList<float>> nameLabs;
        QMap<QString, double> nameDiffs;
        QMap<qint32, QList<qint32>> valueInks;
        QMap<qint32, QList<float>> valueLabs;
        QMap<qint32, double> valueDiffs;
    };

    // The table may be null (no widget); the worker is not owned and may be null (at once).
    ReplaceTabler(QTableView* table, int target, ReplaceWorker* worker = nullptr);
    ~ReplaceTabler();
    ReplaceTabler(const ReplaceTabler&) = delete;
    ReplaceTabler& operator=(const ReplaceTabler&) = delete;

    bool containsKcmy(const std::optional<qint32>& kcmy) const;
    void forceListupReplaceProp();
    void forceNotifyJobChanged() { i_bJobChanged = true; }
    void forceReplaceDataClear();
    // After the set changed for one source colour: its row's texts, and a process colour's row
    // entering or leaving view 1.
    void forceReplaceDataUpdate(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                const std::optional<double>& difference);
    void forceSetDsplayIndex(int view);
    void forceSetInks(const QList<qint32>& inks);
    void forceSetProperty(const std::shared_ptr<PropColorReplace>& set);
    // The page's colours: spot names and values by spot index, and the process colours (target
    // 1) or gradation codes (target 2). Lists view 1 and the stored entries.
    void forceSetReplaceInfo(const QMap<int, QString>& spotNames, const QMap<int, qint32>& spotValues,
                             const std::set<qint32>& values);

    // --- texts of the cells
    // "C:100 M:0 Y:50 K:0" with the short names of ink codes 1 to 4.
    static QString inputText(qint32 kcmy);
    // The short name and percentage of every destination ink, joined by blanks.
    static QString inkText(const QList<qint32>& inks, const QList<qint32>& amounts);
    // "L:50.0 a:-12.5 b:3.0" with the literal letters, one decimal each.
    static QString labText(const QList<float>& lab);
    // The locale's number with at most two fraction digits.
    static QString differenceText(double difference);
    // A channel value 0..255 as a whole percentage.
    static int percent(int value);

    // --- state
    int getDisplayIndex() const { return i_idxDisp; }
    int getTarget() const { return i_iTarget; }
    bool isJobChanged() const { return i_bJobChanged; }
    ReplaceTableModel* getModel(int view) const;
    ReplaceTableModel* getShownModel() const { return getModel(i_idxDisp); }
    ReplaceTableColumnModel* getColumnModel(int view) const;
    std::shared_ptr<PropColorReplace> getProperty() const { return i_propRep; }
    QList<qint32> getInks() const { return i_cdInk_a; }

    // Reads the entries the listing shows (target 1: colours by name and value with their Lab
    // targets and differences; target 2: gradations). A set that cannot be read throws.
    static Entries readEntries(const PropColorReplace& set, int target);

private:
    ReplaceInfo _createReplaceInfo(const std::optional<qint32>& spot, const QString& name,
                                   const std::optional<qint32>& kcmy) const;
    void _setReplaceData(ReplaceInfo& row, const QList<qint32>& amounts) const;
    void _setReplaceLabData(ReplaceInfo& row, const QList<float>& lab) const;
    void _displayTableModel();
    void _listupReplaceInfo();
    void _listupReplaceProp(const std::optional<Entries>& entries);
    // The first spot index (ascending) whose page name is the name.
    std::optional<qint32> _spotOfName(const QString& name) const;
    // The value a spot without a page name is stored under: the given one, else the spot's own.
    std::optional<qint32> _valueOfSpot(qint32 spot, const std::optional<qint32>& kcmy) const;
    // The page's spot rows that have no page name and that value.
    QList<ReplaceInfo*> _namelessSpotRows(qint32 value);
    void _fireChanged();
    // After a failed read of the set's tables: the operator is told which file it is, once per
    // set.
    void _tellUnreadable(const std::shared_ptr<PropColorReplace>& set);

    QTableView* i_tblRep;
    int i_iTarget;
    ReplaceWorker* i_wrkList;
    std::unique_ptr<ReplaceTableModel> i_tmdRepInfo;
    std::unique_ptr<ReplaceTableColumnModel> i_tcmRepInfo;
    std::unique_ptr<ReplaceTableModel> i_tmdRepProp;
    std::unique_ptr<ReplaceTableColumnModel> i_tcmRepProp;
    QMap<int, QString> i_sSpot_m;
    QMap<int, qint32> i_vlSpot_m;
    std::optional<std::set<qint32>> i_vlKcmy_s;
    std::shared_ptr<PropColorReplace> i_propRep;
    int i_idxDisp = DSP_IMAGE_USED;
    QList<qint32> i_cdInk_a;
    bool i_bJobChanged = false;
    // Listings in flight count this up; a listing answers only while it is the last one asked.
    quint64 i_nListing = 0;
    // Held while the tabler lives: a listing's answer arriving later finds it gone.
    std::shared_ptr<int> i_oAlive = std::make_shared<int>(0);
    // The set last found unreadable (listings come from the GUI thread and from workers).
    std::atomic<const PropColorReplace*> i_propUnreadable{nullptr};
};

} // namespace rip
