#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Needs.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "ui/items/UIItemCallback.h"

namespace Garvek {

/// One interface item, whose parts `Init` finds by child name. Content writes it as a reference to its root object.
class UIObject {
public:
    Ref<SceneObject> rootObj;
    Ref<Rect> rectT;
    Ref<CanvasGroup> canvasG;
    Ref<Image> imgMain;  ///< of the child "Image"
    Ref<Label> lbMain;   ///< of the child "Text"
    Ref<UIItemCallback> itemCallback;
    /// Where content left the root object out, for the warning that `Init` gives.
    std::string unassigned;

    UIObject() = default;
    explicit UIObject(SceneObject* root);
    virtual ~UIObject() = default;

    /// A copy of `srcObj` beside it; an empty name keeps the source's.
    static UIObject Clone(SceneObject& srcObj, const std::string& name = "", Vec3 posOffset = origin);

    virtual void Init();
    void SetCallback(Callback enter, Callback exit, CallbackInputDependent down, CallbackInputDependent up);
    /// Initialises an item that reacts to a press alone.
    void InitOnPress(std::function<void()> action);
    /// Initialises an item that reacts to a release alone.
    void InitOnRelease(std::function<void()> action);

    void SetActive(bool active);
    // A part whose child is missing is skipped.
    void SetText(std::string text);
    /// No icon switches the image off.
    void SetIcon(Asset<Sprite> icon);

protected:
    template <class Part>
    Part* FindPart(std::string_view childName) const {
        const SceneObject* child = rootObj->FindChild(childName);
        return child ? child->GetComponent<Part>() : nullptr;
    }
};

/// How content writes a wrapper: the reference to its root object.
template <class Wrapper>
struct RootObjectCodec {
    static void Read(Wrapper& item, const Node& node, const ReadContext& context) {
        Codec<Ref<SceneObject>>::Read(item.rootObj, node, context);
    }
    static void Copy(const Wrapper& from, Wrapper& to, const CopyMap& map) {
        Codec<Ref<SceneObject>>::Copy(from.rootObj, to.rootObj, map);
        to.unassigned = from.unassigned;
    }
    static void Absent(Wrapper& item, std::string_view name, const Node& where, const ReadContext& context) {
        if (context.owner) item.unassigned = where.Blame(fmt::format("{} on {}", name, PlaceInScene(*context.owner)));
    }
};

}  // namespace Garvek

template <>
struct Engine::Codec<Garvek::UIObject> : Garvek::RootObjectCodec<Garvek::UIObject> {};
