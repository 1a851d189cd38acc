#pragma once

#include <string>

namespace Garvek {

/// One entry of the video list.
struct Video {
    int id = 0;
    int priority = 0;
    std::string gameId;
    std::string title;
    std::string description;
    std::string imageUrl;
    std::string videoUrl;
    std::string createdAt;
    std::string updatedAt;

    bool operator==(const Video&) const = default;
};

}  // namespace Garvek
