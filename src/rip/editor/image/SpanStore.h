#pragma once

#include <QHash>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <unordered_map>

namespace rip {

// Values worked out for the parts of jobs and kept for one span (one paint of a viewer): a new
// span starts afresh. A job's value of a kind sits in a fixed slot of the job's own, a value
// that also depends on a panel or another document in a small table of the job's own; the job
// asked for last is found again without a look-up. Values of an earlier span count as absent
// and are overwritten in place, so that a span does not free and allocate the store again;
// jobs that no span asked for lately are dropped now and then. One store serves one thread.
template <class Value, int Kinds>
class SpanStore final
{
public:
    // What a value depends on besides its job and kind.
    struct Part
    {
        const void* other = nullptr;
        int column = 0;
        int row = 0;
        bool operator==(const Part&) const = default;
    };

    // The value of the kind for the job in the span; work() gives it when the span has none
    // yet. The work may ask the store for other values.
    template <class Work>
    Value get(quint64 span, int kind, const void* job, Work work)
    {
        if (const Slot& found = _job(span, job).plain[kind]; found.span == span)
            return found.value;
        const Value v = work();
        // The work may have asked for other jobs, and the last job found changed.
        Slot& at = _job(span, job).plain[kind];
        at.value = v;
        at.span = span;
        return v;
    }

    template <class Work>
    Value get(quint64 span, int kind, const void* job, const Part& part, Work work)
    {
        if (part == Part())
            return get(span, kind, job, work);
        const PartKey key{kind, part};
        {
            const auto& parts = _job(span, job).parts;
            if (const auto found = parts.constFind(key); found != parts.constEnd() && found->span == span)
                return found->value;
        }
        const Value v = work();
        _job(span, job).parts.insert(key, Slot{v, span});
        return v;
    }

private:
    struct Slot
    {
        Value value{};
        quint64 span = 0;
    };
    struct PartKey
    {
        int kind = 0;
        Part part;
        bool operator==(const PartKey&) const = default;
        friend size_t qHash(const PartKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.kind, k.part.other, k.part.column, k.part.row);
        }
    };
    struct Job
    {
        quint64 span = 0;
        std::array<Slot, Kinds> plain;
        QHash<PartKey, Slot> parts;
    };

    Job& _job(quint64 span, const void* key)
    {
        if (span != i_span) {
            i_span = span;
            if (i_jobs.size() > 2 * i_asked + 64) {
                i_jobs.clear();
                i_last = nullptr;
            }
            i_asked = 0;
        }
        if (i_last == nullptr || i_lastKey != key) {
            // Elements of the map stay where they are while others come in.
            i_last = &i_jobs[key];
            i_lastKey = key;
        }
        if (i_last->span != span) {
            i_last->span = span;
            ++i_asked;
        }
        return *i_last;
    }

    quint64 i_span = 0;
    std::size_t i_asked = 0;
    std::unordered_map<const void*, Job> i_jobs;
    const void* i_lastKey = nullptr;
    Job* i_last = nullptr;
};

} // namespace rip
