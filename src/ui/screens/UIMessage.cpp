/*
 * Shows each popup message on a pooled item of its own. DisplayMessageStack takes an item whose
 * object is inactive, or adds one, sets its text and starts Display, which pops it in, lets it
 * settle, waits and fades it out.
 */
#include "ui/screens/UIMessage.h"

#include <algorithm>

#include "level/state/Garvek.h"
#include "level/utilities/UI.h"

namespace Garvek {
namespace {

constexpr int initialItems = 5;
constexpr float popSeconds = 0.1f, settleSeconds = 0.25f, staySeconds = 2.25f, leaveSeconds = 1;

Routine Scale(Ref<SceneObject> item, Vec3 from, Vec3 to, float seconds) {
    // The item is tested again after each frame, since it may be gone by then.
    for (float share = 0; share < 1 && item; share += Time::RealDelta() / seconds) {
        item->transform().SetLocalScale(Lerp(from, to, share));
        co_await NextFrame();
    }
}

}  // namespace

void UIMessage::UIMsgItem::Init() {
    canvasG = &rootObj->GetOrAddComponent<CanvasGroup>();
    // Otherwise a message would catch clicks meant for what lies under it.
    canvasG->interactable = canvasG->blocksPointer = false;
    label = rootObj->GetComponentInChildren<Label>();
}

void UIMessage::Describe(Fields<UIMessage>& fields) {
    fields.Add("scale", &UIMessage::scale)
        .Add("scaleZoomed", &UIMessage::scaleZoomed)
        .Add("messageObj", &UIMessage::messageObj)
        .Required()
        .WithBelow<Label>();
}

void UIMessage::OnCreate() {
    UIScreen::OnCreate();
    SetTakesInput(false);
    // The screen itself stays opaque, since each item fades through its own canvas group.
    canvasGroup->alpha = 1;
    instance = this;
}

void UIMessage::OnEnable() { onPopupMessageE.Subscribe(this, &UIMessage::DisplayMessage); }
void UIMessage::OnDisable() { onPopupMessageE.Unsubscribe(this); }

void UIMessage::OnStart() {
    while (std::ssize(msgList) < initialItems) AddItem();
}

UIMessage::UIMsgItem& UIMessage::AddItem() {
    const std::string name = "TextMessage" + std::to_string(msgList.size() + 1);
    SceneObject* root = msgList.empty() ? messageObj.get() : UI::Clone(messageObj, name);
    UIMsgItem& item = msgList.emplace_back();
    item.rootObj = root;
    item.Init();
    root->SetActive(false);
    return item;
}

void UIMessage::DisplayMessage(const std::string& msg) { DisplayMessageStack(msg); }

void UIMessage::DisplayMessageStack(const std::string& msg) {
    const auto free = std::ranges::find_if(msgList, [](const UIMsgItem& item) { return !item.rootObj->activeSelf(); });
    const UIMsgItem& item = free != msgList.end() ? *free : AddItem();
    item.label->SetText(msg);
    StartRoutine(Display(item));
}

// Takes the item by value: the routine outlives the call, and msgList may grow and move its
// elements while it waits.
Routine UIMessage::Display(UIMsgItem item) {
    item.rootObj->SetAsLastSibling();
    UI::FadeIn(item.canvasG, popSeconds, item.rootObj);
    StartRoutine(Scale(item.rootObj, scale, scale * scaleZoomed, popSeconds));
    co_await WaitForRealSeconds(popSeconds);
    StartRoutine(Scale(item.rootObj, scale * scaleZoomed, scale, settleSeconds));
    // The settling runs within this wait, so the fade-out begins about 0.1 + 2.25 = 2.35 seconds
    // after the start.
    co_await WaitForRealSeconds(staySeconds);
    UI::FadeOut(item.canvasG, leaveSeconds, item.rootObj);
}

}  // namespace Garvek
