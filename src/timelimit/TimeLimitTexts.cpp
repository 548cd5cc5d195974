/*
 * Builds the English sentences the time limit shows from a TimeLimitRules::State and a time zone.
 * Each instant is moved into the given zone before its date or clock time is read, so "today" and
 * "tomorrow" follow that zone rather than the instant's own. The private helper `when` words an
 * instant relative to the state's effectiveInstant, and resumeText, todayState and preview build
 * on it. Day names come from the C locale, so they stay English whatever the system's language.
 */
#include "timelimit/TimeLimitTexts.h"

#include <QLocale>

#include "timelimit/TimeLimitRules.h"

namespace TimeLimitTexts {

namespace {

// Only exactly 1 is singular; 0 reads "0 minutes".
QString minutesText(qint64 minutes) {
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

// 24-hour clock time in `zone`, e.g. "07:30".
QString clock(const QDateTime& instant, const QTimeZone& zone) {
    return instant.toTimeZone(zone).time().toString(QStringLiteral("HH:mm"));
}

// "at 15:00" today, "tomorrow at 07:30", or "on Friday at 07:30" within the week.
QString when(const QDateTime& instant, const QDateTime& now, const QTimeZone& zone) {
    const QDate date = instant.toTimeZone(zone).date();
    // Counts calendar dates in `zone`, not 24-hour spans: now Monday 23:50 and instant Tuesday
    // 00:10 give 1, so "tomorrow at 00:10". A past or same date gives 0 or less and reads as a
    // bare "at".
    const qint64 days = now.toTimeZone(zone).date().daysTo(date);
    const QString at = QStringLiteral("at ") + clock(instant, zone);
    if (days <= 0) return at;
    if (days == 1) return QStringLiteral("tomorrow ") + at;
    // Two or more days ahead, only the weekday is named.
    return QStringLiteral("on %1 %2").arg(dayName(date.dayOfWeek()), at);
}

}  // namespace

QString dayName(int dayOfWeek) {
    // QLocale::c() keeps the names English; 1 is Monday and 7 is Sunday.
    return QLocale::c().dayName(dayOfWeek, QLocale::LongFormat);
}

QString minutesLeftToday(int minutes) {
    return minutesText(minutes) + QStringLiteral(" of browsing left today");
}

QString minutesLeftUntil(int minutes, QTime stop) {
    return minutesText(minutes) + QStringLiteral(" of browsing left until ") +
           stop.toString(QStringLiteral("HH:mm"));
}

QString resumeText(const TimeLimitRules::State& state, const QTimeZone& zone) {
    // An invalid resumesAt means the rules found no time to resume.
    if (!state.resumesAt.isValid())
        return QStringLiteral("Browsing is not possible in the coming week.");
    return QStringLiteral("Browsing is possible again %1.")
        .arg(when(state.resumesAt, state.effectiveInstant, zone));
}

QString todayState(const TimeLimitRules::State& state, const QTimeZone& zone) {
    // The allowance day can end after midnight, so the end's own weekday is named: Saturday's
    // allowance until Sunday 04:00.
    const QDateTime dayEnd = state.dayEnd.toTimeZone(zone);
    const QString day = QStringLiteral("Today (%1's allowance, until %2 %3): ")
                            .arg(dayName(state.day.dayOfWeek()), dayName(dayEnd.date().dayOfWeek()),
                                 clock(dayEnd, zone));
    // Seconds are divided down to whole minutes, so 119 used seconds read as 1. Only the total
    // carries the unit, as in "35 of 60 minutes used"; with no allowance, only the used minutes
    // are given.
    const QString used = state.allowanceSeconds
                             ? QStringLiteral("%1 of %2 used")
                                   .arg(state.usedSeconds / 60)
                                   .arg(minutesText(*state.allowanceSeconds / 60))
                             : QStringLiteral("no limit on the minutes, %1 used")
                                   .arg(minutesText(state.usedSeconds / 60));
    QString browsing;
    if (!state.allowed) {
        browsing = state.resumesAt.isValid()
                       ? QStringLiteral("browsing stopped, possible again ") +
                             when(state.resumesAt, state.effectiveInstant, zone)
                       : QStringLiteral("browsing stopped for the coming week");
    } else if (state.stopsAt.isValid()) {
        const QDateTime stop = state.stopsAt.toTimeZone(zone);
        // A stop on the effective instant's date shows the clock alone; a stop on a later date is
        // prefixed with its weekday.
        browsing = QStringLiteral("browsing possible until ") +
                   (stop.date() == state.effectiveInstant.toTimeZone(zone).date()
                        ? clock(stop, zone)
                        : dayName(stop.date().dayOfWeek()) + QLatin1Char(' ') + clock(stop, zone));
    } else {
        browsing = QStringLiteral("browsing possible all day");
    }
    return day + used + QStringLiteral("; ") + browsing;
}

QString preview(const TimeLimitRules::State& state, const QTimeZone& zone) {
    const QString prefix = QStringLiteral("With these settings, ");
    if (!state.allowed) {
        return prefix + (state.resumesAt.isValid()
                             ? QStringLiteral("browsing stops now; it is possible again %1.")
                                   .arg(when(state.resumesAt, state.effectiveInstant, zone))
                             : QStringLiteral("browsing stops now for the coming week."));
    }
    // No valid stopsAt while browsing is allowed means nothing ends it today.
    if (!state.stopsAt.isValid()) return prefix + QStringLiteral("browsing does not stop today.");
    const QString at = when(state.stopsAt, state.effectiveInstant, zone);
    // `when` starts with "at " only for today, so "today " is put before that form alone;
    // "tomorrow at" and "on Friday at" stay as they are.
    return prefix + QStringLiteral("browsing stops ") +
           (at.startsWith(QLatin1String("at ")) ? QStringLiteral("today ") + at : at) +
           QLatin1Char('.');
}

}  // namespace TimeLimitTexts
