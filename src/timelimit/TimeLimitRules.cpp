/*
 * Turns the schedule, the ledger snapshot and a wall clock reading into one State for a single
 * instant, computed afresh on every call. A local Calendar wraps the Input and answers the day
 * questions: where a day starts, its allowed hours and grants as UTC spans, whether allowance is
 * left, and whether an instant is allowed. evaluate first fixes the effective instant, with the
 * clock correction taken off and never before the ledger's last moment. If browsing is stopped, it
 * finds when browsing resumes; if allowed, it finds the stop and whether a warning threshold has
 * just been crossed.
 */
#include "timelimit/TimeLimitRules.h"

#include <QList>
#include <algorithm>

#include "timelimit/LocalTime.h"
#include "timelimit/TimeLimitTexts.h"

namespace TimeLimitRules {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
// resumption looks at nine day starts (offsets 0 to 8) and their ranges; with nothing allowed
// there, resumesAt stays invalid.
constexpr int kSearchDays = 8;

struct Span {
    QDateTime start, end;  // UTC, end excluded
};

class Calendar {
public:
    explicit Calendar(const Input& input) : m_in(input) {}

    QDateTime start(QDate day) const { return dayStart(day, m_in.schedule.resetAt, m_in.zone); }
    QDate dayAt(const QDateTime& instant) const {
        return dayOf(instant, m_in.schedule.resetAt, m_in.zone);
    }

    // The allowed hours of one day.
    QList<Span> spans(QDate day) const {
        QList<Span> spans;
        const TimeLimitSchedule::Day& rule = m_in.schedule.day(day.dayOfWeek());
        // The reset time as minutes after midnight, e.g. 04:00 gives 240.
        const int resetMinute = m_in.schedule.resetAt.msecsSinceStartOfDay() / 60000;
        // A day without ranges is one span from its own reset time to the next day's, e.g. Monday
        // 04:00 to Tuesday 04:00.
        if (rule.windows.isEmpty()) spans << Span{start(day), start(day.addDays(1))};
        for (const TimeLimitSchedule::Window& window : rule.windows) {
            // A range starts inside its day: before the reset time means after midnight.
            const QDate startDate = window.startMinute >= resetMinute ? day : day.addDays(1);
            // With reset 04:00, Monday's 22:00-02:00 starts Monday (1320 ≥ 240) and ends Tuesday
            // 02:00 (120 is not after 1320); Monday's 01:00-03:00 starts and ends on Tuesday's
            // date.
            QDate endDate =
                window.endMinute > window.startMinute ? startDate : startDate.addDays(1);
            int endMinute = window.endMinute;
            // An end of 24:00 has no QTime, so it becomes 00:00 of the following date: 20:00-24:00
            // ends at the next midnight.
            if (endMinute == kMinutesPerDay) {
                endDate = endDate.addDays(1);
                endMinute = 0;
            }
            spans << Span{at(startDate, window.startMinute), at(endDate, endMinute)};
        }
        return spans;
    }

    // Every grant's span: from the moment it was given, for its minutes.
    QList<Span> grantSpans() const {
        QList<Span> spans;
        for (const UsageLedger::Grant& grant : m_in.usage.grants) {
            // A grant of zero or fewer minutes gives no span.
            if (grant.minutes > 0)
                spans << Span{grant.moment, grant.moment.addSecs(qint64(grant.minutes) * 60)};
        }
        return spans;
    }

    std::optional<qint64> allowance(QDate day) const {
        const std::optional<int> minutes = m_in.schedule.day(day.dayOfWeek()).minutes;
        if (!minutes) return std::nullopt;
        return qint64(*minutes) * 60;
    }

    qint64 used(QDate day) const {
        const UsageLedger::Day* record = m_in.usage.find(day);
        return record ? record->usedSeconds : 0;
    }

    bool insideWindow(const QDateTime& instant) const {
        const QDate day = dayAt(instant);
        // The previous day is checked too, because its ranges can run past this day's reset time,
        // e.g. Monday's 22:00-06:00 still holds at Tuesday 05:00 with reset 04:00.
        for (QDate d : {day.addDays(-1), day}) {
            if (covers(spans(d), instant)) return true;
        }
        return false;
    }

