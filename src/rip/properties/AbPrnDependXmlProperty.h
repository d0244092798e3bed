#pragma once

#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/XmlBoundPrinter.h"

#include <functional>

namespace rip {

// Base of the documents that belong to one printer (edit, print and print-area documents).
// setPrinter binds the printer's model set, status controller and, for flatbed models, its
// print-area controller. The binding comes from printer management through one installed
// binder (setPrinterBinder), so documents do not depend on the controllers' construction.
class AbPrnDependXmlProperty : public AbXmlProperty {
public:
    // What a printer number binds to; the pointers refer to process-wide objects that outlive
    // the documents (null where not bound).
    struct Binding {
        const IfXmlModel* model = nullptr;   // the printer's model set
        IfXmlPrinterStat* stat = nullptr;     // the printer's status controller
        IfXmlAreaStore* area = nullptr;       // the print-area store, only for flatbed models
    };
    using PrinterBinder = std::function<Binding(int printerNo)>;

    // Installed by printer management at start-up (and by tests); without one, setPrinter only
    // stores the number.
    static void setPrinterBinder(PrinterBinder binder);

    // Stores the number and binds the model set, status controller and print-area controller.
    virtual void setPrinter(int printerNo);
    int getPrinterNo() const;

    // A clone bound to the same printer number, with the references looked up anew.
    std::shared_ptr<AbXmlProperty> clone() const override;

protected:
    AbPrnDependXmlProperty() = default;
    AbPrnDependXmlProperty(const AbPrnDependXmlProperty& other) = default;

    int i_nmPrn = 0;                              // 0 while unbound
    const IfXmlModel* i_propModel = nullptr;
    IfXmlPrinterStat* i_ctlrStat = nullptr;
    IfXmlAreaStore* i_ctlrArea = nullptr;
};

} // namespace rip
