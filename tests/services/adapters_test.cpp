/*
 * Checks the managers for rewarded videos and marketing against small fake services, one created
 * by name from a prefab file and the other provided to the run directly.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "services/marketing.hpp"
#include "services/rewarded_video.hpp"
#include "support/headless_run.hpp"

namespace qm {
namespace {

using Values = std::vector<MovieRewardRcv::Value>;

struct OneVideo : VideoService {
    Ref<MovieRewardRcv> results;

    void SetReceiver(const Node& receiver) override { results = receiver.Get<MovieRewardRcv>(); }
    [[nodiscard]] bool IsPrepared() const override { return true; }
    // Reports both results before it returns: 2 is heard as Started, and 3 with its two texts as
    // Finished.
    void Play() override {
        results->OnResult(Values{2});
        results->OnResult(Values{3, "unit", "network"});
    }
};

struct KeyedMarketing : MarketingService {
    bool isRunning = true;

    [[nodiscard]] std::string InquiryKey() const override { return "K-1"; }
    void ShutDown() override { isRunning = false; }
};

TEST(RewardedVideo, PassesEveryStatusOnOnceItHasAService) {
    HeadlessRun run;
    MovieMng& movies = MovieMng::Ins();
    // Without a service this must simply do nothing.
    movies.Play();
    EXPECT_FALSE(movies.CanPlayMovie());

    const TempFolder folder;
    std::ofstream{folder.Path() / "Service.yaml"} << "OneVideo:";
    Assets& assets = run.GetWorld().GetAssets();
    assets.Register<OneVideo>("OneVideo");
    std::vector<MovieStatus> heard;
    movies.Init(assets.LoadPrefab(folder.Path() / "Service"),
                [&](MovieStatus status) { heard.push_back(status); });
    EXPECT_TRUE(movies.CanPlayMovie());
    movies.Play();
    EXPECT_THAT(heard, testing::ElementsAre(MovieStatus::Started, MovieStatus::Finished));

    // No status at all, a text in place of the number, and a number where the second text belongs.
    for (const Values& malformed : {Values{}, Values{"3"}, Values{3, "unit", 7}}) {
        EXPECT_THROW(MovieRewardRcv{}.OnResult(malformed), std::invalid_argument);
    }
}

TEST(Marketing, HasAKeyOnlyAfterItsSetUp) {
    // Declared before the run, so it is destroyed after it and outlives whatever still refers to
    // it.
    KeyedMarketing service;
    HeadlessRun run;
    qm::Run::Provide<MarketingService>(service);
    const auto init = run.GetWorld().Create("MktInit").Add<MktInit>();
    run.Frames();
    // The service is there already, but its key stays hidden until the set-up reports success.
    EXPECT_EQ(MktMng::Ins().InquiryKey(), "");

    init->OnSetUpFinished(true);
    EXPECT_EQ(MktMng::Ins().InquiryKey(), "K-1");
    MktMng::Destroy();
    EXPECT_FALSE(service.isRunning);
}

}  // namespace
}  // namespace qm
