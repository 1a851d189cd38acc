#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/wire/WireTime.h"

namespace Garvek {

/// A quantity of one support item within an offer.
struct ItemDTO {
    std::string name;
    int qty = 0;
    int save = 0;

    bool operator==(const ItemDTO&) const = default;
};

/// One offer of a pack. The price is in diamonds.
struct DealDTO {
    std::string name;
    int price = 0;
    int save = 0;
    std::vector<ItemDTO> items;

    bool operator==(const DealDTO&) const = default;
};

/// Offers that are on sale for a limited time.
struct DealPackDTO {
    std::string name;
    std::string startValue;
    std::string endValue;
    std::vector<DealDTO> deals;

    /// When the sale ends; nothing if `endValue` is no date-time.
    std::optional<WireTime> end() const { return ParseIsoTime(endValue); }

    bool operator==(const DealPackDTO&) const = default;
};

}  // namespace Garvek
