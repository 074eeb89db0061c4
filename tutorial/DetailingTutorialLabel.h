#pragma once
// The hint's label: an activity picture on its round background, then the instruction on a
// strip that ends in a rounded cap. The text's size is the largest that fits the strip's
// maximum width; the strip and the whole label take the text's width.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>
#include <string>

namespace Tutorial {

class DetailingTutorialLabel : public Engine::Component {
public:
    static constexpr float MaxFontSize = 59.0f;

    struct Parts {
        Engine::RectTransform* RectTransform = nullptr;
        Engine::UiImage* Icon = nullptr;
        Engine::Label* Text = nullptr;
        Engine::RectTransform* IconBackground = nullptr;
        Engine::RectTransform* LabelBackground = nullptr;
        Engine::RectTransform* LabelEndBackground = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetMaxLabelWidth(float width) { _maxLabelWidth = width; }
    void SetMaxIconSize(float size) { _maxIconSize = size; }

    void SetIcon(std::shared_ptr<Engine::Sprite> picture);
    // Shaped first when the selected language is written right to left.
    void SetText(const std::string& text);

    Engine::RectTransform* Rect() const { return _rectTransform.get(); }
    Engine::Label* TextLabel() const { return _text.get(); }
    Engine::UiImage* IconImage() const { return _icon.get(); }

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::RectTransform> _iconBackground;
    Engine::Ref<Engine::RectTransform> _labelBackground;
    Engine::Ref<Engine::RectTransform> _labelEndBackground;
    float _maxLabelWidth = 700.0f;
    float _maxIconSize = 120.0f;
};

} // namespace Tutorial
