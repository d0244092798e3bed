#pragma once

#include "rip/properties/AbTextProperty.h"

#include <QRecursiveMutex>

#include <memory>

namespace rip {

class AbXmlArea;
class XmlEdit;
class XmlPrint;
class XmlSpool;

// "Condition.properties" of a print condition of one printer: whether the condition has a hot
// folder, the number its hot folder is registered under, and whether the operator may remove
// it. It also owns the condition's four parameter documents ("SpoolInfo.xml", "EditParam.xml",
// "PrintParam.xml", "AreaParam.xml" in the condition folder), each loaded on first use and kept
// until disposed of. A missing file gives the defaults in memory; nothing is written until the
// owner saves.
//
// Not locked: the condition store and the condition windows use one object on one thread at a
// time; the documents lock themselves.
class PropCondition final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "Condition.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Condition setting";

    static constexpr const char* B_HOT_FOLDER = "HotFolder";
    static constexpr const char* I_PORT_NO = "PortNo";
    static constexpr const char* REMOVABLE = "Removable";

    PropCondition(int printerNo, const QString& conditionFolder, bool removable);
    PropCondition(int printerNo, const QString& conditionFolder);
    ~PropCondition() override;

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // The condition folder, and the condition's name (the folder's last component).
    QString getDir() const { return i_sThisDir; }
    QString getName() const { return i_sProp; }
    int getPrinterNo() const { return i_nmPrn; }

    // The cached document, else loaded from the condition folder (bound to the printer; the
    // spool document is not) and cached; null when it cannot be loaded. A missing
    // "SpoolInfo.xml" is made with its defaults and saved at once.
    std::shared_ptr<XmlEdit> getEditParam();
    std::shared_ptr<XmlPrint> getPrintParam();
    std::shared_ptr<AbXmlArea> getAreaParam();
    std::shared_ptr<XmlSpool> getSpoolInfo();

    // New documents for the printer (the print area of the kind its model needs), cached, not
    // saved; null when the document cannot be made.
    std::shared_ptr<XmlEdit> createEditParam();
    std::shared_ptr<XmlPrint> createPrintParam();
    std::shared_ptr<AbXmlArea> createAreaParam();
    std::shared_ptr<XmlSpool> createSpoolInfo();

    // Cache the given document and save it to its file in the condition folder; the forms
    // without an argument save the cached one (false when there is none).
    bool saveEditParam(std::shared_ptr<XmlEdit> doc);
    bool savePrintParam(std::shared_ptr<XmlPrint> doc);
    bool saveAreaParam(std::shared_ptr<AbXmlArea> doc);
    bool saveSpoolInfo(std::shared_ptr<XmlSpool> doc);
    bool saveEditParam();
    bool savePrintParam();
    bool saveAreaParam();
    bool saveSpoolInfo();

    // Replace the cached document without saving.
    void setEditParam(std::shared_ptr<XmlEdit> doc);
    void setPrintParam(std::shared_ptr<XmlPrint> doc);
    void setAreaParam(std::shared_ptr<AbXmlArea> doc);
    void setSpoolInfo(std::shared_ptr<XmlSpool> doc);

    // Forget a cached document (the next get loads it again), or all four.
    void disposeEditParam();
    void disposePrintParam();
    void disposeAreaParam();
    void disposeSpoolInfo();
    void disposeParams();

    // The base copy, then the condition folder (and with it the name).
    void copy(cmn::Copiable* target) const override;

protected:
    using AbTextProperty::_setDefaults;
    void _setDefaults() override;
    // "Removable" set to the argument, present or not.
    virtual void _setDefaults(bool removable);

private:
    QString _path(const QString& fileName) const;
    template <class D>
    std::shared_ptr<D> _load(const QString& fileName, int printerNo);
    // The document of the member as it is now (read under the lock).
    template <class D>
    std::shared_ptr<D> _current(const std::shared_ptr<D>& doc) const;
    // Puts the document in the member's place and saves it.
    template <class D>
    bool _put(std::shared_ptr<D>& member, std::shared_ptr<D> doc, const QString& fileName);
    template <class D>
    bool _save(const std::shared_ptr<D>& doc, const QString& fileName);

    int i_nmPrn;
    QString i_sThisDir;
    QString i_sProp;
    bool i_bRemovable;
    // The cached documents are read by the hot-folder intake and the job road while the
    // condition window puts newly saved ones in their place: the pointers change under this lock.
    mutable QRecursiveMutex i_lockDocs;
    std::shared_ptr<XmlSpool> i_infSpool;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<AbXmlArea> i_prmArea;
};

} // namespace rip
