/*
 * Steps through the numbered page children of this object by click or by timer, and hides the
 * object after the last one. `OnStart` and `StartTutorial` both go back to page 1; from there
 * `Next` raises the position and `BeginPage` brings the visible page, the button text and the
 * timer into line with it.
 */
#include "ui/help/CanvasTutorial.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "level/utilities/GameObjectTools.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;

const std::string pagePrefix = "bioworker";
constexpr float buttonDelay = 0.5f, pageSeconds = 5;

// The prefix must be lower case, because the name is lowered before the comparison.
bool IsPage(const SceneObject* child) { return ToLower(child->name).starts_with(pagePrefix); }

}  // namespace

void CanvasTutorial::OnStart() {
    buttonContinueOK = &Part("ButtonContinueOK");
    SetClick(*buttonContinueOK, *this, [this] { Next(); });
    SetClick(Part("OverlayButton"), *this, [this] { Next(); });
    if (SceneObject* help = GameObjectTools::Find("HelpButton")) SetClick(*help, *this, [this] { StartTutorial(); });
    currentBioWorkerPosition = 1;
    BeginPage();
    ShowButtonSoon();
}

void CanvasTutorial::StartTutorial() {
    object().SetActive(true);
    currentBioWorkerPosition = 1;
    buttonContinueOK->SetActive(false);
    BeginPage();
    ShowButtonSoon();
}

void CanvasTutorial::Next() {
    if (isLastContent) return object().SetActive(false);
    ++currentBioWorkerPosition;
    BeginPage();
}

// The count stands for the highest page number, so pages must be numbered from 1 without gaps.
// With three pages, position 2 has more and position 3 does not.
bool CanvasTutorial::HasMoreContent() const {
    return currentBioWorkerPosition < std::ranges::count_if(object().children(), IsPage);
}

void CanvasTutorial::ShowNextContent() {
    const std::string current = pagePrefix + std::to_string(currentBioWorkerPosition);
    for (SceneObject* child : object().ChildrenSnapshot())
        if (IsPage(child)) child->SetActive(EqualsIgnoringCase(child->name, current));
}

void CanvasTutorial::BeginPage() {
    ShowNextContent();
    isLastContent = !HasMoreContent();
    SetText(*buttonContinueOK, isLastContent ? "OK" : "Continue");
    // The old timer goes first, so a page reached by a click gets its full five seconds.
    StopRoutine(showNext_);
    showNext_ = CallLater(pageSeconds, [this] { Next(); });
}

void CanvasTutorial::ShowButtonSoon() {
    StopRoutine(showButtonContinueOK_);
    showButtonContinueOK_ = CallLater(buttonDelay, [this] { buttonContinueOK->SetActive(true); });
}

}  // namespace Garvek
