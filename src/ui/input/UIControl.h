#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Holds the level's input settings, and routes the pointer on the map to building, selection and the abilities.
class UIControl : public Component {
public:
    enum class _BuildMode { PointNBuild, DragNDrop };
    friend constexpr auto EnumNames(_BuildMode) { return "PointNBuild DragNDrop"; }

    enum class _TargetMode { DragNDrop, SelectNDeploy };
    friend constexpr auto EnumNames(_TargetMode) { return "DragNDrop SelectNDeploy"; }

    static constexpr float defaultReferenceWidth = 1366;

    static inline Ref<UIControl> instance;

    bool isGameScene = true;
    bool touchMode = false;  ///< a first tap selects a button, and a second confirms it
    _BuildMode buildMode = _BuildMode::PointNBuild;
    Vec2 dragNDropOffset{0};
    bool usePieMenuForBuild = false;
    _TargetMode targetMode = _TargetMode::DragNDrop;
    bool alwaysShowHPOverlay = false;
    bool showTextOverlay = false;
    float scaleReferenceWidth = defaultReferenceWidth;

    bool wasCursorOnUI = false;
    int pendingAbilityIdx = -1;  ///< the ability armed in select-and-deploy mode; it ends with the level

    static void Describe(Fields<UIControl>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    static bool IsGameScene() { return instance && instance->isGameScene; }
    static bool InTouchMode() { return instance && instance->touchMode; }
    static float GetScaleReferenceWidth() { return instance ? instance->scaleReferenceWidth : defaultReferenceWidth; }

    static bool UsePointNBuildMode();
    static bool UseDragNDropMode() { return !UsePointNBuildMode(); }
    static bool UsePieMenuForBuild() { return instance->usePieMenuForBuild; }
    static bool UseDragNDropTgtMode() { return instance->targetMode == _TargetMode::DragNDrop; }
    static bool UseSelectNDeployTgtMode() { return !UseDragNDropTgtMode(); }
    static bool AlwaysShowHPOverlay() { return instance->alwaysShowHPOverlay; }
    static bool ShowTextOverlay() { return instance->showTextOverlay; }

    static int GetPendingAbilityIdx() { return instance->pendingAbilityIdx; }
    static bool InTargetSelectionMode();
    static void SelectAbility(int idx);
    static void ClearSelectedAbility();

    // Hooks for an effect behind the pause and perk screens. The game has none.
    static void BlurFadeIn() {}
    static void BlurFadeOut() {}

private:
    void LeavePointNBuildOnFreeFormGround();
    void OnCursorDown();
    void OnCursorUp();
    Routine ArmAfterRelease(int idx);

    RoutineHandle arming_;
};

}  // namespace Garvek
