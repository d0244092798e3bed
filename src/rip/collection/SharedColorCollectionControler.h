#pragma once

#include "rip/collection/AbColorCollectionControler.h"

namespace rip {

// The shared colour collections: every file of the collection folder whose name (without its
// last extension) begins with "ColorCollection_" (in that case).
class SharedColorCollectionControler final : public AbColorCollectionControler {
public:
    static constexpr const char* SHARED_NAME = "ColorCollection_";

    static std::unique_ptr<SharedColorCollectionControler> newInstance();

protected:
    bool _listupProperties() override;

private:
    SharedColorCollectionControler() = default;
};

} // namespace rip
