#pragma once

#include "rip/db/AbProfileControler.h"

#include <QList>

#include <memory>

namespace rip {

class AbPropModel;
class InputProfile;
class ProfileDbAccess;

// Base of the CMYK and RGB input-profile controllers: process-wide, not tied to a model; every
// database call passes the application's environment document. Built on the first
// getInstance() of the kind (two-phase: construct, then init()).
class AbInputProfileControler : public AbProfileControler {
public:
    // What sets the two kinds apart: their questions and the model's default name.
    struct Kind {
        Questions questions;
        QString (AbPropModel::*modelDefaultName)() const;
    };

    ~AbInputProfileControler() override;

    // Builds the controller from its cache and the database; false when the database failed
    // (shown, abnormal end requested, the controller is empty).
    bool init();

    // The loaded profile of that code, or of that name (ignoring case); null when none.
    std::shared_ptr<InputProfile> getProfileInfo(const std::optional<qint32>& code) const;
    std::shared_ptr<InputProfile> getProfileInfo(const QString& name) const;
    // The loaded profiles in ascending code order.
    QList<std::shared_ptr<InputProfile>> getProfileIterator() const;
    // The default input profile of the printer's model: the loaded profile the model names
    // (ignoring case), else the database's default (which may be none). A database failure is
    // shown, requests the abnormal end and gives none.
    std::optional<qint32> getDefaultProfileCode(int printerNo) const;

protected:
    explicit AbInputProfileControler(const Kind* kind);

    const XmlEnv* _env() const override;
    QString _getCacheFileName() const override;
    QString _getProfileDir(const XmlEnv& env) const override;

private:
    const Kind* i_kind;
};

} // namespace rip
