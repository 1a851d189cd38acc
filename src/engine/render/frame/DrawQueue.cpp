/*
 * Collects draws in any order and turns them into few batches. Each Add copies its records into an
 * added array and notes an Item; Finish sorts the items, copies the records in that order and
 * joins neighbours that look alike. Clear must precede a new round, and the batches, instances and
 * patches that callers read are filled only by Finish.
 */
#include "engine/render/frame/DrawQueue.h"

#include <string_view>
#include <tuple>

namespace Engine {
namespace {

/// Returns where the records now start.
template <class Record>
int Append(std::vector<Record>& list, std::span<const Record> records) {
    list.insert(list.end(), records.begin(), records.end());
    return static_cast<int>(list.size() - records.size());
}

template <class Record>
std::span<const Record> RunOf(const std::vector<Record>& list, const DrawQueue::Batch& batch) {
    return std::span(list).subspan(batch.first, batch.count);
}

}  // namespace

void DrawQueue::Clear() {
    items_.clear();
    addedInstances_.clear();
    instances_.clear();
    addedPatches_.clear();
    patches_.clear();
    batches_.clear();
}

void DrawQueue::Add(Rank rank, ResidentModel& model, ResidentSprite* texture, const Instance& instance) {
    const Look look{.model = &model, .texture = texture, .mirrored = instance.IsMirrored()};
    AddItem(rank, {look, Append(addedInstances_, {&instance, 1}), 1});
}

void DrawQueue::Add(Rank rank, ResidentSprite& texture, Tiling tiling, std::span<const Patch> patches) {
    if (patches.empty()) return;
    const Look look{.texture = &texture, .tiling = tiling};
    AddItem(rank, {look, Append(addedPatches_, patches), static_cast<int>(patches.size())});
}

void DrawQueue::Finish() {
    // The last key, the place in the added array, keeps like items in the order they came, which
    // the sort alone does not promise.
    std::ranges::sort(items_, {},
                      [](const Item& item) { return std::tie(item.rank, item.lookNumber, item.batch.first); });
    for (const Item& item : items_) {
        const Batch& added = item.batch;
        const int first = added.look.model ? Append(instances_, RunOf(addedInstances_, added))
                                           : Append(patches_, RunOf(addedPatches_, added));
        // Only neighbours merge: looks A, A, B, A give three batches. Their records were just
        // appended one after another, so a run stays contiguous.
        if (batches_.empty() || batches_.back().look != added.look) batches_.push_back({added.look, first, 0});
        batches_.back().count += added.count;
    }
}

std::size_t DrawQueue::Fingerprint() const {
    const std::string_view bytes(reinterpret_cast<const char*>(instances_.data()), instances().size_bytes());
    std::size_t print = std::hash<std::string_view>()(bytes);
    // Counts are hashed too, since the same instances may be split differently among models.
    for (const Batch& batch : batches_)
        if (batch.look.model) print = (print * 31 + batch.look.model->number()) * 31 + batch.count;
    return print;
}

void DrawQueue::AddItem(Rank rank, const Batch& batch) {
    const Look& look = batch.look;
    // Model 3 gives 6, or 7 when mirrored; sprite 3 gives -3. A model's texture is not counted, so
    // Finish still compares whole looks.
    const int number = look.model ? 2 * look.model->number() + look.mirrored : -look.texture->number();
    items_.push_back({rank, number, batch});
}

}  // namespace Engine
