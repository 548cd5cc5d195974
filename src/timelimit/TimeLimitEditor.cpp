/*
 * Holds an editable copy of the weekly time-limit settings for a form: per day an allowance and a
 * list of allowed-hours ranges, plus the time a new day starts. The constructor reads the stored
 * texts and keeps any text it cannot parse beside the value. Such text is then reported by
 * problems and written back unchanged instead of being lost. markSaved records the state that
 * isModified and changedValues compare against. Each setter first asks isLocked, through the
 * optional callback, whether the matching settings key may change. schedule builds a
 * TimeLimitSchedule only when problems is empty.
 */
#include "timelimit/TimeLimitEditor.h"

#include <QRegularExpression>

#include "timelimit/TimeLimitTexts.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;

int minuteOf(QTime time) {
    // Seconds are dropped.
    return time.hour() * 60 + time.minute();
}

QTime timeOf(int minute) {
    // The %24 maps a window ending at minute 1440 to 00:00.
    return QTime((minute / 60) % 24, minute % 60);
}

QString clock(QTime time) {
    return time.toString(QStringLiteral("HH:mm"));
}

// An end at 00:00 is midnight at the end of the range.
TimeLimitSchedule::Window toWindow(const TimeLimitEditor::Range& range) {
    const int end = minuteOf(range.end);
    // Example: 22:00–00:00 becomes {1320, 1440}.
    return {minuteOf(range.start), end == 0 ? kMinutesPerDay : end};
}

// The times a range not understood seems to mean, so that the pickers start near them:
// "7:30-8" shows 07:30 and 08:00.
TimeLimitEditor::Range unreadRange(const QString& text) {
    // One or two digits, optionally followed by a colon and minutes.
    static const QRegularExpression time(QStringLiteral("(\\d{1,2})(?::(\\d{1,2}))?"));
    TimeLimitEditor::Range range;
    range.unread = text;
    QList<QTime> found;
    for (auto it = time.globalMatch(text); it.hasNext() && found.size() < 2;) {
        const QRegularExpressionMatch match = it.next();
        // An absent minutes part reads as 0, and the modulos keep the values in range: "25" gives
        // 01:00.
        const QTime guess(match.captured(1).toInt() % 24, match.captured(2).toInt() % 60);
        if (guess.isValid()) found << guess;
    }
    // With fewer than two times, start and end stay default-constructed.
    if (found.size() == 2) {
        range.start = found.at(0);
        range.end = found.at(1);
    }
    return range;
}

}  // namespace

TimeLimitEditor::TimeLimitEditor(const TimeLimitSchedule::Reader& read, Locked locked)
    : m_locked(std::move(locked)) {
    // Days run 1 to 7; copyDay treats 6 and 7 as the weekend.
    for (int dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek) {
        Day& day = editable(dayOfWeek);
        const QString minutes = read(TimeLimitSchedule::minutesKey(dayOfWeek)).trimmed();
        day.minutes = TimeLimitSchedule::parseMinutes(minutes);
        // Only a non-empty text that fails to parse is kept; an empty one means no allowance.
        if (!day.minutes && !minutes.isEmpty()) day.unreadMinutes = minutes;

        const QString ranges = read(TimeLimitSchedule::windowsKey(dayOfWeek));
        // Blank parts are skipped, so "08:00-12:00;;" gives one range.
        for (const QString& part : ranges.split(QLatin1Char(';'))) {
            if (part.trimmed().isEmpty()) continue;
            if (const auto window = TimeLimitSchedule::parseWindow(part))
                day.ranges << Range{timeOf(window->startMinute), timeOf(window->endMinute), {}};
            else
                day.ranges << unreadRange(part.trimmed());
        }
    }
    const QString reset = read(TimeLimitSchedule::kResetAtKey).trimmed();
    const std::optional<int> resetMinute = TimeLimitSchedule::parseClock(reset);
    // A missing or unreadable time falls back to the default minute.
    m_resetAt = resetMinute ? timeOf(*resetMinute) : timeOf(TimeLimitSchedule::kDefaultResetMinute);
    if (!reset.isEmpty() && !resetMinute) m_unreadResetAt = reset;
    // A freshly read editor counts as unmodified.
    markSaved();
}

