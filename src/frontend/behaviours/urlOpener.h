#pragma once

#include <string>

#include "engine/platform/Desktop.h"
#include "level/Prelude.h"

namespace Garvek {

/// Opens an address in the browser.
class urlOpener : public Component {
public:
    std::string Url;

    static void Describe(Fields<urlOpener>& fields) {
        fields.Add("Url", &urlOpener::Url).Action("Open", &urlOpener::Open);
    }

    void Open() { Desktop::OpenAddress(Url); }
};

}  // namespace Garvek
