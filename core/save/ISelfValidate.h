#pragma once
// A save sub-state that repairs its own missing lists after it was read.

namespace Persistent {

class ISelfValidate {
public:
    virtual ~ISelfValidate() = default;
    virtual void Validate() = 0;
};

} // namespace Persistent
