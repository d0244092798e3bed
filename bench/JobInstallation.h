#pragma once

// A temporary installation for the benchmarks of the job folders: its environment document
// (the job root "Jobs" inside it) and the job document classes, without a profile database.

#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEnv.h"

#include <QTemporaryDir>

#include <memory>

struct JobInstallation {
    QTemporaryDir dir;
    std::shared_ptr<rip::XmlEnv> env;

    JobInstallation()
    {
        // The input-profile controllers, made while there is no installation, stay empty: the
        // documents here need no profile database.
        rip::RgbProfileControler::getInstance();
        rip::CmykProfileControler::getInstance();
        rip::FoundationEnv::setEnvLoaded(false);
        rip::XmlClassRegistry::registerPropertiesClasses();
        rip::JobDocumentClasses::registerClasses();
        const QString root = dir.path();
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        env->setJobRootDirectory(root + QStringLiteral("/Jobs"));
    }
};
