/*
 * Tests the shop: buying single items and deals, fetching and refreshing deal packs, and scrolling
 * between pages. Deals are kept as JSON in the store; the shop shows the stored ones at once and
 * replaces them when a usable reply arrives. There is a page for each running pack and a last one
 * named SupportItems, with a menu icon for each page. OpenWith fills the store before opening,
 * while Offer and SetScript decide what the backend answers, so they come before the opening or
 * refetch they are to affect.
 */
#include <climits>

#include <yaml-cpp/yaml.h>

#include "frontend/MenuGame.h"
#include "frontend/shop/CustomScrollRect.h"
#include "frontend/shop/DealPacks.h"
#include "online/RecordHolders.h"
#include "support/ProjectFolder.h"

namespace Garvek {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// After the name come the price and the saving. Price and saving make the worth, here 75 + 25, and
// the savings of the items add up to that of the deal.
const DealDTO nukes{"Nuke", 75, 25, {{"Nuke", 4, 25}}};
const DealDTO mixed{"Mixed", 100, 30, {{"Nuke", 3, 20}, {"Poison", 2, 10}}};

class Shop : public MenuGame {
protected:
    // Marks the tutorial as seen; otherwise it would open over the shop.
    Shop() { store().SetInt("store-tutorial-1", 1); }

    // The default end lies 51 hours, 4 minutes and 30 seconds after the calendar's start, so such
    // a pack is running throughout a test.
    static DealPackDTO Pack(std::string name, std::vector<DealDTO> deals = {nukes, mixed},
                            std::string end = "2026-03-09T15:04:30Z") {
        return {std::move(name), "", std::move(end), std::move(deals)};
    }
    // Returns only when the fetch made on opening is done, so what is on show is the stored packs
    // or the reply that replaced them.
    void OpenWith(const std::vector<DealPackDTO>& packs) {
        store().SetString("dealsJson", ToJson(packs));
        Open("05_AbilityShop");
        AwaitQuiet();
    }
    void Offer(const std::vector<DealPackDTO>& packs) { Answer({{"deals/available", ToJson(packs)}}); }
    void AwaitRefetch() {
        // Counted before the wait, so that the next request is told apart from those already made.
        const std::size_t before = RequestsTo("deals").size();
        RunUntil([] { return HttpRequest::CountUnderWay() > 0; }, 31);
        AwaitRequests("deals", before + 1);
        AwaitQuiet();
    }

