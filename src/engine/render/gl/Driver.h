#pragma once

namespace Engine::Gl {

/// Whether the current context draws on the processor, for want of a GPU.
bool DrawsInSoftware();

}  // namespace Engine::Gl
