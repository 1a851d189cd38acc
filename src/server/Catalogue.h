#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/wire/DealPackDTO.h"
#include "online/wire/Video.h"

namespace Backend {

/// The deals and videos on offer.
class Catalogue {
public:
    /// Packs that take turns, each for one period.
    struct Rotation {
        std::chrono::days period;
        std::vector<Garvek::DealPackDTO> packs;
    };

    /// Reads backend/catalogue.yaml in the content folder. Throws, naming the line, when it is not valid.
    explicit Catalogue(const std::filesystem::path& contentFolder);

    /// The pack whose turn it is in each rotation.
    std::vector<Garvek::DealPackDTO> DealsAt(Garvek::WireTime now) const;
    /// The videos, with addresses that begin with `mediaUrl`.
    std::vector<Garvek::Video> Videos(const std::string& gameId, const std::string& mediaUrl) const;
    /// The clip or thumbnail of that name, if some video has it.
    std::optional<std::filesystem::path> FindMedia(std::string_view name) const;

private:
    std::filesystem::path mediaFolder_;
    std::vector<Rotation> rotations_;
    /// Their addresses are bare file names.
    std::vector<Garvek::Video> videos_;
};

}  // namespace Backend
