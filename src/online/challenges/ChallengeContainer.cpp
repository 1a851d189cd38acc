/*
 * Keeps the first container alive across scenes and destroys later ones.
 */
#include "online/challenges/ChallengeContainer.h"

namespace Garvek {

void ChallengeContainer::OnCreate() {
    KeepAcrossScenes(object());
    if (instance)
        Destroy(&object());
    else
        instance = this;
}

}  // namespace Garvek
