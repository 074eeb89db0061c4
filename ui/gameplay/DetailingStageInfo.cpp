/*
 * Holds one stage's icon and completed mark and changes their look on request. Colours and the fit
 * size are only stored, so a new colour shows at the next SetState and a new size at the next
 * SetIcon. Either image may be absent; the calls then skip it.
 */
#include "ui/gameplay/DetailingStageInfo.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void DetailingStageInfo::SetParts(Engine::UiImage* icon, Engine::UiImage* completedMark)
{
    _icon = icon;
    _completedMark = completedMark;
}

void DetailingStageInfo::SetColors(Engine::Color idle, Engine::Color current, Engine::Color completed)
{
    _idleColor = idle;
    _currentColor = current;
    _completedColor = completed;
}

void DetailingStageInfo::SetIcon(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_icon) return;
    // The size is read before the sprite is moved away. A null sprite counts as 1 by 1 and so
    // gives a square.
    const Engine::Vector2 pixels = sprite ? sprite->size() : Engine::Vector2(1.0f, 1.0f);
    _icon->SetSprite(std::move(sprite));
    // Guards the divisions below; the new sprite stays, with the old size. At the default fit of
    // 50, a 200 by 100 picture becomes 50 by 25.
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) return;
    // Wide pictures fit the width, the others the height; the aspect stays.
    const Engine::Vector2 size = pixels.x > pixels.y ? Engine::Vector2(_sizeToFit, _sizeToFit * pixels.y / pixels.x)
                                                     : Engine::Vector2(_sizeToFit * pixels.x / pixels.y, _sizeToFit);
    _icon->rectTransform()->SetSizeDelta(size);
}

void DetailingStageInfo::SetState(EState state)
{
    const Engine::Color* color = nullptr;
    switch (state) {
    case EState::Idle: color = &_idleColor; break;
    case EState::Current: color = &_currentColor; break;
    case EState::Completed: color = &_completedColor; break;
    // Thrown before any field or image changes.
    default: throw Engine::ArgumentOutOfRangeException("state");
    }
    _state = state;
    if (_completedMark) _completedMark->gameObject()->SetActive(false);
    if (_icon) _icon->SetColor(*color);
    if (state == EState::Completed && _completedMark) _completedMark->gameObject()->SetActive(true);
}

bool DetailingStageInfo::CompletedMarkShown() const { return _completedMark && _completedMark->gameObject()->activeSelf(); }

} // namespace UI
