#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

namespace TimeLimitRules {
struct State;
}

// The texts the time limit shows: notices, the end panel and the summary for today.
namespace TimeLimitTexts {

// "Monday" for 1 .. "Sunday" for 7, in English whatever the system's language.
QString dayName(int dayOfWeek);

// "15 minutes of browsing left today"; one minute reads "1 minute of browsing left today".
QString minutesLeftToday(int minutes);
// Before a window's end when another window follows later the same day:
// "15 minutes of browsing left until 17:20".
QString minutesLeftUntil(int minutes, QTime stop);

// The end panel's line: when browsing is possible again, seen from the state's instant.
QString resumeText(const TimeLimitRules::State& state, const QTimeZone& zone);

// Today's state, naming the day whose allowance counts and when it ends:
// "Today (Saturday's allowance, until Sunday 04:00): 35 of 60 minutes used; browsing possible
// until 19:00".
QString todayState(const TimeLimitRules::State& state, const QTimeZone& zone);

// What values being edited mean for today: "With these settings, browsing stops today at
// 17:40."
QString preview(const TimeLimitRules::State& state, const QTimeZone& zone);

}  // namespace TimeLimitTexts
