// The commands the options panel hands to its owner, which alone can carry them out. The raw
// values are stable.
#pragma once

enum class ToolOptionsAction {
    layerFront = 0,
    layerForward = 1,
    layerBackward = 2,
    layerBack = 3,
    deleteSelected = 4,
    cropApply = 5,
    cropCancel = 6,
    watermarkAdd = 7,
    watermarkClear = 8,
    privacyCheck = 9,
};

[[nodiscard]] constexpr int toRaw(ToolOptionsAction action) {
    return static_cast<int>(action);
}
