/*
 * Gives each text from the event a pooled item, which rises and fades for half a second of game
 * time and then frees itself by going inactive.
 */
#include "ui/overlays/UIOverlayText.h"

#include "level/state/Garvek.h"
#include "ui/input/UIControl.h"
#include "ui/overlays/OverlayPoint.h"

namespace Garvek {
namespace {

constexpr float lifeSeconds = 0.5f, fadeSeconds = 0.25f;
constexpr float risePerSecond = 0.4f;

}  // namespace

void UITextOverlayItem::Init() {
    label = object().GetComponentInChildren<Label>();
    canvasG = &object().GetOrAddComponent<CanvasGroup>();
}

void UITextOverlayItem::Show(const std::string& msg, Vec3 pos) {
    targetPos = pos + upAxis * 0.5f * Time::Delta();
    duration = lifeSeconds;
    label->SetText(msg);
    canvasG->alpha = 1;
    transform().SetLocalPosition(OverlayPoint(targetPos));
    object().SetActive(true);
}

void UITextOverlayItem::OnLateFrame() {
    targetPos.y += risePerSecond * Time::Delta();
    duration -= Time::Delta();
    if (duration <= 0) return object().SetActive(false);
    transform().SetLocalPosition(OverlayPoint(targetPos));
    // The alpha stays at 1 until fadeSeconds are left and then falls evenly: with 0.1 seconds left
    // it is 0.1 / 0.25 = 0.4.
    canvasG->alpha = std::min(1.f, duration / fadeSeconds);
}

void UIOverlayText::OnEnable() { onTextOverlayE.Subscribe(this, &UIOverlayText::Show); }
void UIOverlayText::OnDisable() { onTextOverlayE.Unsubscribe(this); }

void UIOverlayText::OnStart() {
    // Where texts are not wanted, no items are made in advance and the whole object goes inactive.
    if (UIControl::ShowTextOverlay())
        Fill(30);
    else
        object().SetActive(false);
}

}  // namespace Garvek
