#pragma once

#include "rip/job/RequestRun.h"

#include <memory>

namespace rip {

// The course of the requests that send one copy of a run through one binding (the prints, the
// cuts and the printer-data print): copy 1 builds the run's one row and tells it the number of
// copies; later copies find it under the same progress key and tell it their copy number. Only
// the main percent is shown, and the library status is returned as the library gave it.
//
// Base is the request's base class and Binding the binding it drives; the class names its
// copy, its row and its library call.
template <class Base, class Binding>
class AbCopyRunRequest : public Base
{
public:
    int execute() override
    {
        return RequestRun::run([this] { return _setStart(); },
                               [this] { return _callLibrary(*RequestRun::binding<Binding>(*this)); },
                               [this](int result) { this->_setFinish(result); });
    }

    void notifyPercentChanged(int percent) override
    {
        if (IfProgressRow* r = RequestRun::row(i_rows, 0))
            r->notifyPercent(percent);
    }

protected:
    using Base::Base;

    bool _setStart() override
    {
        if (!Base::_setStart())
            return false;
        RequestRun::startCopy(*this, i_rows, _getCopy());
        return true;
    }

    void _initProgressContents() override
    {
        if (_getCopy() > 1)
            return;
        const std::shared_ptr<IfProgressRow> r = _newRow();
        r->setTotalTimes(_getCopies());
        this->i_ctntPrgrs_a = {r};
        i_rows = this->i_ctntPrgrs_a;
    }

    // The copy (from 1) and the number of copies of the run.
    virtual int _getCopy() const = 0;
    virtual int _getCopies() const = 0;
    // Copy 1's row.
    virtual std::shared_ptr<IfProgressRow> _newRow() const = 0;
    // The library call with the documents fetched in order.
    virtual int _callLibrary(Binding& binding) = 0;

    AbMethodRequest::Rows i_rows;
};

} // namespace rip
