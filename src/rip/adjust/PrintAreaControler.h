#pragma once

#include "rip/adjust/AbAdjustControler.h"
#include "rip/properties/XmlBoundPrinter.h"

#include <QSet>

namespace rip {

class AbPropArea;

// The store of the print-area presets of one flatbed printer model: "<name>.properties" in the
// model's folder of "Adjust/Area". The presets are the model's own preset class
// (AbPropArea::newInstance). The read-only default preset, named by the literal text "v006", is
// created and saved when the store is made and it is missing; a model without a preset class
// cannot have one, and so has no store.
class PrintAreaControler final : public AbAdjustControler, public IfXmlAreaStore {
public:
    static constexpr const char* DEFAULT_NAME = "v006";

    static std::shared_ptr<PrintAreaControler> newInstance(const ModelItem& model,
                                                             std::optional<int> printerNo = std::nullopt);

    // The loaded preset, or a removable one made now and registered; null when it cannot be
    // made.
    std::shared_ptr<AbPropArea> getProperty(const QString& name);
    // A new removable preset registered in place of a loaded one (a file that cannot be read
    // gives a new preset, whose save replaces it); null as above.
    std::shared_ptr<AbPropArea> newProperty(const QString& name);
    // Whether the name is exactly the default name.
    bool isReadonlyProperty(const QString& name) const;
    QString getDefaultPropertyName() const override;

    // As a print-area document reads the presets: only a preset whose file exists has values
    // (getProperty would make a new one for any other name).
    bool isExistArea(const QString& name) const override { return isExistProperty(name); }
    std::optional<Area> getArea(const QString& name) override;
    QString getDefaultAreaName() const override { return getDefaultPropertyName(); }

protected:
    void _initConcrete() override;

private:
    explicit PrintAreaControler(const ModelItem& model) : AbAdjustControler(model) {}
    friend class AbAdjustControler;

    // The model's preset, registered under the name; null (handed to the program-wide handler)
    // when it cannot be made.
    std::shared_ptr<AbPropArea> _newProperty(const QString& name, bool removable);
    void _checkDefaultProperty();

    QSet<QString> i_sReadonly_s;
    QString i_sPropDefault;
};

} // namespace rip
