/*
 * Turns the stored id bytes into a Guid and makes random ones on request.
 */
#include "core/catalogues/GuidAsset.h"

namespace Core::Catalogues {

Engine::Guid GuidAsset::Guid() const { return _guid ? Engine::Guid(*_guid) : Engine::Guid::Empty(); }

void GuidAsset::EnsureGuid()
{
    // An existing id is kept, because save data refers to it.
    if (!_guid)
        _guid = Engine::Guid::NewGuid().ToByteArray();
}

} // namespace Core::Catalogues
