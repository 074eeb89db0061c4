#pragma once
// Sharing on the desktop: the files are copied into "outbox/" in the persistent folder and the
// sheet reports them shared to "outbox"; a file that cannot be copied reports NotShared.
#include "platform/share/IShareSheet.h"

namespace Platform::Share {

class OutboxShareSheet : public IShareSheet {
public:
    static constexpr const char* Folder = "outbox";
    void Share(const std::vector<std::string>& files, Callback onResult) override;
};

} // namespace Platform::Share
