/*
 * Decides whether rotating and mirroring are offered; both checkers ask isEditingVerso, so their
 * answers follow one rule. Each class creates its single instance on first request, under its own
 * mutex.
 */
#include "rip/editor/image/EnblrRotate.h"

#include "rip/editor/EditorControler.h"
#include "rip/properties/XmlLayout.h"

namespace rip {

namespace {

constexpr qint32 DUPLEX_VERSO = 2;

} // namespace

QMutex EnblrRotate::c_lock;
EnblrRotate* EnblrRotate::c_snglThis = nullptr;
QMutex EnblrMirror::c_lock;
EnblrMirror* EnblrMirror::c_snglThis = nullptr;

bool EnblrRotate::isEditingVerso()
{
    const std::shared_ptr<XmlLayout> layout = EditorControler::getInstance().getEditingLayoutParam();
    // No layout, or a duplex value that is not set, counts as not verso: value_or(0) gives 0,
    // which differs from 2, so both actions stay enabled.
    return layout && layout->getDuplexPrint().value_or(0) == DUPLEX_VERSO;
}

EnblrRotate* EnblrRotate::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (c_snglThis == nullptr)
        c_snglThis = new EnblrRotate();
    return c_snglThis;
}

void EnblrRotate::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    delete c_snglThis;
    // Back to null so that the next getInstance creates a new object; pointers obtained before the
    // disposal must no longer be used.
    c_snglThis = nullptr;
}

bool EnblrRotate::isEnabled(bool)
{
    return !isEditingVerso();
}

EnblrMirror* EnblrMirror::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (c_snglThis == nullptr)
        c_snglThis = new EnblrMirror();
    return c_snglThis;
}

void EnblrMirror::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    delete c_snglThis;
    c_snglThis = nullptr;
}

bool EnblrMirror::isEnabled(bool)
{
    return !EnblrRotate::isEditingVerso();
}

} // namespace rip
