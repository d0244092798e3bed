#pragma once

// The surroundings the adjustment-set registries need, for tests of their users: an
// environment document whose installation is a test folder, a model controller that knows the
// printers a test registers, and registries that start and end without stores.

#include "rip/adjust/AdjustControlers.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/XmlEnv.h"

#include <memory>

namespace adjusttest {

// The printers of a test by number, each of a six-digit model ("010201").
class TestPrinters final : public rip::AbModelControler {
public:
    void addPrinter(int printerNo, const QString& model)
    {
        auto printer = std::make_shared<rip::PrinterEnv>(model.left(4), model.mid(4), QStringLiteral("00"), model,
                                                         model + QStringLiteral("00"));
        QMutexLocker lock(&i_lock);
        i_envPrn_m.insert(printerNo, printer);
    }
};

inline void disposeStores()
{
    rip::ClColorAdjustControlers::disposeInstance();
    rip::SpColorAdjustControlers::disposeInstance();
    rip::ColorReplaceControlers::disposeInstance();
    rip::SpecialColorAdjustControlers::disposeInstance();
    rip::CutControlers::disposeInstance();
    rip::DeviceAdjustControlers::disposeInstance();
    rip::PrintAreaControlers::disposeInstance();
}

// For the life of the object: the installation at root (made by the caller), the printers
// added to printers(), and fresh registries. An environment document that is already the
// singleton stays; otherwise one is made at root.
class AdjustStoreScope {
public:
    explicit AdjustStoreScope(const QString& root)
    {
        if (!rip::XmlEnv::getInstance()) {
            rip::XmlEnv::setInstallDirSource([root] { return root; });
            i_env = std::make_unique<rip::XmlEnv>();
        }
        i_old = rip::Controlers::getModelControler();
        rip::Controlers::setModelControler(&i_printers);
        disposeStores();
    }
    ~AdjustStoreScope()
    {
        disposeStores();
        rip::Controlers::setModelControler(i_old);
        if (i_env) {
            i_env.reset();
            rip::XmlEnv::disposeInstance();
            rip::XmlEnv::setInstallDirSource({});
        }
    }
    AdjustStoreScope(const AdjustStoreScope&) = delete;
    AdjustStoreScope& operator=(const AdjustStoreScope&) = delete;

    TestPrinters& printers() { return i_printers; }

private:
    TestPrinters i_printers;
    rip::AbModelControler* i_old = nullptr;
    std::unique_ptr<rip::XmlEnv> i_env;
};

} // namespace adjusttest
