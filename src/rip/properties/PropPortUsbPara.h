#pragma once

#include "rip/properties/AbPropOutPort.h"

namespace rip {

// The USB-parallel adapter port: its port number and range.
class PropPortUsbPara final : public AbPropOutPort {
public:
    static constexpr const char* PORT_NAME = "USB{0,number,#0}";

    // An empty folder is the in-memory form.
    explicit PropPortUsbPara(const QString& folder);
    PropPortUsbPara() : PropPortUsbPara(QString()) {}

    // "USB" + "PortNo".
    QString queryPortName() const;

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPortUsbPara(const PropPortUsbPara& other) = default;
};

} // namespace rip
