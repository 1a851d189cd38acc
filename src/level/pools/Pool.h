#pragma once

#include <deque>

#include "level/Prelude.h"

namespace Garvek {

/// The copies of one template.
struct Pool {
    Ref<SceneObject> prefab;
    std::deque<Ref<SceneObject>> inactiveList;  ///< ready for reuse, oldest first
    int cap = 1000;                             ///< bounds filling in advance, not handing out
    int objectCount = 0;                        ///< with those handed out

    static void Describe(Fields<Pool>& fields) { fields.Add("prefab", &Pool::prefab).Add("cap", &Pool::cap); }
};

}  // namespace Garvek
