#pragma once

#include <string>

#include "engine/core/date_time.hpp"
#include "engine/render/environment.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// Weather: rain, snow or sun and the tune by the weekday, and the light by the hour.
class Wt : public Singleton<Wt> {
public:
    enum class Types { Rain, Snow, Sunny };

    Wt();

    /// Chooses weather and tune by the date and by how often the game has been played.
    void UpdateWeather();
    void UpdateLight();
    /// Updates the light once the clock shows another hour. A countdown to the full hour would drift from the
    /// clock with every pause, and one that ended a moment early would leave the light wrong for an hour.
    void FollowTheHour();
    void SetDayOfWeek(DayOfWeek day);
    void Set(Types type);

    [[nodiscard]] Types Type() const { return type_; }
    /// The names of the weather, the day of the week (Dow) and the time of day (Tz), in the language of the
    /// moment they were chosen.
    [[nodiscard]] const std::string& WtString() const { return weatherName_; }
    [[nodiscard]] const std::string& DowString() const { return weekdayName_; }
    [[nodiscard]] const std::string& TzString() const { return timeOfDayName_; }

private:
    void PlayWeatherOf(DayOfWeek day);

    Types type_ = Types::Rain;
    int litHour_ = 0;
    Node rain_;
    Node snow_;
    Node skies_;
    Ref<Light> light_;
    Ref<Bloom> bloom_;
    std::string weatherName_;
    std::string weekdayName_;
    std::string timeOfDayName_;
};

}  // namespace qm
