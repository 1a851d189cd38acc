#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Calendar.h"

namespace Engine {

/// A locale in a time zone: what stands behind `Calendar`, whose functions these are.
class Culture {
public:
    /// The system's.
    Culture();
    /// Such as "de_CH" and "Europe/Zurich".
    Culture(const std::string& locale, const std::string& timeZone);
    Culture(Culture&&) noexcept;
    ~Culture();

    DateTime StartOfDay(DateTime moment, int daysAhead);
    std::string FormatGeneral(DateTime moment);
    std::string FormatShortUs(DateTime moment);
    std::optional<DateTime> Parse(std::string_view text);
    std::string RegionCode() const;

private:
    struct Rules;

    std::unique_ptr<Rules> rules_;
};

}  // namespace Engine
