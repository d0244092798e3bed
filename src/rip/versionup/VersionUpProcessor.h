#pragma once

#include <QRecursiveMutex>
#include <QString>

#include <memory>
#include <vector>

namespace rip {

class AbEditableDirControler;
class AbPropModel;
class JobDir;
class LayoutDir;
class PropCondition;
class XmlEdit;
class XmlPrint;

// Carries the settings of conditions and layouts written by older program versions forward
// after they were read, judged by the version the print document had in its file:
//  - read from 1.12 to 1.13 into 1.14 or later (conditions: the colour method only): the seven
//    special-ink settings move from the print document into the edit documents (when the print
//    document names a special colour set and the model can replace colours), and are removed
//    from the print document in any case;
//  - read from 1.11 or older: the special inks' densities of the edit documents are set, 0 for
//    every emphasis maximum density and 255 for every composition density (none at all without
//    special inks).
// Nothing is reported; a write that fails leaves the document as it is on disk.
//
// One unit is upgraded at a time (the calls are serialised on the processor).
class VersionUpProcessor final {
public:
    static constexpr const char* VERSION_1_11 = "1.11";
    static constexpr const char* VERSION_1_12 = "1.12";
    static constexpr const char* VERSION_1_13 = "1.13";
    static constexpr const char* VERSION_1_14 = "1.14";
    static constexpr qint32 EMPHASIS_MAX_DENSITY = 0;
    static constexpr qint32 COMPOSITION_DENSITY = 255;

    // What the print document's versions ask for.
    enum class Upgrade { None, MoveSpecialInk, FillDensities };

    static VersionUpProcessor& getInstance();
    static void disposeInstance();

    void upgradeCondition(int printerNo, int method, PropCondition& condition);
    // The layout's handles stay open in the store.
    void upgradeLayout(const QString& layoutKey, AbEditableDirControler& store);
    // As upgradeLayout, but every job handle used is released after its edit document is
    // written, and the layout handle at the end, whether or not anything was upgraded.
    void upgradeRestoreLayout(const QString& layoutKey, AbEditableDirControler& store);

    // The decision on a print document read in preVersion (null: read in the current format)
    // and stored as storedVersion; moving applies to a condition only for the colour method.
    // A version that is not a number throws std::invalid_argument.
    static Upgrade decide(const QString& preVersion, const QString& storedVersion, bool condition, int method);

    // The seven special-ink settings of the print document copied into the edit document.
    static void copySpecialInk(const XmlPrint& print, XmlEdit& edit);
    // The seven settings of the print document set to none.
    static void clearSpecialInk(XmlPrint& print);
    // n densities of 0 and of 255 (none for n = 0) into the edit document.
    static void fillDensities(XmlEdit& edit, int specialInks);

private:
    VersionUpProcessor() = default;

    void _upgradeLayout(const QString& layoutKey, AbEditableDirControler& store, bool restore);
    // The jobs of the current layout in document order, each edit document changed by f and
    // written; with release the job handle is released afterwards.
    template <class F>
    void _forEachJobEdit(bool release, F f);
    bool _isColorReplaceable() const;
    // Whether the print document was upgraded already while in memory (a document is upgraded
    // once until it is read again in its old version).
    bool _isUpgraded(const std::shared_ptr<XmlPrint>& print);

    QRecursiveMutex i_lock;
    AbEditableDirControler* i_ctlrDir = nullptr;
    int i_nmPrn = 0;
    int i_idxMethod = 0;
    std::shared_ptr<AbPropModel> i_propModel;
    std::shared_ptr<LayoutDir> i_dirLayout;
    std::vector<std::weak_ptr<XmlPrint>> i_upgraded;
};

} // namespace rip
