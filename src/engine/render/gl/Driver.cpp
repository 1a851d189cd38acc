/*
 * Recognises Mesa's software rasterisers by the renderer's name in lower case, which needs a
 * current context.
 */
#include "engine/render/gl/Driver.h"

#include <GLES3/gl3.h>

#include "engine/core/Text.h"

namespace Engine::Gl {

bool DrawsInSoftware() {
    const std::string driver = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return Contains(driver, "llvmpipe") || Contains(driver, "softpipe");
}

}  // namespace Engine::Gl
