/*
 * Gathers names, layer and paint group numbers, ids and prices as compile-time constants, so that
 * separate systems agree on them. The one object with state is the shared wait, created on first
 * use.
 */
#pragma once
// Fixed names and numbers several systems share.
#include "engine/routines/Routine.h"

#include <cstdint>

namespace Core {

struct AppConstants {
    // One shared one-second wait; every co_await restarts its timing for that routine.
    static Engine::WaitForSeconds& WAIT_ONE_SECOND()
    {
        static Engine::WaitForSeconds wait(1.0f);
        return wait;
    }

    // Renaming a file here makes the game look for a new one and leave the data saved under the
    // old name unread.
    static constexpr const char* GAME_SAVE_FILE = "clutch.vq";
    static constexpr const char* ANALYTICS_STATE_FILE = "__sip.vq";
    // Keeps its trailing slash so that a file name can be appended directly.
    static constexpr const char* COLLECTIONS_PHOTOS_FOLDER = "photos/";

    // Physics layers.
    static constexpr int InteriorElementLayerIndex = 6;
    // These are layer indices, not bit masks: a mask for layer 7 is 1 << 7, or 128.
    static constexpr int CarWindowLayerIndex = 7;
    static constexpr int CarColliderLayerIndex = 8;
    static constexpr int TrashLayerIndex = 12;
    static constexpr int FirstPersonLayerIndex = 13;
    static constexpr int HardDirtLayerIndex = 14;
    static constexpr int CollideWithDefaultOnlyLayerIndex = 15;
    static constexpr int CarWheelRimLayerIndex = 16;
    static constexpr int CarInteriorLayerIndex = 17;
    static constexpr int CarFoamLayerIndex = 10;

    // Paint groups of the car's masks.
    static constexpr int PaintableGroupCarBodyMask = 5;
    // Group numbers are a separate series from the layers above. Foam has 10 in both, but 7 is a
    // window layer there and the scratches group here, so the two must not be mixed.
    static constexpr int PaintableGroupCarBodyPaint = 6;
    static constexpr int PaintableGroupCarBodyScratches = 7;
    static constexpr int PaintableGroupCarBodyScratchesMask = 8;
    static constexpr int PaintableGroupCarBodyFoamMask = 10;
    static constexpr int PaintableGroupCarWindowDirtMask = 15;
    static constexpr int PaintableGroupCarWindowWetMask = 25;
    static constexpr int PaintableGroupInteriorElementDirtMask = 20;
    static constexpr int PaintableGroupCarWheelRimMudMask = 30;
    static constexpr int PaintableGroupInteriorElementFoamMask = 35;
    static constexpr int PaintableGroupInteriorSeatDamage = 40;
    static constexpr int PaintableGroupInteriorSeatDamageMask = 45;

    // Local notification ids.
    static constexpr int NOTIFICATION_ID_COMEBACK = 1;
    static constexpr int NOTIFICATION_ID_TUNING = 2;
    static constexpr int NOTIFICATION_ID_SPECIALJOB = 3;
    static constexpr int NOTIFICATION_ID_DAILY = 4;

    static constexpr const char* VEXMOR_GARAGE_ID = "garage_vexmor";
    static constexpr const char* FIRST_GARAGE_ID = "garage_gaming";
    // 86,400 seconds is 24 hours.
    static constexpr int64_t ASK_FOR_REVIEW_INTERVAL_SECONDS = 86400;
    static constexpr int PAINT_COLOR_PREMIUM_PRICE = 5;
    static constexpr int PAINT_STARS_BONUS = 2;
};

// Ids of the materials components receive from the container.
enum class EInjectedAssetId {
    // The values are written out, so entries can be reordered without changing their numbers. Give
    // a new one the next free number, 13.
    FoamMaterial = 0,
    CarBodyMaterial = 1,
    CarLightMaterial = 2,
    CarMirrorMaterial = 3,
    CarWheelRimMaterial = 4,
    NullMaterial = 5,
    ObjectPreviewMaterial = 6,
    CarWindowMaterial = 7,
    WhiteUnlitMaterial = 8,
    HardDirtMaterial = 9,
    DrawMaskMaterial = 10,
    GrayscaleUIMaterial = 11,
    CarPreviewIconMaterial = 12,
};

} // namespace Core
