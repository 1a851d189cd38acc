#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/render/frame/Patch.h"
#include "engine/render/frame/ResidentModel.h"
#include "engine/render/frame/ResidentSprite.h"

namespace Engine {

/// Things to draw, which `Finish` sorts and joins into as few draw calls as their ranks allow.
class DrawQueue {
public:
    /// Lower ranks are drawn first.
    struct Rank {
        int order = 0;
        int stage = 0;
        float key = 0;

        auto operator<=>(const Rank&) const = default;  // NOLINT(modernize-use-nullptr): misreads the default
    };

    /// What one draw call cannot vary.
    struct Look {
        ResidentModel* model = nullptr;  ///< null for patches
        ResidentSprite* texture = nullptr;
        Tiling tiling = Tiling::Both;
        bool mirrored = false;

        bool operator==(const Look&) const = default;  // NOLINT(modernize-use-nullptr): misreads the default
    };

    /// A run of `instances()`, or without a model of `patches()`.
    struct Batch {
        Look look;
        int first, count;
    };

    void Clear();
    void Add(Rank rank, ResidentModel& model, ResidentSprite* texture, const Instance& instance);
    void Add(Rank rank, ResidentSprite& texture, Tiling tiling, std::span<const Patch> patches);
    void Finish();

    std::span<const Batch> batches() const { return batches_; }
    std::span<const Instance> instances() const { return instances_; }
    std::span<const Patch> patches() const { return patches_; }

    /// Differs when the queue's models or their instances do.
    std::size_t Fingerprint() const;

private:
    struct Item {
        Rank rank;
        int lookNumber;  ///< brings like things together, in an order that does not depend on addresses
        Batch batch;
    };

    void AddItem(Rank rank, const Batch& batch);

    std::vector<Item> items_;
    std::vector<Instance> addedInstances_, instances_;
    std::vector<Patch> addedPatches_, patches_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
