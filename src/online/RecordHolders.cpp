#include "online/RecordHolders.h"

namespace Garvek {
namespace {

// The wire records know nothing of the engine, so their fields are described on stand-ins.

struct ItemContent : ItemDTO {
    static void Describe(Fields<ItemContent>& fields) {
        fields.Add("name", &ItemDTO::name).Add("qty", &ItemDTO::qty).Add("save", &ItemDTO::save);
    }
};

struct DealContent : DealDTO {
    std::vector<ItemContent> itemContents;

    static void Describe(Fields<DealContent>& fields) {
        fields.Add("name", &DealDTO::name).Add("price", &DealDTO::price).Add("save", &DealDTO::save);
        fields.Add("items", &DealContent::itemContents);
    }
};

}  // namespace
}  // namespace Garvek

void Engine::Codec<Garvek::DealDTO>::Read(Garvek::DealDTO& deal, const Node& node, const ReadContext&) {
    const auto content = Engine::Read<Garvek::DealContent>(node);
    deal = {content.name, content.price, content.save, {content.itemContents.begin(), content.itemContents.end()}};
}
