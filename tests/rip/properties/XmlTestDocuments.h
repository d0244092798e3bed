#pragma once

// Small document classes for the persistence tests, with one member of every kind the property
// table knows, a few upgrade steps and a document whose read-back never compares equal.

#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/IfProfileCodeConverter.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlRecords.h"

#include <QStringList>

#include <atomic>
#include <stdexcept>

namespace xmltest {

using namespace rip;

class XmlSample final : public AbXmlProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    XmlSample() { i_sPropVersion = QString::fromLatin1(MY_VERSION); }
    XmlSample(const XmlSample&) = default;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlSample>& xmlTable()
    {
        static const XmlTable<XmlSample> t = [] {
            XmlTable<XmlSample> t(QStringLiteral("XmlSample"));
            addBaseProperties(t);
            t.field(QStringLiteral("title"), &XmlSample::i_sTitle, QStringLiteral("untitled"));
            t.field(QStringLiteral("pages"), &XmlSample::i_nPages, 1);
            t.field(QStringLiteral("size"), &XmlSample::i_lSize);
            t.field(QStringLiteral("scale"), &XmlSample::i_fScale);
            t.field(QStringLiteral("ratio"), &XmlSample::i_dRatio);
            t.field(QStringLiteral("flag"), &XmlSample::i_bFlag, false);
            t.field(QStringLiteral("date"), &XmlSample::i_dtDate);
            t.field(QStringLiteral("origin"), &XmlSample::i_ptOrigin);
            t.field(QStringLiteral("area"), &XmlSample::i_rcArea);
            t.field(QStringLiteral("names"), &XmlSample::i_lsNames);
            t.field(QStringLiteral("counts"), &XmlSample::i_lnCounts);
            t.field(QStringLiteral("labels"), &XmlSample::i_mapLabels);
            t.field(QStringLiteral("points"), &XmlSample::i_lsPoints);
            t.nameField(QStringLiteral("subDir"), &XmlSample::i_sSubDir);
            t.field(QStringLiteral("ZOrder"), &XmlSample::i_nZOrder);
            return t;
        }();
        return t;
    }

    QString i_sTitle;
    std::optional<qint32> i_nPages;
    std::optional<qint64> i_lSize;
    std::optional<float> i_fScale;
    std::optional<double> i_dRatio;
    std::optional<bool> i_bFlag;
    QDateTime i_dtDate;
    std::optional<cmn::PtDouble> i_ptOrigin;
    std::shared_ptr<cmn::RectDouble> i_rcArea;
    QList<QString> i_lsNames;
    std::optional<QList<qint32>> i_lnCounts;
    QMap<qint32, QString> i_mapLabels;
    QList<cmn::PtDouble> i_lsPoints;
    QString i_sSubDir;
    std::optional<qint32> i_nZOrder;

    // Upgrade steps run, in order (not stored).
    QStringList i_lsStepsRun;
    bool i_bStopAt_1_07 = false;

protected:
    void _setDefaults() override { _fillTableDefaults(); }
    void _versionChange(const QString& oldVersion, const QString& newVersion) override
    {
        if (_isOlder(oldVersion, "1.02")) i_lsStepsRun.append(QStringLiteral("1.02"));
        if (_isOlder(oldVersion, "1.07")) {
            i_lsStepsRun.append(QStringLiteral("1.07"));
            if (i_bStopAt_1_07) return;
        }
        if (_isOlder(oldVersion, "1.10")) i_lsStepsRun.append(QStringLiteral("1.10"));
        AbXmlProperty::_versionChange(oldVersion, newVersion);
    }
};

// A document without upgrade steps.
class XmlPlain final : public AbXmlProperty {
public:
    XmlPlain() { i_sPropVersion = QStringLiteral("2.00"); }
    XmlPlain(const XmlPlain&) = default;
    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlPlain>& xmlTable()
    {
        static const XmlTable<XmlPlain> t = [] {
            XmlTable<XmlPlain> t(QStringLiteral("XmlPlain"));
            addBaseProperties(t);
            t.field(QStringLiteral("count"), &XmlPlain::i_nCount, 7);
            return t;
        }();
        return t;
    }
    std::optional<qint32> i_nCount;

protected:
    void _setDefaults() override { _fillTableDefaults(); }
};