bool TimeLimitEditor::isLocked(int dayOfWeek, Field field) const {
    // Without a callback nothing is locked.
    if (!m_locked) return false;
    switch (field) {
        case Field::Allowance:
            return m_locked(TimeLimitSchedule::minutesKey(dayOfWeek));
        case Field::AllowedHours:
            return m_locked(TimeLimitSchedule::windowsKey(dayOfWeek));
        case Field::ResetAt:
            return m_locked(TimeLimitSchedule::kResetAtKey);
    }
    return false;
}

void TimeLimitEditor::setMinutes(int dayOfWeek, std::optional<int> minutes) {
    if (isLocked(dayOfWeek, Field::Allowance)) return;
    Day& day = editable(dayOfWeek);
    day.minutes = minutes;
    day.unreadMinutes.clear();
}

int TimeLimitEditor::addRange(int dayOfWeek) {
    if (isLocked(dayOfWeek, Field::AllowedHours)) return -1;
    Day& day = editable(dayOfWeek);
    Range range;
    // A new range follows the last readable one and is one hour long: 12:00 gives 12:00–13:00.
    // addSecs wraps, so 23:30 gives 00:30. Otherwise the range keeps default times.
    if (!day.ranges.isEmpty() && day.ranges.last().unread.isEmpty()) {
        range.start = day.ranges.last().end;
        range.end = range.start.addSecs(60 * 60);
    }
    day.ranges << range;
    return int(day.ranges.size()) - 1;
}

void TimeLimitEditor::removeRange(int dayOfWeek, int index) {
    if (isLocked(dayOfWeek, Field::AllowedHours)) return;
    Day& day = editable(dayOfWeek);
    if (index >= 0 && index < day.ranges.size()) day.ranges.removeAt(index);
}

void TimeLimitEditor::setRange(int dayOfWeek, int index, QTime start, QTime end) {
    if (isLocked(dayOfWeek, Field::AllowedHours)) return;
    Day& day = editable(dayOfWeek);
    // An index out of range is ignored.
    if (index < 0 || index >= day.ranges.size()) return;
    // Pickers show whole minutes.
    day.ranges[index] =
        Range{QTime(start.hour(), start.minute()), QTime(end.hour(), end.minute()), {}};
}

void TimeLimitEditor::setResetAt(QTime resetAt) {
    // The day is 0 because the reset time belongs to no day, and isLocked ignores the day for
    // ResetAt.
    if (isLocked(0, Field::ResetAt)) return;
    m_resetAt = QTime(resetAt.hour(), resetAt.minute());
    m_unreadResetAt.clear();
}

void TimeLimitEditor::copyDay(int fromDayOfWeek, CopyTarget target) {
    // Weekend targets 6–7, Weekdays 1–5, and any other target all seven days. The source day is
    // skipped, and each target's locked fields are kept.
    const Day source = day(fromDayOfWeek);
    const int first = target == CopyTarget::Weekend ? 6 : 1;
    const int last = target == CopyTarget::Weekdays ? 5 : 7;
    for (int dayOfWeek = first; dayOfWeek <= last; ++dayOfWeek) {
        if (dayOfWeek == fromDayOfWeek) continue;
        Day& day = editable(dayOfWeek);
        if (!isLocked(dayOfWeek, Field::Allowance)) {
            day.minutes = source.minutes;
            // Unread text is copied too, so its problem follows to the other days.
            day.unreadMinutes = source.unreadMinutes;
        }
        if (!isLocked(dayOfWeek, Field::AllowedHours)) day.ranges = source.ranges;
    }
}

