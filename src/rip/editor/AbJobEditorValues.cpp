#include "rip/editor/AbJobEditor.h"

#include "platform/include/KivSteps.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/properties/EditValueCheck.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

bool AbJobEditor::_checkEditValues()
{
    const XmlEnv* env = XmlEnv::getInstance();
    const qint64 pixels = platform::kivMaxPagePixels(env ? env->queryKivRootDir() : QString());
    bool ok = true;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        const std::shared_ptr<XmlEdit> edit = record->getEditParam();
        if (!edit)
            continue;
        for (const QString& refusal :
             {EditValueCheck::copyRefusal(*edit, record->getInputFileName()),
              EditValueCheck::scaleRefusal(*edit, *i_prmPrint, record->getSpoolInfo().get(), pixels,
                                           record->getInputFileName())}) {
            if (refusal.isNull())
                continue;
            showWarning(refusal);
            ok = false;
        }
    }
    return ok;
}

} // namespace rip
