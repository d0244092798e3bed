#pragma once

#include "rip/job/AbRipJobStructure.h"

namespace rip {

// The RIP-only commands: one plain class per command with the request kind it takes, and its
// Kiv class, the one the builder makes.

// The colour RIP of a job (colour and white-plate RIP requests).
class StrctColorRipOnly : public AbRipJobStructure
{
protected:
    StrctColorRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
    bool _isRipKind(MethodKind kind) const override;
};

class StrctKivColorRipOnly final : public StrctColorRipOnly
{
public:
    StrctKivColorRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

// The application-separation RIP of a job.
class StrctAppRipOnly : public AbRipJobStructure
{
protected:
    StrctAppRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
    bool _isRipKind(MethodKind kind) const override;
};

class StrctKivAppRipOnly final : public StrctAppRipOnly
{
public:
    StrctKivAppRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

// The RIP-separation RIP of a job.
class StrctRipRipOnly : public AbRipJobStructure
{
protected:
    StrctRipRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
    bool _isRipKind(MethodKind kind) const override;
};

class StrctKivRipRipOnly final : public StrctRipRipOnly
{
public:
    StrctKivRipRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

// The RIP of a panelled job.
class StrctPanelRipOnly : public AbRipJobStructure
{
protected:
    StrctPanelRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
    bool _isRipKind(MethodKind kind) const override;
};

class StrctKivPanelRipOnly final : public StrctPanelRipOnly
{
public:
    StrctKivPanelRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

// The RIP of a generated white or special-colour plate.
class StrctWhiteGenerateRipOnly : public AbRipJobStructure
{
protected:
    StrctWhiteGenerateRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
    bool _isRipKind(MethodKind kind) const override;
    // The generated plate has one page.
    int _succeed() override;

};

class StrctKivWhiteGenerateRipOnly final : public StrctWhiteGenerateRipOnly
{
public:
    StrctKivWhiteGenerateRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

} // namespace rip