    bool insideGrant(const QDateTime& instant) const { return covers(grantSpans(), instant); }

    bool allowanceLeft(QDate day) const {
        const std::optional<qint64> allowed = allowance(day);
        // At used == allowance nothing is left; no allowance means always left. The allowance is
        // that of the instant's day, not of the day the range belongs to.
        return !allowed || used(day) < *allowed;
    }

    // A grant allows browsing whatever the allowance and the allowed hours say.
    bool allowedAt(const QDateTime& instant) const {
        return insideGrant(instant) || (insideWindow(instant) && allowanceLeft(dayAt(instant)));
    }

    // The end of the unbroken run of allowed hours and grants that holds `instant`.
    QDateTime runEnd(const QDateTime& instant) const {
        const QDate day = dayAt(instant);
        QList<Span> all = grantSpans();
        // Three days' ranges are gathered so a run that crosses midnight or the reset time joins
        // up.
        for (int offset = -1; offset <= 1; ++offset) all << spans(day.addDays(offset));
        return extend(all, instant);
    }

    // The end of the unbroken run of grants that holds `instant`; `instant` when none does.
    QDateTime grantRunEnd(const QDateTime& instant) const { return extend(grantSpans(), instant); }

    // The first instant after `instant` at which browsing is allowed again.
    QDateTime resumption(const QDateTime& instant) const {
        const QDate day = dayAt(instant);
        QList<QDateTime> candidates;
        for (int offset = 0; offset <= kSearchDays; ++offset) {
            const QDate d = day.addDays(offset);
            candidates << start(d);
            for (const Span& span : spans(d)) candidates << span.start;
        }
        for (const Span& span : grantSpans()) candidates << span.start;
        // Sorted so the earliest allowed candidate wins. Day starts, range starts and grant starts
        // are the only candidates checked, and only those strictly after `instant`.
        std::sort(candidates.begin(), candidates.end());
        for (const QDateTime& candidate : candidates) {
            if (candidate > instant && allowedAt(candidate)) return candidate;
        }
        return {};
    }

    // Whether any of the day's allowed hours open in [from, until).
    bool opensAgainBetween(QDate day, const QDateTime& from, const QDateTime& until) const {
        for (const Span& span : spans(day)) {
            if (span.start >= from && span.start < until) return true;
        }
        return false;
    }

private:
    // Spans are half-open: a span ending exactly at `instant` does not cover it.
    static bool covers(const QList<Span>& spans, const QDateTime& instant) {
        for (const Span& span : spans) {
            if (span.start <= instant && instant < span.end) return true;
        }
        return false;
    }

    // Repeats until no span reaches past `end`, so list order does not matter: from 10:00, spans
    // 10:30-12:00 and 10:00-11:00 give 11:00, then 12:00. Each pass either ends or moves `end`
    // later, so the loop stops.
    static QDateTime extend(const QList<Span>& spans, const QDateTime& instant) {
        QDateTime end = instant;
        bool extended = true;
        while (extended) {
            extended = false;
            for (const Span& span : spans) {
                if (span.start <= end && span.end > end) {
                    end = span.end;
                    extended = true;
                }
            }
        }
        return end;
    }

    QDateTime at(QDate date, int minute) const {
        // Goes through LocalTime::firstInstant as dayStart does, so ranges and day starts agree on
        // the zone.
        return LocalTime::firstInstant(date, QTime(minute / 60, minute % 60), m_in.zone);
    }

    // A reference: a Calendar must not outlive its Input; evaluate keeps both in its own scope.
    const Input& m_in;
};

}  // namespace

std::optional<qint64> State::secondsLeft() const {
    if (!allowed) return qint64(0);
    if (!stopsAt.isValid()) return std::nullopt;
    // Clamped at zero so a stop already past never gives a negative count.
    return qMax<qint64>(0, effectiveInstant.secsTo(stopsAt));
}

