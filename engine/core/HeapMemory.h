#pragma once
// How the C heap gives memory back to the system. A job builds and frees about a hundred
// megabytes of masks, texel maps, meshes and textures; left to its defaults the C library
// raises its threshold for mapping big blocks after the first one is freed, so later big
// blocks are carved from the main heap, and the holes a finished job leaves there stay
// resident behind whatever was allocated after them.
namespace Engine::HeapMemory {

// Big blocks (128 KB and up) always get their own mapping, given back to the system when freed.
// Called once, first thing in the process.
void KeepLargeBlocksSeparate();
// Gives the system the free pages inside the heap; for after a lot was freed (a car released).
// Returns whether any memory went back.
bool ReturnFreePages();

} // namespace Engine::HeapMemory
