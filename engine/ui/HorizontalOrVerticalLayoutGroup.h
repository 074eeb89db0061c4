#pragma once
// Children in a row or a column with spacing between them. With child control the group sets
// their sizes from their preferred sizes; force-expand shares the spare room (main axis) or
// fills the group (cross axis).
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float value) { _spacing = value; }
    bool childControlWidth() const { return _controlWidth; }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlSize(bool width, bool height)
    {
        _controlWidth = width;
        _controlHeight = height;
    }
    bool childForceExpandWidth() const { return _expandWidth; }
    bool childForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpand(bool width, bool height)
    {
        _expandWidth = width;
        _expandHeight = height;
    }

    void ArrangeChildren() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    float ChildSize(const RectTransform& child, bool alongWidth) const;
    float PreferredAlong(bool alongWidth) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine
