/*
 * Sets the weather and tune from the day, and the light, bloom and sky from the hour.
 * UpdateWeather and SetDayOfWeek both settle a day and pass it to PlayWeatherOf, which starts the
 * tune and calls Set. The light is a separate step that reads the weather type, so after a change
 * of weather the extra sunshine appears or goes only with the next UpdateLight.
 */
#include "scene/weather.hpp"

#include <array>

#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/island_manager.hpp"
#include "scene/season.hpp"
#include "scene/sound.hpp"

namespace qm {
namespace {

// Rows are found by using DayOfWeek as an index, so they must keep that enum's order, Sunday
// first. The tune is a member function of Au, called on its singleton.
struct Weekday {
    Lk name;
    void (Au::*playTune)();
    Wt::Types weather;
};

struct TimeOfDay {
    int firstHour;
    std::string_view sky;
    Lk name;
    float lightIntensity;
    Color lightColor;
    float bloomIntensity;
    float bloomThreshold;
    float blurSize;
    int blurIterations;
};

// clang-format off
constexpr std::array<Weekday, 7> kWeekdays{{
    {Lk::DowSun, &Au::PlayBgmSun, Wt::Types::Sunny},
    {Lk::DowMon, &Au::PlayBgmMon, Wt::Types::Rain},
    {Lk::DowTue, &Au::PlayBgmTeu, Wt::Types::Rain},
    {Lk::DowWed, &Au::PlayBgmWed, Wt::Types::Snow},
    {Lk::DowThu, &Au::PlayBgmThu, Wt::Types::Rain},
    {Lk::DowFri, &Au::PlayBgmFri, Wt::Types::Rain},
    {Lk::DowSat, &Au::PlayBgmSat, Wt::Types::Rain},
}};

// Must stay sorted by first hour, as TimeOfDayAt takes the last row that fits.
constexpr std::array<TimeOfDay, 4> kTimesOfDay{{
    // from  sky     name           light                        bloom
    { 3, "Morning", Lk::TzMorning, 0.7f, {0,     0,     0.2f},  0.2f,  0,     0.5f, 1},
    { 9, "Daytime", Lk::TzDaytime, 1.2f, {0.3f,  0.25f, 0.2f},  0.35f, 0,     0.5f, 1},
    {15, "Evening", Lk::TzEvening, 2,    {0.75f, 0.4f,  0.2f},  0.5f,  0,     0.5f, 1},
    {19, "Night",   Lk::TzNight,   0,    {0.25f, 0.25f, 0.25f}, 1.1f,  0.12f, 0.5f, 2},
}};
// clang-format on

constexpr std::array kWeatherNames{Lk::WtRain, Lk::WtSnow, Lk::WtSunny};
constexpr float kSunshine = 1;
/// A new player first meets the island in the rain, whatever the day.
constexpr int kRainyFirstPlays = 2;

// Hour 16 passes the rows for 3, 9 and 15, and the last of them, Evening, wins. Hour 2 passes none
// and keeps the starting value, the back row, so Night runs on past midnight until 3.
const TimeOfDay& TimeOfDayAt(int hour) {
    const TimeOfDay* latest = &kTimesOfDay.back();
    for (const TimeOfDay& time : kTimesOfDay) {
        if (hour >= time.firstHour) latest = &time;
    }
    return *latest;
}

}  // namespace

Wt::Wt()
    : rain_{Tf::Ins().Wt().Find("Rain")},
      snow_{Tf::Ins().Wt().Find("Snow")},
      skies_{Ugui::GetTf("Sky")},
      light_{Ugui::Gc<Light>(Tf::Ins().Wt(), "Light")},
      bloom_{Ugui::Gc<Bloom>(Tf::Ins().MainCmr())} {}

void Wt::UpdateWeather() {
    const TmMng& clock = TmMng::Ins();
    // Without the server's time the weekday is not trusted: the island gets Monday's rain, and the
    // name is a dash.
    DayOfWeek day = clock.IsNetTime() ? clock.Now().Weekday() : DayOfWeek::Monday;
    weekdayName_ = clock.IsNetTime() ? Lm::Get(kWeekdays[static_cast<int>(day)].name) : "-";

    // Settled before anything plays, so that a tune that stays the same is not started over.
    if (Data::Ins().Ttr.IsComp && IsChristmas()) {
        // Borrows Wednesday's row for its snow. The name was taken above, so it still shows the
        // real day. As this is tested first, it wins over the rain of the first plays.
        day = DayOfWeek::Wednesday;
    } else if (IlMng::Ins().PlayCnt() <= kRainyFirstPlays) {
        day = DayOfWeek::Monday;
    }
    PlayWeatherOf(day);
}

void Wt::SetDayOfWeek(DayOfWeek day) {
    weekdayName_ = Lm::Get(kWeekdays[static_cast<int>(day)].name);
    PlayWeatherOf(day);
}

void Wt::PlayWeatherOf(DayOfWeek day) {
    const Weekday& weekday = kWeekdays[static_cast<int>(day)];
    (Au::Ins().*weekday.playTune)();
    Set(weekday.weather);
}

void Wt::Set(Types type) {
    type_ = type;
    rain_.SetActive(type == Types::Rain);
    snow_.SetActive(type == Types::Snow);
    // The names are indexed by type, so they must follow the order of Types: Rain, Snow, Sunny.
    weatherName_ = Lm::Get(kWeatherNames[static_cast<int>(type)]);
}

void Wt::FollowTheHour() {
    if (TmMng::Ins().Now().Hour() != litHour_) UpdateLight();
}

void Wt::UpdateLight() {
    litHour_ = TmMng::Ins().Now().Hour();
    const TimeOfDay& time = TimeOfDayAt(litHour_);
    // A sunny day at 10 gives 1.2 + 1 = 2.2. Night has intensity 0 and stays at 0, so the sun adds
    // nothing in the dark.
    const bool sunShines = type_ == Types::Sunny && time.lightIntensity != 0;
    light_->intensity = time.lightIntensity + (sunShines ? kSunshine : 0);
    light_->color = time.lightColor;
    bloom_->intensity = time.bloomIntensity;
    bloom_->threshold = time.bloomThreshold;
    bloom_->blurSize = time.blurSize;
    bloom_->blurIterations = time.blurIterations;
    // Exactly the children named like the row's sky are shown, so a renamed node would leave that
    // time without one.
    for (const Node& sky : skies_.Children()) sky.SetActive(sky.Name() == time.sky);
    timeOfDayName_ = Lm::Get(time.name);
}

}  // namespace qm
