#pragma once

#include "rip/adjust/AbAdjustControler.h"
#include "rip/adjust/AdjustGroups.h"

namespace rip {

class PropSpecialColorAdjust;
class SpecialInksetItem;
class XmlPrint;

// The store of the special-colour adjustment sets of one printer model
// ("Adjust/SpecialColor/<model>"), one sub-folder per special inkset named by its code with at
// least four digits ("{0,number,####0000}"; 0000 without an inkset). The operations taking a
// print document use its special inkset. The single-name operations of the base are bugs
// (see AbColorAdjustControler); disposeProperty by name works on every group.
class SpecialColorAdjustControler final : public AbAdjustControler {
public:
    static constexpr const char* GROUP_PATTERN = "{0,number,####0000}";

    using SetPtr = std::shared_ptr<PropSpecialColorAdjust>;

    static std::shared_ptr<SpecialColorAdjustControler> newInstance(const ModelItem& model,
                                                             std::optional<int> printerNo = std::nullopt);

    // --- the base operations
    QString getDefaultPropertyName() const override { return QString(""); }

    // --- by inkset
    void disposeProperty(const PropSpecialColorAdjust* set);
    // None when the group is unknown; the loaded set; otherwise the set loaded now (whatever
    // the outcome of the load) and registered.
    SetPtr getProperty(const SpecialInksetItem* inkset, const QString& name);
    SetPtr getProperty(const XmlPrint& print, const QString& name);
    // The group's names; empty without an inkset or for an unknown group.
    QStringList getPropertyIterator(const SpecialInksetItem* inkset) const;
    QStringList getPropertyIterator(const XmlPrint& print) const;
    QString getPropertyPath(qint32 inksetCode, const QString& name) const;
    QString getPropertyPath(const SpecialInksetItem* inkset, const QString& name) const;
    bool isExistProperty(const SpecialInksetItem* inkset, const QString& name) const;
    bool isExistProperty(const XmlPrint& print, const QString& name) const;
    // A new set (defaults, not saved), registered under the inkset's group.
    SetPtr newProperty(const SpecialInksetItem* inkset, const QString& name);
    SetPtr newProperty(const XmlPrint& print, const QString& name);
    bool removeProperty(const SpecialInksetItem* inkset, const QString& name);
    bool removeProperty(const XmlPrint& print, const QString& name);

    using AbAdjustControler::disposeProperty;
    using AbAdjustControler::getPropertyIterator;

    // The group folder of an inkset code.
    static QString getGroup(qint32 inksetCode);
    // The code of an inkset, 0 without one.
    static qint32 getInksetCode(const SpecialInksetItem* inkset);

protected:
    void _initConcrete() override;
    // Lists every sub-folder as a group; the store's own table stays empty.
    bool _listupProperties() override;
    AdjustGroups* _getGroups() const override { return &i_oProp_mm; }

private:
    explicit SpecialColorAdjustControler(const ModelItem& model) : AbAdjustControler(model) {}
    friend class AbAdjustControler;

    mutable AdjustGroups i_oProp_mm;
};

} // namespace rip
