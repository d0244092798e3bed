#pragma once

#include "rip/properties/AbPropOutPort.h"

namespace rip {

// The IEEE 1284 parallel port: LPT number and its range, ECP and DMA use and the write time-out.
// Applying the defaults also sets the parallel driver's DMA channel of LPT1 to 3.
class PropPort1284 final : public AbPropOutPort {
public:
    static constexpr const char* USE_ECP = "UseECP";
    static constexpr const char* USE_DMA = "UseDMA";
    static constexpr const char* PORT_NAME = "LPT{0,number,#0}";
    static constexpr const char* LPT_KEY = "LPT";
    static constexpr const char* DMA = "DMA";
    static constexpr qint32 DMA_CHANNEL = 3;

    // An empty folder is the in-memory form.
    explicit PropPort1284(const QString& folder);
    PropPort1284() : PropPort1284(QString()) {}

    // "LPT" + "PortNo".
    QString queryPortName() const;
    bool queryUseDMA() const;
    bool queryUseECP() const;
    qint32 queryWriteTimeout() const;
    // The parallel driver's DMA channel of an LPT port in the registry (the registry call's
    // answer), and its setting (the registry call's status).
    int getDmaChannel(int lpt) const;
    int setDmaChannel(int lpt, int channel);

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPort1284(const PropPort1284& other) = default;
};

} // namespace rip