// A document whose stored value reads back changed (its setter adds one): every save of it
// fails its read-back check.
class XmlDrifting final : public AbXmlProperty {
public:
    XmlDrifting() { i_sPropVersion = QStringLiteral("2.00"); }
    XmlDrifting(const XmlDrifting&) = default;
    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlDrifting>& xmlTable()
    {
        static const XmlTable<XmlDrifting> t = [] {
            XmlTable<XmlDrifting> t(QStringLiteral("XmlDrifting"));
            addBaseProperties(t);
            t.property(
                QStringLiteral("value"),
                [](const XmlDrifting& d) { return d.i_nValue ? XmlValue::ofInt(*d.i_nValue) : XmlValue(); },
                [](XmlDrifting& d, const XmlValue& v) {
                    if (v.isNull()) { d.i_nValue.reset(); return true; }
                    if (v.type() != XmlValue::Type::Int) return false;
                    d.i_nValue = v.toInt() + 1;
                    return true;
                });
            return t;
        }();
        return t;
    }
    std::optional<qint32> i_nValue;

protected:
    void _setDefaults() override { _fillTableDefaults(); }
};

// A document whose stored value cannot be read while failuresLeft is above 0 (each read counts
// one down): its encodes fail.
class XmlFaulty final : public AbXmlProperty {
public:
    static inline std::atomic<int> failuresLeft{0};
    XmlFaulty() { i_sPropVersion = QStringLiteral("2.00"); }
    XmlFaulty(const XmlFaulty&) = default;
    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlFaulty>& xmlTable()
    {
        static const XmlTable<XmlFaulty> t = [] {
            XmlTable<XmlFaulty> t(QStringLiteral("XmlFaulty"));
            addBaseProperties(t);
            t.property(
                QStringLiteral("value"),
                [](const XmlFaulty&) {
                    if (failuresLeft.fetch_sub(1) > 0) throw std::runtime_error("unreadable");
                    return XmlValue::ofInt(3);
                },
                [](XmlFaulty&, const XmlValue&) { return true; });
            return t;
        }();
        return t;
    }

protected:
    void _setDefaults() override { _fillTableDefaults(); }
};

// A document whose backups start failing once backupsLeft of them have been made, as on a disk
// that fills up while the document is saved (-1: no limit).
class XmlBackupLimited final : public AbXmlProperty {
public:
    static inline std::atomic<int> backupsLeft{-1};
    XmlBackupLimited() { i_sPropVersion = QStringLiteral("2.00"); }
    XmlBackupLimited(const XmlBackupLimited&) = default;
    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlBackupLimited>& xmlTable()
    {
        static const XmlTable<XmlBackupLimited> t = [] {
            XmlTable<XmlBackupLimited> t(QStringLiteral("XmlBackupLimited"));
            addBaseProperties(t);
            t.field(QStringLiteral("count"), &XmlBackupLimited::i_nCount, 0);
            return t;
        }();
        return t;
    }
    bool _backupProperty(const QString& path) override
    {
        if (backupsLeft.load() == 0) return false;
        if (backupsLeft.load() > 0) --backupsLeft;
        return AbXmlProperty::_backupProperty(path);
    }
    std::optional<qint32> i_nCount;

protected:
    void _setDefaults() override { _fillTableDefaults(); }
};

// A printer-bound document that corrects a stored code after loading.
class XmlBound final : public AbPrnDependXmlProperty, public IfProfileCodeConverter {
public:
    XmlBound() { i_sPropVersion = QStringLiteral("2.00"); }
    XmlBound(const XmlBound&) = default;
    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlBound>& xmlTable()
    {
        static const XmlTable<XmlBound> t = [] {
            XmlTable<XmlBound> t(QStringLiteral("XmlBound"));
            addBaseProperties(t);
            t.field(QStringLiteral("profileCode"), &XmlBound::i_nProfileCode);
            t.field(QStringLiteral("profileName"), &XmlBound::i_sProfileName);
            return t;
        }();
        return t;
    }
    // The code of a name is its length.
    bool convertProfileCode() override
    {
        if (i_sProfileName.isNull() || i_nProfileCode == i_sProfileName.size()) return false;
        i_nProfileCode = qint32(i_sProfileName.size());
        return true;
    }
    const IfXmlModel* model() const { return i_propModel; }

    std::optional<qint32> i_nProfileCode;
    QString i_sProfileName;

protected:
    void _setDefaults() override { _fillTableDefaults(); }
};

inline void registerTestClasses()
{
    XmlClassRegistry::registerPropertiesClasses();
    XmlClassRegistry::add(XmlSample::xmlTable());
    XmlClassRegistry::add(XmlPlain::xmlTable());
    XmlClassRegistry::add(XmlDrifting::xmlTable());
    XmlClassRegistry::add(XmlFaulty::xmlTable());
    XmlClassRegistry::add(XmlBound::xmlTable());
    XmlClassRegistry::add(XmlBackupLimited::xmlTable());
}

} // namespace xmltest