QList<TimeLimitEditor::Problem> TimeLimitEditor::problems() const {
    QList<Problem> problems;
    for (int dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek) {
        const Day& d = day(dayOfWeek);
        const QString name = TimeLimitTexts::dayName(dayOfWeek);
        if (!d.unreadMinutes.isEmpty()) {
            problems << Problem{dayOfWeek, Field::Allowance,
                                QStringLiteral("%1, allowance: \"%2\" is not a number of minutes "
                                               "from 0 to %3.")
                                    .arg(name, d.unreadMinutes)
                                    .arg(TimeLimitSchedule::kMaxMinutes)};
        }
        for (const Range& range : d.ranges) {
            QString text;
            if (!range.unread.isEmpty()) {
                text = QStringLiteral(
                           "\"%1\" is not understood: times are written HH:MM, for "
                           "example 08:00. Set its times or remove it.")
                           .arg(range.unread);
            } else if (range.start == range.end) {
                text = QStringLiteral("the range %1 is empty.").arg(rangeText(range));
            }
            if (!text.isEmpty()) {
                problems << Problem{dayOfWeek, Field::AllowedHours,
                                    QStringLiteral("%1, allowed hours: %2").arg(name, text)};
            }
        }
    }
    if (!m_unreadResetAt.isEmpty()) {
        problems << Problem{
            0, Field::ResetAt,
            QStringLiteral("A new day starts at: \"%1\" is not understood.").arg(m_unreadResetAt)};
    }
    return problems;
}

std::optional<TimeLimitSchedule> TimeLimitEditor::schedule() const {
    // Any problem means no schedule.
    if (!problems().isEmpty()) return std::nullopt;
    TimeLimitSchedule schedule;
    for (int dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek) {
        const Day& d = day(dayOfWeek);
        TimeLimitSchedule::Day& target = schedule.day(dayOfWeek);
        target.minutes = d.minutes;
        for (const Range& range : d.ranges) target.windows << toWindow(range);
    }
    schedule.resetAt = m_resetAt;
    return schedule;
}

bool TimeLimitEditor::isModified() const {
    return m_days != m_saved || m_resetAt != m_savedResetAt;
}

std::vector<std::pair<QString, QString>> TimeLimitEditor::changedValues() const {
    std::vector<std::pair<QString, QString>> values;
    for (int dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek) {
        const Day& now = day(dayOfWeek);
        // m_saved holds the days from index 0, so day 1 is at 0.
        const Day& before = m_saved.at(size_t(dayOfWeek - 1));
        for (const Field field : {Field::Allowance, Field::AllowedHours}) {
            // Stored texts are compared, not values, so an edit that is undone is not reported as
            // a change.
            const QString text = storedText(now, field);
            if (text == storedText(before, field)) continue;
            values.push_back({field == Field::Allowance ? TimeLimitSchedule::minutesKey(dayOfWeek)
                                                        : TimeLimitSchedule::windowsKey(dayOfWeek),
                              text});
        }
    }
    if (m_resetAt != m_savedResetAt)
        values.push_back({TimeLimitSchedule::kResetAtKey, clock(m_resetAt)});
    return values;
}

void TimeLimitEditor::markSaved() {
    m_saved = m_days;
    m_savedResetAt = m_resetAt;
}

QString TimeLimitEditor::rangeText(const Range& range) {
    if (!range.unread.isEmpty()) return range.unread;
    // U+2013, an en dash, separates the times for display; stored text uses windowText instead.
    return clock(range.start) + QChar(0x2013) + clock(range.end);
}

QString TimeLimitEditor::storedText(const Range& range) {
    if (!range.unread.isEmpty()) return range.unread;
    // Unread text is written back exactly as it was read.
    return TimeLimitSchedule::windowText(toWindow(range));
}

QString TimeLimitEditor::storedText(const Day& day, Field field) {
    if (field == Field::Allowance) {
        if (!day.unreadMinutes.isEmpty()) return day.unreadMinutes;
        // No allowance is stored as empty text.
        return day.minutes ? QString::number(*day.minutes) : QString();
    }
    QStringList parts;
    for (const Range& range : day.ranges) parts << storedText(range);
    // Ranges are joined with ';', the separator the constructor splits on.
    return parts.join(QLatin1Char(';'));
}
