#include "rip/job/RipOnlyStructures.h"

#include "rip/dir/JobDir.h"
#include "rip/properties/XmlRip.h"

namespace rip {

StrctColorRipOnly::StrctColorRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                        std::shared_ptr<LayoutDir> layout)
    : AbRipJobStructure(printerNo, key, std::move(job), std::move(layout))
{
}

bool StrctColorRipOnly::_isRipKind(MethodKind kind) const
{
    return MethodKinds::isColorRip(kind);
}

StrctKivColorRipOnly::StrctKivColorRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                              std::shared_ptr<LayoutDir> layout)
    : StrctColorRipOnly(printerNo, key, std::move(job), std::move(layout))
{
}

StrctAppRipOnly::StrctAppRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                    std::shared_ptr<LayoutDir> layout)
    : AbRipJobStructure(printerNo, key, std::move(job), std::move(layout))
{
}

bool StrctAppRipOnly::_isRipKind(MethodKind kind) const
{
    return kind == MethodKind::KivAppRip;
}

StrctKivAppRipOnly::StrctKivAppRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                          std::shared_ptr<LayoutDir> layout)
    : StrctAppRipOnly(printerNo, key, std::move(job), std::move(layout))
{
}

StrctRipRipOnly::StrctRipRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                    std::shared_ptr<LayoutDir> layout)
    : AbRipJobStructure(printerNo, key, std::move(job), std::move(layout))
{
}

bool StrctRipRipOnly::_isRipKind(MethodKind kind) const
{
    return kind == MethodKind::KivRipRip;
}

StrctKivRipRipOnly::StrctKivRipRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                          std::shared_ptr<LayoutDir> layout)
    : StrctRipRipOnly(printerNo, key, std::move(job), std::move(layout))
{
}

StrctPanelRipOnly::StrctPanelRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                        std::shared_ptr<LayoutDir> layout)
    : AbRipJobStructure(printerNo, key, std::move(job), std::move(layout))
{
}

bool StrctPanelRipOnly::_isRipKind(MethodKind kind) const
{
    return MethodKinds::isColorRip(kind);
}

StrctKivPanelRipOnly::StrctKivPanelRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                              std::shared_ptr<LayoutDir> layout)
    : StrctPanelRipOnly(printerNo, key, std::move(job), std::move(layout))
{
}

StrctWhiteGenerateRipOnly::StrctWhiteGenerateRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                                        std::shared_ptr<LayoutDir> layout)
    : AbRipJobStructure(printerNo, key, std::move(job), std::move(layout))
{
}

bool StrctWhiteGenerateRipOnly::_isRipKind(MethodKind kind) const
{
    return kind == MethodKind::KivWhiteGenerateRip;
}

StrctKivWhiteGenerateRipOnly::StrctKivWhiteGenerateRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                                              std::shared_ptr<LayoutDir> layout)
    : StrctWhiteGenerateRipOnly(printerNo, key, std::move(job), std::move(layout))
{
}

int StrctWhiteGenerateRipOnly::_succeed()
{
    Guard guard(i_lock);
    if (i_infRip)
        i_infRip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1}));
    return AbRipJobStructure::_succeed();
}

} // namespace rip
