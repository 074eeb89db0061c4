#pragma once
// The pictures of the detailing tools.
#include "core/catalogues/EToolIcon.h"
#include "core/catalogues/IconSet.h"

namespace Core::Catalogues {

class ToolsIcons : public IconSet<EToolIcon, 13> {
public:
    using IconSet::IconSet;
};

} // namespace Core::Catalogues
