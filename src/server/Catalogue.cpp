/*
 * Loads the deal rotations and videos from a YAML file once, at construction, and answers from
 * memory afterwards. The helpers throw YAML::Exception with the position of the offending node,
 * and the constructor turns it into an error that also names the file. DealsAt relies on the
 * checks made while reading for its arithmetic. Videos are kept under bare file names, which
 * FindMedia compares and Videos turns into links.
 */
#include "server/Catalogue.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Backend {
namespace {

using namespace std::chrono;
using namespace Garvek;

/// Periods count from a Monday, midnight UTC.
constexpr sys_days firstPeriodStart{1970y / January / 5};
/// The shop has no tile for more.
constexpr size_t maxItemsInDeal = 3;

void Check(bool condition, const YAML::Node& node, const std::string& problem) {
    if (!condition) throw YAML::Exception(node.Mark(), problem);
}

YAML::Node Field(const YAML::Node& node, const std::string& key) {
    // IsMap comes first because looking up a key in a scalar throws an error without this message.
    Check(node.IsMap() && node[key], node, fmt::format("'{}' is missing", key));
    return node[key];
}

std::string Text(const YAML::Node& node, const std::string& key) { return Field(node, key).as<std::string>(); }

DealDTO ReadDeal(const YAML::Node& node, const YAML::Node& prices) {
    DealDTO deal;
    for (const YAML::Node& entry : Field(node, "items")) {
        const ItemDTO item{Text(entry, "name"), Field(entry, "qty").as<short>(), Field(entry, "save").as<short>()};
        // With qty 3, a price of 100 and save 50, worth is 300 and the deal's price grows by 250.
        // The check below also rules out a worth of zero, as save cannot be negative.
        const int worth = item.qty * Field(prices, item.name).as<short>();
        Check(item.save >= 0 && item.save < worth, entry, "the saving must be less than the item's worth");
        deal.price += worth - item.save;
        deal.save += item.save;
        deal.items.push_back(item);
    }
    Check(!deal.items.empty() && deal.items.size() <= maxItemsInDeal, node, "a deal holds one to three items");
    // The shop picks the tile of a single item by the deal's name.
    deal.name = deal.items.size() == 1 ? deal.items.front().name : Text(node, "name");
    return deal;
}

Catalogue::Rotation ReadRotation(const YAML::Node& node, const YAML::Node& prices) {
    Catalogue::Rotation rotation{days{Field(node, "days").as<short>()}};
    for (const YAML::Node& entry : Field(node, "packs")) {
        rotation.packs.push_back({.name = Text(entry, "name")});
        for (const YAML::Node& deal : Field(entry, "deals"))
            rotation.packs.back().deals.push_back(ReadDeal(deal, prices));
    }
    // DealsAt divides by the period and takes a remainder by the number of packs, so neither may
    // be zero.
    Check(rotation.period > days{0} && !rotation.packs.empty(), node, "a rotation needs a pack and at least a day");
    return rotation;
}

// The number is the video's place in the file, from 1, so inserting a video renumbers those after
// it.
Video ReadVideo(const YAML::Node& node, int number) {
    const auto published = ParseIsoTime(Text(node, "published"));
    Check(published.has_value(), node, "'published' must look like 2030-01-31T18:00:00Z");
    return {.id = number,
            .priority = number,
            .title = Text(node, "title"),
            .description = Text(node, "description"),
            .imageUrl = Text(node, "thumbnail"),
            .videoUrl = Text(node, "clip"),
            .createdAt = FormatEpochTime(*published),
            .updatedAt = FormatEpochTime(*published)};
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& contentFolder) : mediaFolder_(contentFolder / "video") {
    const auto file = contentFolder / "backend" / "catalogue.yaml";
    try {
        const YAML::Node root = YAML::LoadFile(file);
        for (const auto& node : Field(root, "rotations"))
            rotations_.push_back(ReadRotation(node, Field(root, "prices")));
        for (int number = 0; const auto& node : Field(root, "videos")) videos_.push_back(ReadVideo(node, ++number));
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::vector<DealPackDTO> Catalogue::DealsAt(WireTime now) const {
    std::vector<DealPackDTO> packs;
    for (const auto& [period, candidates] : rotations_) {
        // Whole periods since the first start. With a period of 7 days, 20 January 1970 is 15 days
        // in, which gives turn 2. Of two packs that picks index 0, on offer from 19 to 26 January.
        const auto turn = (now - firstPeriodStart) / period;
        DealPackDTO& pack = packs.emplace_back(candidates[turn % candidates.size()]);
        pack.startValue = FormatIsoTime(firstPeriodStart + turn * period);
        pack.endValue = FormatIsoTime(firstPeriodStart + (turn + 1) * period);
    }
    return packs;
}

std::vector<Video> Catalogue::Videos(const std::string& gameId, const std::string& mediaUrl) const {
    // Works on a copy: FindMedia needs the stored names without the prefix.
    std::vector<Video> videos = videos_;
    for (Video& video : videos) {
        video.gameId = gameId;
        video.imageUrl.insert(0, mediaUrl);
        video.videoUrl.insert(0, mediaUrl);
    }
    return videos;
}

std::optional<std::filesystem::path> Catalogue::FindMedia(std::string_view name) const {
    for (const Video& video : videos_) {
        if (name == video.imageUrl || name == video.videoUrl) return mediaFolder_ / name;
    }
    return std::nullopt;
}

}  // namespace Backend