QDateTime dayStart(QDate day, const QTime& resetAt, const QTimeZone& zone) {
    return LocalTime::firstInstant(day, resetAt, zone);
}

QDate dayOf(const QDateTime& instant, const QTime& resetAt, const QTimeZone& zone) {
    QDate day = instant.toTimeZone(zone).date();
    // With reset 04:00, 02:30 local on Tuesday is before Tuesday's start and belongs to Monday.
    if (instant < dayStart(day, resetAt, zone)) day = day.addDays(-1);
    return day;
}

State evaluate(const Input& input) {
    const Calendar calendar(input);
    State state;

    // A recorded jump of +3600 s takes an hour off the reading, so the jump neither adds usage nor
    // starts a new day.
    QDateTime now = input.instant.toUTC().addSecs(-input.clockCorrectionSeconds);
    if (input.usage.lastMoment.isValid() && now < input.usage.lastMoment) {
        state.clockBehind = true;
        now = input.usage.lastMoment;
    }
    state.effectiveInstant = now;
    state.day = calendar.dayAt(now);
    state.dayStart = calendar.start(state.day);
    state.dayEnd = calendar.start(state.day.addDays(1));
    state.allowanceSeconds = calendar.allowance(state.day);
    state.usedSeconds = calendar.used(state.day);
    state.allowed = calendar.allowedAt(now);

    if (!state.allowed) {
        state.resumesAt = calendar.resumption(now);
        state.nextChange = state.resumesAt;
        return state;
    }

    const QDateTime runEnd = calendar.runEnd(now);
    QDateTime stop = runEnd;
    bool stopByAllowance = false;
    bool allowanceGone = false;
    if (state.allowanceSeconds) {
        // Every second browsed counts, inside a grant too; once the allowance is gone only
        // a grant still allows browsing.
        const QDateTime exhausted =
            qMax(now, now.addSecs(*state.allowanceSeconds - state.usedSeconds));
        if (exhausted <= runEnd) {
            allowanceGone = true;
            stop = calendar.grantRunEnd(exhausted);
            stopByAllowance = stop == exhausted;
        }
    }
    // A stop at or after the day's end is no stop when the next day allows browsing on.
    if (stop >= state.dayEnd) {
        stopByAllowance = false;
        // When the next day is allowed at its start, there is no stop today and nextChange falls
        // to dayEnd so the new day is evaluated then.
        stop = calendar.allowedAt(state.dayEnd) ? QDateTime() : state.dayEnd;
    }
    state.stopsAt = stop;
    state.nextChange = stop.isValid() ? stop : state.dayEnd;
    if (!stop.isValid()) return state;

    const qint64 left = now.secsTo(stop);
    for (int minutes : {1, 5, 15}) {
        // A threshold matches while `left` is in (m·60−60, m·60], e.g. 241..300 s for 5 minutes;
        // the ranges do not overlap, so at most one matches.
        if (left > minutes * 60 || left <= minutes * 60 - 60) continue;
        // An allowance stop keys on the allowance, e.g. "A3600/5"; a range stop keys on the stop's
        // epoch seconds, so a stop that moves gives a new key and a new warning.
        const QString key =
            stopByAllowance ? QStringLiteral("A%1/%2").arg(*state.allowanceSeconds).arg(minutes)
                            : QStringLiteral("W%1/%2").arg(stop.toSecsSinceEpoch()).arg(minutes);
        const UsageLedger::Day* record = input.usage.find(state.day);
        // Already given today for this key: no warning.
        if (record && record->warnings.contains(key)) break;
        // The "today" text is used when the allowance is gone or no range of the day opens between
        // the stop and the day's end; otherwise the text names the stop's local time.
        const bool lastOfDay =
            allowanceGone || !calendar.opensAgainBetween(state.day, stop, state.dayEnd);
        state.warning = Warning{minutes, key,
                                lastOfDay ? TimeLimitTexts::minutesLeftToday(minutes)
                                          : TimeLimitTexts::minutesLeftUntil(
                                                minutes, stop.toTimeZone(input.zone).time())};
        break;
    }
    return state;
}

}  // namespace TimeLimitRules
