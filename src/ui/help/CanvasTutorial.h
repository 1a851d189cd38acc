#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// A help panel whose pages, the children "bioworker1", "bioworker2" and so on, turn on a click or by themselves.
class CanvasTutorial : public Component {
public:
    Ref<SceneObject> buttonContinueOK;
    bool isLastContent = false;
    int currentBioWorkerPosition = 1;

    void OnStart() override;

    /// Opens the panel at its first page.
    void StartTutorial();
    /// Turns the page, or closes the panel after the last.
    void Next();
    bool HasMoreContent() const;
    void ShowNextContent();

private:
    void BeginPage();
    void ShowButtonSoon();

    RoutineHandle showButtonContinueOK_, showNext_;
};

}  // namespace Garvek
