/*
 * Forwards to the resizing component on the label's own object, leaving other labels alone.
 */
#include "core/ui/layout/LabelAutoWidthUtil.h"

#include "core/ui/layout/LabelAutoWidth.h"

namespace UI {

void LabelAutoWidthUtil::AutoSizeWidth(Engine::Label& label)
{
    if (auto* autoWidth = label.GetComponent<LabelAutoWidth>())
        autoWidth->Refresh();
}

} // namespace UI
