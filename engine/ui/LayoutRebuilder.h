#pragma once
// Rebuilds the layout of a UI subtree, parents before children: each rect is re-placed from
// its anchors, then its size fitter and its layout group run.
namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
};

} // namespace Engine