    std::vector<std::string> Pages() {
        std::vector<std::string> names;
        for (SceneObject* page : Find("MainScrollView/Content").children()) {
            const auto* pack = page->GetComponent<DealPack>();
            // A page of deals is known by its pack's name, the page of single items by that of its
            // object.
            names.push_back(pack ? pack->dealPackDTO.name : page->name);
        }
        // Checked on each call: menu and pages have to be rebuilt together.
        EXPECT_EQ(Find("StickyMenu").childCount(), std::ssize(names));
        return names;
    }
    /// By the index icon that is lit.
    std::string PageInView() {
        for (const SceneObject* icon : Find("StickyMenu").children())
            if (icon->GetComponent<Image>()->color.a == 1) return Pages()[icon->siblingIndex()];
        return "";
    }
    // 1 is the first page and 0 the last; with three pages the middle one is at 0.5.
    float Position() { return Find("MainScrollView").GetComponent<CustomScrollRect>()->verticalPosition(); }
    void Jump(int page) { Click(PointOn(*Find("StickyMenu").GetChild(page))); }
};

TEST_F(Shop, SingleItemsCostWhatTheBackendValuesThemAt) {
    Open("05_AbilityShop");
    // The prices come from the backend's own catalogue, so the shop fails here if the two drift
    // apart.
    const YAML::Node prices = YAML::LoadFile(ProjectFolder() / "content/backend/catalogue.yaml")["prices"];
    ASSERT_EQ(prices.size(), 7);
    for (const auto& entry : prices) {
        const std::string item = entry.first.Scalar();
        const int before = diamonds();
        Click("SupportItemsContainer/" + item);
        EXPECT_EQ(TextOf("DealPopup1/BoxTitle"), item);
        EXPECT_FALSE(IsShown("DealPopup1/SaveRoundContent"));
        Click("DealPopup1/BuyButton");
        EXPECT_EQ(before - diamonds(), entry.second.as<int>()) << item;
        EXPECT_EQ(store().GetInt(ToLower(item)), 1);
        EXPECT_EQ(TextOf("Owned" + item), "1");
    }
}

TEST_F(Shop, ADealIsBoughtWholeOrNotAtAll) {
    store().SetInt("Diamond", 99);
    OpenWith({Pack("Daily")});
    EXPECT_EQ(TextOf("PackMulti2xClone/QtyAmount_2"), "+2");
    Click("PackMulti2xClone");
    EXPECT_EQ(TextOf("DealPopup2/WorthAmount"), "130");
    Click("DealPopup2/InfoButton");
    EXPECT_EQ(TextOf("SupportInformation/TowerName"), "Nuke");
    Click("SupportInformation/ButtonBox");
    Click("DealPopup2/BuyButton");
    // Closes only the warning. The deal's popup stays open behind it, so it can be bought below
    // without being chosen again.
    Click("NotEnougDiamonds/ButtonClose");
    EXPECT_EQ(diamonds(), 99);
    EXPECT_FALSE(store().HasKey("nuke"));
    EXPECT_EQ(TimesHeard("ui/Purchase"), 0);

    // One diamond more than before is exactly the price, and the open popup must go by the new
    // balance.
    store().SetInt("Diamond", 100);
    Click("DealPopup2/BuyButton");
    EXPECT_FALSE(IsShown("DealPopup2"));
    EXPECT_EQ(TextOf("DiamondBox"), "0");
    EXPECT_EQ(store().GetInt("nuke"), 3);
    EXPECT_EQ(store().GetInt("poison"), 2);
    EXPECT_EQ(TimesHeard("ui/Purchase"), 1);
}

TEST_F(Shop, UnsoundOffersAreLeftOutAndHugeOnesWrapNothing) {
    const ItemDTO one{"Nuke", 1};
    store().SetInt("nuke", INT_MAX - 5);
    // Dropped are a quantity of 0, the goods Diamond, Repair and Laser that are not sold here, a
    // deal without items and one with four. One bad item drops its whole deal. Only Dear and NUKE
    // remain, the latter despite its spelling.
    OpenWith({Pack("Odd", {{"Nuke", 5, 0, {{"Nuke", 0}}},
                           {"Nuke", 5, 0, {{"Diamond", 9}}},
                           {"Pair", 5, 0, {one, {"Repair", 1}}},
                           {"Laser", 5, 0, {one}},
                           {"None", 5, 0, {}},
                           {"Four", 5, 0, {one, one, one, one}},
                           {"Dear", 1'000'000, INT_MAX, {one, one}},
                           {"NUKE", 1, 0, {{"nuke", 1'000'000}}}})});
    EXPECT_EQ(Find("Offers/Content").childCount(), 2);
    Click("PackMulti2xClone");
    // The worth is 1,000,000 + 2,147,483,647, more than an int can hold.
    EXPECT_EQ(TextOf("DealPopup2/WorthAmount"), "2148483647");
    for (const char* button : {"DealPopup2/BuyButton", "NotEnougDiamonds/ButtonClose", "DealPopup2/ButtonClose",
                               "NukeTileClone", "DealPopup1/BuyButton"})
        Click(button);
    // The stock was 5 below the largest int, and a million more stops at that limit instead of
    // turning negative.
    EXPECT_EQ(store().GetInt("nuke"), INT_MAX);
    // Only the deal for 1 was paid; the one for a million was refused.
    EXPECT_EQ(diamonds(), 999);

    for (const auto& [price, quantity] : {std::pair{-5, 1}, {5, -1}, {INT_MIN, INT_MAX}}) {
        OpenWith({Pack("Hostile", {{"Nuke", price, 0, {{"Nuke", quantity}}}})});
        EXPECT_FALSE(IsShown("NukeTileClone")) << price << " for " << quantity;
    }
}

TEST(ShopPacks, OnlyThoseWithAReadableEndAheadAreRunning) {
    // The zone is an hour ahead of UTC in winter, and the calendar stands at noon UTC.
    TestGame game({.files = {}, .culture = "de_CH", .timeZone = "Europe/Zurich"});
    std::vector<DealPackDTO> packs;
    // Ends without a zone are read as local time: 12:30 is 11:30 UTC and over, 13:30 is 12:30 UTC
    // and still ahead. Unreadable and empty ends count as not running.
    for (const char* end : {"2026-03-08T00:00:00Z", "soon", "", "2026-03-07T11:59:00Z", "7.3.2026 12:30:00",
                            "7.3.2026 13:30:00", "2026-03-07T13:00:00.5+00:00"})
        packs.push_back({"", "", end, {}});
    game.store().SetString("dealsJson", ToJson(packs));
    EXPECT_THAT(DealPacks::Running(), ElementsAre(packs[0], packs[5], packs[6]));
}

TEST(ShopPacks, TheCountdownRoundsMinutesUpUntilItShowsSeconds) {
    // Rounding up carries over: 59min 30s becomes 60 minutes and so "1h 0min". At 58min 30s the
    // rounded value is still below an hour, so the exact minutes and seconds are shown.
    for (const auto& [left, text] : {std::pair{51h + 4min + 30s, "2d 3h 5min"},
                                     {23h + 59min + 1s, "1d 0h 0min"},
                                     {59min + 30s, "1h 0min"},
                                     {58min + 30s, "58min 30sec"},
                                     {45s, "45sec"}})
        EXPECT_EQ(DealPacks::FormatCountdown(left), text);
}

TEST_F(Shop, OpensOnTheDealsThatTheMainMenuFetched) {
    Offer({Pack("Daily"), Pack("Weekly")});
    Open("01_MainMenu");
    AwaitQuiet();
    // Takes the offer back, so the pages can only come from what the main menu stored.
    Answer({});
    Tap("ButtonShop");
    EXPECT_THAT(Pages(), ElementsAre("Daily", "Weekly", "SupportItems"));
    EXPECT_EQ(PageInView(), "Daily");
    EXPECT_EQ(TextOf("DealCountdown"), "Ends in: 2d 3h 5min");
    Jump(2);
    EXPECT_FALSE(IsShown("ButtonNext")) << "no level has been chosen";
    EXPECT_FALSE(IsShown("ButtonMore"));
}

TEST_F(Shop, AFailedOrSlowFetchOrOneThatIsNoListOfPacksKeepsThePages) {
    const std::string other = ToJson(std::vector{Pack("Other")});
    // Only the first reply is usable. The others are an error status with a good body, an empty
    // body, a reply 30 seconds late, text that is not JSON and JSON with the wrong types.
    for (const auto& [reply, first] : {std::pair{FakeHttpServer::Reply{200, other}, "Other"},
                                       {{500, other}, "Stored"},
                                       {{200, ""}, "Stored"},
                                       {{200, other, 30}, "Stored"},
                                       {{200, "<html>\xff"}, "Stored"},
                                       {{200, R"([{"name": 5, "deals": {}}])"}, "Stored"}}) {
        backend.SetScript([reply](const auto&) { return reply; });
        OpenWith({Pack("Stored")});
        EXPECT_EQ(Pages().front(), first) << reply.status << reply.body;
        EXPECT_EQ(Pages().back(), "SupportItems");
    }
}

TEST_F(Shop, AReplyAfterTheShopHasClosedIsOnlyStored) {
    const std::string late = ToJson(std::vector{Pack("Late")});
    // The delay lets the next scene open first, so the reply finds no shop to update.
    backend.SetScript([late](const auto&) { return FakeHttpServer::Reply{200, late, 0.3}; });
    Open("05_AbilityShop");
    Open("07_DiamondStore");
    AwaitQuiet();
    EXPECT_EQ(store().GetString("dealsJson"), late);
    EXPECT_FALSE(IsShown("DealPageClone"));
}

TEST_F(Shop, ARefetchLeavesThePageInViewAndTheOpenOfferAlone) {
    Offer({Pack("Daily", {nukes}), Pack("Weekly", {mixed})});
    OpenWith({Pack("Daily", {nukes}), Pack("Weekly", {mixed})});
    Jump(1);
    const Vec2 tile = PointOn("PackMulti2xClone");
    // Held down during the refetch. The release counts as a click only if the unchanged offer
    // keeps its tile, so rebuilding the page here would lose it.
    Press(tile);
    AwaitRefetch();
    Release();
    ASSERT_TRUE(IsShown("DealPopup2"));

    // The new pack in front moves Weekly from the second place to the third, and its deal changes
    // name and price while the popup is open.
    Offer({Pack("Flash", {nukes}), Pack("Daily", {nukes}), Pack("Weekly", {{"Dearer", 900, 0, mixed.items}})});
    AwaitRefetch();
    EXPECT_EQ(PageInView(), "Weekly");
    Click("DealPopup2/BuyButton");
    // The popup charges the 100 it showed, not the new 900.
    EXPECT_EQ(diamonds(), 1000 - mixed.price);
    // The tile may not jump on screen when pages are put in before it.
    EXPECT_NEAR(PointOn("PackMulti2xClone").y, tile.y, 1);
    // One request on opening and one for each refetch.
    EXPECT_EQ(RequestsTo("deals").size(), 3);
}

TEST_F(Shop, APackThatEndsGoesAndAsksForNewOnes) {
    OpenWith({Pack("Brief", {nukes}, "2026-03-07T12:00:10Z"), Pack("Weekly")});
    Jump(1);
    // Brings the calendar to the pack's end; the run after it gives the countdown time to notice.
    AdvanceCalendar(10s);
    TestApp::Run(1.1);
    AwaitQuiet();
    EXPECT_THAT(Pages(), ElementsAre("Weekly", "SupportItems"));
    // Weekly moves from index 1 to 0 and has to stay in view.
    EXPECT_EQ(PageInView(), "Weekly");
    TestApp::Run(3);
    AwaitQuiet();
    // The opening made one request and the ended pack one more; three further seconds must not add
    // another.
    EXPECT_EQ(RequestsTo("deals").size(), 2);
}

TEST_F(Shop, NextAppearsHoweverTheLastPageIsReached) {
    const Vec2 onOffers(683, 300);
    const std::map<std::string, std::function<void()>> ways{{"drag", [&] { Drag(onOffers, onOffers + Vec2(0, 400)); }},
                                                            {"wheel",
                                                             [&] {
                                                                 // A short sideways drag leaves the pointer on the
                                                                 // row of offers, where the wheel must still turn the
                                                                 // pages.
                                                                 Drag(onOffers, onOffers + Vec2(40, 0));
                                                                 TurnWheel(-5);
                                                             }},
                                                            {"page-down", [&] { Click("ButtonMore"); }},
                                                            {"jump", [&] { Jump(2); }}};
    for (const auto& [name, advance] : ways) {
        OpenWith({Pack("Daily"), Pack("Weekly")});
        EXPECT_FALSE(IsShown("ButtonNext"));
        // The last of three pages is two steps away, so two tries are enough; the jump needs only
        // one.
        for (int tries = 0; tries < 2 && IsShown("ButtonMore"); ++tries) {
            advance();
            TestApp::Run(1);
        }
        EXPECT_EQ(PageInView(), "SupportItems") << name;
        EXPECT_TRUE(IsShown("ButtonNext")) << name;
        EXPECT_FALSE(IsShown("ButtonMore")) << name;
    }
}

TEST_F(Shop, StaysOnItsPageWhenTheWindowChangesShape) {
    OpenWith({Pack("Daily"), Pack("Weekly")});
    Jump(1);
    for (const auto& [width, height] : {std::pair{800, 760}, {1600, 500}, {1366, 768}}) {
        Resize(width, height);
        TestApp::Run(1);
        // Page heights change with the window, so the position has to be restored to the middle
        // page each time.
        EXPECT_NEAR(Position(), 0.5, 0.001) << width;
    }
}

TEST_F(Shop, MoreStopsAtEachPageAndSidewaysDragsStayInTheirRow) {
    OpenWith({Pack("Long", std::vector(8, nukes)), Pack("Second"), Pack("Third")});
    // 400 sideways against 30 down: the row of eight tiles scrolls while the page must stay
    // exactly where it is.
    Drag({900, 400}, {500, 430});
    EXPECT_GT(Find("Offers").GetComponent<CustomScrollRect>()->horizontalPosition(), 0.3);
    EXPECT_EQ(Position(), 1);
    // Three packs and the single items make four pages, a third apart.
    for (const float position : {2 / 3.f, 1 / 3.f, 0.f}) {
        Click("ButtonMore");
        TestApp::Run(1);
        EXPECT_NEAR(Position(), position, 0.001);
    }
}

TEST_F(Shop, ExplainsItselfOnceAndLeadsBackToWhereItWasOpened) {
    store().DeleteKey("store-tutorial-1");
    Open("05_AbilityShop");
    EXPECT_TRUE(IsShown("Canvas_Tutorial"));
    store().SetString("nextScene", "Winter_1");
    // The origin decides where the back button leads, and a shop opened as a tutorial returns to
    // the tutorial's version of that screen.
    for (const auto& [shop, origin, back] : {std::tuple{"05_AbilityShop", "main", "01_MainMenu"},
                                             {"05_AbilityShop", "tower-select", "03_TowerSelect"},
                                             {"05_AbilityShop", "difficulty", "04_DifficultySelect"},
                                             {"05_AbilityShop_TUT", "difficulty", "04_DifficultySelect_TUT"}}) {
        store().SetString("from-origin-to-shop", origin);
        EXPECT_EQ(Follow(shop, "ButtonBack"), back);
    }
}

}  // namespace
}  // namespace Garvek
