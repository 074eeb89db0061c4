#pragma once
namespace Engine {
class Label;
} // namespace Engine

namespace UI {

class LabelAutoWidthUtil {
public:
    // Screens call it after setting a label's text: the label's LabelAutoWidth, if it has one,
    // resizes now.
    static void AutoSizeWidth(Engine::Label& label);
};

} // namespace UI
