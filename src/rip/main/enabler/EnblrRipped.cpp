/*
 * Gathers the keys of the jobs in the selected jobs' layouts and refuses at the first one without
 * its RIP data. A job that was not selected itself can therefore cause the refusal, through a
 * layout it shares.
 */
#include "rip/main/enabler/EnblrRipped.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/main/enabler/SelectionWalk.h"

namespace rip {

bool EnblrRipped::isEnabled(bool bShow)
{
    try {
        AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
        if (!store)
            return true;
        for (const QString& key : SelectionWalk::getLayoutJobKeys(*store, SelectionWalk::getSelectedJobs())) {
            if (!store->isExistActualRipData(key)) {
                SelectionWalk::advise(bShow, MSG_ADVICE);
                return false;
            }
        }
        return true;
    } catch (...) {
        return SelectionWalk::handleFailure();
    }
}

} // namespace rip
